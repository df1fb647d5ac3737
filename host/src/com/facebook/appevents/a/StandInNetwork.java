package com.facebook.appevents.a;

import java.util.HashSet;
import java.util.Set;
import picturewall.host.Engine;
import picturewall.host.MainThread;
import picturewall.host.Overlay;

/** The network of --local-services. It fills every request and bids at random, always on later frames. */
final class StandInNetwork implements AdNetwork {
    private static final double LOAD_SECONDS = 0.5;
    /** Longer than a load, so that a price usually meets a loaded rival. */
    private static final double BID_SECONDS = 0.75;
    private static final int LOWEST_BID_CENTS = 200;
    private static final int HIGHEST_BID_CENTS = 1600;
    /** The hundreds of an ad type say what kind of unit it is. */
    private static final int VIDEO_HUNDREDS = 3;

    private final Set<String> videos = new HashSet<>();
    private final Set<String> loading = new HashSet<>();
    private final Set<String> loaded = new HashSet<>();
    private final Set<String> bidding = new HashSet<>();

    private final Overlay banner = new Overlay("standInBanner", "standInBanner.ccbi", false);
    private String bannerKey;

    @Override
    public void addUnit(String key, int adType) {
        if (adType / 100 == VIDEO_HUNDREDS) {
            videos.add(key);
        }
    }

    @Override
    public void load(String key) {
        if (!loading.add(key)) {
            return;
        }
        MainThread.post(() -> AdJniHelper.nativeOnAdStartLoading(key));
        MainThread.postDelayed(LOAD_SECONDS, () -> {
            loading.remove(key);
            loaded.add(key);
            AdJniHelper.nativeOnAdLoaded(key);
        });
    }

    @Override
    public boolean isReady(String key) {
        return loaded.contains(key);
    }

    @Override
    public void show(String key) {
        MainThread.post(() -> {
            // The library waits for a close, also of an ad that never opened.
            if (!loaded.remove(key) || !StandInPanel.open(key, videos.contains(key))) {
                AdJniHelper.nativeOnAdClosed(key);
            }
        });
    }

    @Override
    public void showBanner(String key) {
        MainThread.post(() -> {
            if (!banner.show(action -> AdJniHelper.nativeOnAdClicked(key))) {
                return;
            }
            bannerKey = key;
            banner.setText("lbAdUnit", key);
            // One impression for each load, however often the banner is hidden and shown.
            if (loaded.remove(key)) {
                AdJniHelper.nativeOnAdShow(key);
            }
        });
    }

    @Override
    public void hideBanner(String key) {
        MainThread.post(() -> {
            if (key.equals(bannerKey)) {
                banner.hide();
            }
        });
    }

    @Override
    public void queryPrice(String key) {
        // Every page that shares the bidder asks; one answer serves them all.
        if (!bidding.add(key)) {
            return;
        }
        MainThread.postDelayed(BID_SECONDS, () -> {
            bidding.remove(key);
            int cents = LOWEST_BID_CENTS + Math.floorMod(Engine.randomBits(), HIGHEST_BID_CENTS - LOWEST_BID_CENTS + 1);
            AdJniHelper.nativeCallbackOnPriceReady(key, cents / 100f);
        });
    }
}
