/*
 * Answers the ad calls without any ad: preloading does nothing, no page is ever ready, and a show
 * ends at once in its close callback. A caller that waits for onClose therefore carries on as it
 * would after an ad.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"

namespace ad {
namespace {
// Each T has a static of its own. The Ref sits behind a pointer that is never deleted, so the
// object outlives the destruction of statics at exit.
template <class T>
T* single() {
    static auto* instance = new engine::Ref<T>(engine::make<T>());
    return *instance;
}
} // namespace

AdUtils* AdUtils::shared() {
    return single<AdUtils>();
}
void AdUtils::init() {}
void AdUtils::onPause() {}
void AdUtils::onResume() {}
void AdUtils::setOnResumePage(const std::string&) {}
AdUtilsInterstitial* AdUtils::interstitial() const {
    return single<AdUtilsInterstitial>();
}
AdUtilsVideo* AdUtils::video() const {
    return single<AdUtilsVideo>();
}
AdUtilsBanner* AdUtils::banner() const {
    return single<AdUtilsBanner>();
}

void AdUtilsInterstitial::preload(const std::string&) {}
bool AdUtilsInterstitial::isReady(const std::string&) {
    return false;
}
void AdUtilsInterstitial::show(const std::string&, std::function<void()> onClose) {
    if (onClose)
        onClose();
}

void AdUtilsInterstitial::preloadAllPages() {}
AdBidderFactory* AdBidderFactory::getInstance() {
    return single<AdBidderFactory>();
}
// Null for every name, so a caller has to cope with having no bidder.
AdBidder* AdBidderFactory::getBidder(const std::string&) const {
    return nullptr;
}

void AdUtilsVideo::preload(const std::string&) {}
bool AdUtilsVideo::hasVideo(const std::string&) {
    return false;
}
// Only onClose runs, so no reward is handed out for a video that did not play.
void AdUtilsVideo::showVideo(const std::string&, std::function<void()>, std::function<void()> onClose) {
    if (onClose)
        onClose();
}

void AdUtilsBanner::show() {}
void AdUtilsBanner::hide() {}
} // namespace ad
