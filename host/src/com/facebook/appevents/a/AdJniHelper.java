package com.facebook.appevents.a;

/** How an ad network reports to the library. Call these on the main thread, and never from within its own call. */
public final class AdJniHelper {
    private AdJniHelper() {}

    /** The coming move to the background is an ad's doing, so the return from it earns no interstitial. */
    public static native void nativeOnPauseGameByAd();

    public static native void nativeOnAdStartLoading(String key);

    public static native void nativeOnAdLoaded(String key);

    public static native void nativeOnAdLoadError(String key, boolean noFill, String message);

    public static native void nativeOnChangeLoadedState2Failed(String key);

    /** The network has moved on to another source; the library stops timing the load. */
    public static native void onSdkAdContinue(String key);

    public static native void nativeOnAdShow(String key);

    public static native void nativeOnAdClicked(String key);

    public static native void nativeOnAdClosed(String key);

    public static native void nativeOnVideoAdRewardGot(String key);

    public static native void nativeCallbackOnPriceReady(String key, float price);
}
