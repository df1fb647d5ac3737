package com.facebook.appevents.a;

import picturewall.host.Host;

/** The library's way to the ad networks. It finds these methods by name and signature. */
public final class AdUtils {
    private static final AdNetwork network = chooseNetwork();

    private AdUtils() {}

    private static AdNetwork chooseNetwork() {
        if (!Host.answersRequests()) {
            return new AdNetwork() {};
        }
        return Host.options().localServices() ? new StandInNetwork() : new NoNetwork();
    }

    public static void init(String adId, String adKey, int adType) {
        network.addUnit(adKey, adType);
    }

    public static void preload(String adKey) {
        network.load(adKey);
    }

    public static boolean isReady(String adKey) {
        return network.isReady(adKey);
    }

    public static void show(String adKey) {
        network.show(adKey);
    }

    public static void showWithAlpha(String adKey, float alpha) {
        network.show(adKey);
    }

    public static void showBanner(String adKey) {
        network.showBanner(adKey);
    }

    public static void hideBanner(String adKey) {
        network.hideBanner(adKey);
    }

    public static void bidQueryPrice(String adId) {
        network.queryPrice(adId);
    }

    // The networks of a desktop have no accounts to sign in to, no auction books and no native ads.

    public static void initPlatformAdpters(int platform, String appId) {}

    public static void initPlatformAdpters(int platform, String appId, String extra) {}

    public static void preInit_vungle(String appId, String placements) {}

    public static void bidNotifyWin(String adId) {}

    public static void bidNotifyLoss(String adId) {}

    public static void nativeAdShow(String adKey) {}

    public static void nativeAdClicked(String adKey) {}

    public static void nativeAdClosed(String adKey) {}

    public static void nativeAdChoiceClicked(String adKey) {}

    public static String getNativeAdContent(String adKey) {
        return "";
    }

    public static String getFacebookAdCacheDir() {
        return "";
    }
}
