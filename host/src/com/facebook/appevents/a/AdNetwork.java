package com.facebook.appevents.a;

/** What serves the ad units. It answers through {@link AdJniHelper}; left as it is, it never answers at all. */
interface AdNetwork {
    default void addUnit(String key, int adType) {}

    default void load(String key) {}

    default boolean isReady(String key) {
        return false;
    }

    /** An interstitial or a rewarded video. */
    default void show(String key) {}

    default void showBanner(String key) {}

    default void hideBanner(String key) {}

    default void queryPrice(String key) {}
}
