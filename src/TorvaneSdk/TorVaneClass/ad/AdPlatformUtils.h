#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdType.h"

#include <string>

namespace ad {

/// The calls into the Java class behind which the ad networks live. They answer through the natives of
/// AdJniHelper.cpp. A missing method does nothing, and gives false or the empty text.
class AdPlatformUtils {
public:
    static void initPlatformAdpters(int platform, const std::string& appId);
    static void initPlatformAdpters(int platform, const std::string& appId, const std::string& extra);
    static void preInit_vungle(const std::string& appId, const std::string& placements);
    static void init(const std::string& adId, const std::string& adKey, AdType adType);

    static void preload(const std::string& adKey);
    static bool isReady(const std::string& adKey);
    static void show(const std::string& adKey);
    static void showVideo(const std::string& adKey) { show(adKey); }
    static void showWithAlpha(const std::string& adKey, float alpha);
    static void showBanner(const std::string& adKey);
    static void hideBanner(const std::string& adKey);

    static void bidQueryPrice(const std::string& adId);
    static void bidNotifyWin(const std::string& adId);
    static void bidNotifyLoss(const std::string& adId);

    // Native ads, which the game would draw itself.
    static std::string getNativeAdContent(const std::string& adKey);
    static std::string getFacebookAdCacheDir();
    static void setNativeMediaViewFrame(int x, int y, int width, int height);
    static void nativeAdShow(const std::string& adKey);
    static void nativeAdClicked(const std::string& adKey);
    static void nativeAdClosed(const std::string& adKey);
    static void nativeAdChoiceClicked(const std::string& adKey);
};

} // namespace ad
