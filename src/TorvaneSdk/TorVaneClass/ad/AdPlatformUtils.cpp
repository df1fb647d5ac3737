#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"

#include "engine/java/Java.h"

namespace ad {
namespace {

template <class Result = void, class... Args>
Result callAdClass(const char* method, const Args&... arguments) {
    return engine::java::call<Result>("com/facebook/appevents/a/AdUtils", method, arguments...);
}

} // namespace

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId) {
    callAdClass("initPlatformAdpters", platform, appId);
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId, const std::string& extra) {
    callAdClass("initPlatformAdpters", platform, appId, extra);
}

void AdPlatformUtils::preInit_vungle(const std::string& appId, const std::string& placements) {
    callAdClass("preInit_vungle", appId, placements);
}

void AdPlatformUtils::init(const std::string& adId, const std::string& adKey, AdType adType) {
    callAdClass("init", adId, adKey, static_cast<int>(adType));
}

void AdPlatformUtils::preload(const std::string& adKey) {
    callAdClass("preload", adKey);
}

bool AdPlatformUtils::isReady(const std::string& adKey) {
    return callAdClass<bool>("isReady", adKey);
}

void AdPlatformUtils::show(const std::string& adKey) {
    callAdClass("show", adKey);
}

void AdPlatformUtils::showWithAlpha(const std::string& adKey, float alpha) {
    callAdClass("showWithAlpha", adKey, alpha);
}

void AdPlatformUtils::showBanner(const std::string& adKey) {
    callAdClass("showBanner", adKey);
}

void AdPlatformUtils::hideBanner(const std::string& adKey) {
    callAdClass("hideBanner", adKey);
}

void AdPlatformUtils::bidQueryPrice(const std::string& adId) {
    callAdClass("bidQueryPrice", adId);
}

void AdPlatformUtils::bidNotifyWin(const std::string& adId) {
    callAdClass("bidNotifyWin", adId);
}

void AdPlatformUtils::bidNotifyLoss(const std::string& adId) {
    callAdClass("bidNotifyLoss", adId);
}

std::string AdPlatformUtils::getNativeAdContent(const std::string& adKey) {
    return callAdClass<std::string>("getNativeAdContent", adKey);
}

std::string AdPlatformUtils::getFacebookAdCacheDir() {
    return callAdClass<std::string>("getFacebookAdCacheDir");
}

void AdPlatformUtils::setNativeMediaViewFrame(int x, int y, int width, int height) {
    engine::java::call("picturewall/host/NativeView", "setNativeMediaViewFrame", x, y, width, height);
}

void AdPlatformUtils::nativeAdShow(const std::string& adKey) {
    callAdClass("nativeAdShow", adKey);
}

void AdPlatformUtils::nativeAdClicked(const std::string& adKey) {
    callAdClass("nativeAdClicked", adKey);
}

void AdPlatformUtils::nativeAdClosed(const std::string& adKey) {
    callAdClass("nativeAdClosed", adKey);
}

void AdPlatformUtils::nativeAdChoiceClicked(const std::string& adKey) {
    callAdClass("nativeAdChoiceClicked", adKey);
}

} // namespace ad
