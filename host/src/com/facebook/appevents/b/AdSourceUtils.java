package com.facebook.appevents.b;

import a.a.a.platform;
import java.nio.charset.StandardCharsets;
import java.util.UUID;
import java.util.function.Consumer;
import picturewall.host.Engine;
import picturewall.host.Host;
import picturewall.host.MainThread;

/**
 * The Java half of install attribution. No store hands a desktop its referrers, so they are whatever an installer has
 * left in the key-value store; an install without any counts as organic.
 */
public final class AdSourceUtils {
    private static final String FACEBOOK_REFERRER_KEY = "adsource.facebookReferrer";
    private static final String PLAY_REFERRER_KEY = "adsource.playReferrer";
    private static final String BROADCAST_KEY = "adsource.referrerBroadcast";
    private static final String SERVER_DATE_KEY = "ReturnServerLoginDate2";
    /** In the engine's store, where the library looks for it. */
    private static final String ADVERTISING_ID_KEY = "adsource_idfa_real";
    private static final int SERVER_DATE_WAIT_SECONDS = 30;

    private static boolean hasPublishedId;
    private static boolean isAwaitingServerDate;

    private AdSourceUtils() {}

    public static native void nativeCallS2S();

    public static native void nativeSendLog();

    public static native void receiveFacebookApi(String referrer);

    public static native void receiveGoogleReferrerApi(String referrer);

    public static native void receiveGoogleReferrerBroadcast(String referrer);

    public static void callFacebookApi() {
        answerWithStored(FACEBOOK_REFERRER_KEY, AdSourceUtils::receiveFacebookApi);
    }

    public static void callGoogleReferrerApi() {
        answerWithStored(PLAY_REFERRER_KEY, AdSourceUtils::receiveGoogleReferrerApi);
    }

    /** Every round of requests ends with this one, which makes it the moment to supply the advertising id too. */
    public static void requestGoogleReferrerBroadcast() {
        answerWithStored(BROADCAST_KEY, referrer -> {
            if (!referrer.isEmpty()) {
                // The library takes every broadcast for a new one.
                Host.store().put(BROADCAST_KEY, null);
                receiveGoogleReferrerBroadcast(referrer);
            }
            publishAdvertisingId();
        });
    }

    /** A desktop has no analytics service that would want to hear of a new source. */
    public static void sendUserRetain() {}

    /** The library's retention reporter fetches the date; this side only says when the report can go on. */
    public static void requestServerDate() {
        if (Host.answersRequests() && !isAwaitingServerDate) {
            isAwaitingServerDate = true;
            awaitServerDate(SERVER_DATE_WAIT_SECONDS);
        }
    }

    private static void answerWithStored(String key, Consumer<String> receiver) {
        if (Host.answersRequests()) {
            MainThread.post(() -> receiver.accept(Host.store().getString(key, "")));
        }
    }

    /** Made from the data folder's own random id, so that it tells nothing about the machine. */
    private static void publishAdvertisingId() {
        if (hasPublishedId) {
            return;
        }
        hasPublishedId = true;
        byte[] name = ("advertising:" + platform.getLocalSharedDeviceId()).getBytes(StandardCharsets.UTF_8);
        Engine.storeText(ADVERTISING_ID_KEY, UUID.nameUUIDFromBytes(name).toString());
        nativeCallS2S();
        nativeSendLog();
    }

    private static void awaitServerDate(int secondsLeft) {
        MainThread.postDelayed(1, () -> {
            if (platform.getLongForKey(SERVER_DATE_KEY, 0) != 0) {
                isAwaitingServerDate = false;
                nativeSendLog();
            } else if (secondsLeft > 1) {
                awaitServerDate(secondsLeft - 1);
            } else {
                isAwaitingServerDate = false;
            }
        });
    }
}
