/*
 * Tracks a banner's readiness in a state of its own, beside the base class's. A preload or a
 * network answer sets that state first and then runs the base method, so whatever the base
 * notifies already sees the new value. Showing uses the readiness up until another load is
 * reported.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterBanner.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"

namespace ad {

AdAdapterBanner::AdAdapterBanner() {
    TorvaneTool::AdLog("AdAdapterBanner");
}

AdAdapterBanner::~AdAdapterBanner() {
    TorvaneTool::AdLog("~AdAdapterBanner");
}

bool AdAdapterBanner::isReady() {
    TorvaneTool::AdLog("%s: banner state %d", adKey().c_str(), static_cast<int>(_bannerState));
    return _bannerState == BannerState::Loaded;
}

void AdAdapterBanner::preload() {
    _bannerState = BannerState::Loading;
    AdAdapter::preload();
}

void AdAdapterBanner::showBanner() {
    AdPlatformUtils::showBanner(adKey());
    _bannerState = BannerState::Shown;
}

// Leaves the state alone, so a banner that was shown and then hidden still answers false to
// isReady().
void AdAdapterBanner::hideBanner() {
    AdPlatformUtils::hideBanner(adKey());
}

void AdAdapterBanner::sdkCallbackOnAdLoaded() {
    _bannerState = BannerState::Loaded;
    AdAdapter::sdkCallbackOnAdLoaded();
}

void AdAdapterBanner::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    _bannerState = BannerState::Failed;
    AdAdapter::sdkCallbackOnAdLoadError(flag, message);
}

} // namespace ad
