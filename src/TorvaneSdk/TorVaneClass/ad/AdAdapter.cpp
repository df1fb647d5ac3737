/*
 * Takes one ad placement through loading, showing and closing. Requests go out to the platform by
 * `_adKey`, and the `sdkCallback` methods bring the answers back, set `_state`, and tell the
 * callbacks and listeners. `create` picks the class by ad type and calls `init`, which must come
 * before any request. Two timers run beside a load until an answer stops them, and the times of
 * the last load and the last failure decide whether an ad is still fresh and whether a new request
 * may start.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterBanner.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterTorvane.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

using namespace engine;

namespace ad {
namespace {

// Both times count from `preload`, so the delay notice comes 35 seconds before the time-out.
constexpr float kDelayNoticeSeconds = 10;
constexpr float kTimeoutSeconds = 45;
constexpr int kShelfLifeMinutes = 60;
constexpr int kRestAfterFailureSeconds = 60;
constexpr const char* kDelayTimer = "requestDelayChecker";
constexpr const char* kTimeoutTimer = "requestTimeoutChecker";

// Whole minutes, rounded down: an ad loaded 59 seconds into a minute reaches its shelf life after
// 59 minutes and 1 second.
std::int64_t currentMinute() {
    return wallClock().unixSeconds() / 60;
}

// Both work on copies, so that a callback may replace or unregister itself.
void fire(AdAdapter::Callback callback) {
    if (callback)
        callback();
}

// The callbacks run in the order of their registered names, as the map sorts them.
void fireAll(std::map<std::string, AdAdapter::Callback> registry) {
    for (auto& [name, callback] : registry)
        fire(std::move(callback));
}

Ref<AdAdapter> makeAdapterFor(AdType type) {
    if (type == AdType::Torvane)
        return make<AdAdapterTorvane>();
    if (isAdTypeBannerAd(type))
        return make<AdAdapterBanner>();
    return make<AdAdapter>();
}

} // namespace

Ref<AdAdapter> AdAdapter::create(AdType adType, const std::string& adKey, const std::string& adId) {
    const auto adapter = makeAdapterFor(adType);
    adapter->init(adType, adKey, adId);
    return adapter;
}

AdAdapter::AdAdapter() {
    TorvaneTool::AdLog("AdAdapter");
}

void AdAdapter::init(AdType adType, const std::string& adKey, const std::string& adId) {
    _adType = adType;
    _adKey = adKey;
    _adId = adId;
    // Zero stands for no failure yet, and `isCanLoad` reads it so.
    _failSecond = 0;
    _state = State::Initialised;
    if (adType == AdType::Torvane)
        TorvaneAdController::getInstance()->addAdInit(adKey, adId);
    else
        AdPlatformUtils::init(adId, adKey, adType);
}

bool AdAdapter::isCanLoad() {
    TorvaneTool::AdLog("%s: asked whether it may load", _adKey.c_str());
    // The rest after a failure holds only for the types that this test picks; the others may ask
    // again at once.
    if (!isAdTypeFacebookAd(_adType) || _failSecond == 0)
        return true;
    const auto rested = wallClock().unixSeconds() - _failSecond;
    // The rest must be exceeded: after a failure at second 1000 a load is refused at 1060 and
    // allowed at 1061.
    if (rested > kRestAfterFailureSeconds)
        return true;
    TorvaneTool::AdLog("%s: has rested %d of %d s", _adKey.c_str(), static_cast<int>(rested), kRestAfterFailureSeconds);
    return false;
}

bool AdAdapter::isReady() {
    // Asking also ages the ad: one loaded at minute 600 turns to `Expired` when asked at 660. A
    // `_loadMinute` of 0 means that nothing has loaded yet.
    if (_loadMinute != 0 && currentMinute() - _loadMinute >= kShelfLifeMinutes)
        _state = State::Expired;
    return _state == State::Loaded;
}

void AdAdapter::preload(AdPreloadListener* listener) {
    // Null keeps the listener of an earlier call.
    if (listener)
        _preloadListener = listener;
    TorvaneTool::AdLog("%s: the request's time-out starts", _adKey.c_str());
    // The timers start before the request, so that an answer given within the call finds them to
    // cancel.
    scheduleRequestDelayChecker();
    scheduleRequestTimeoutChecker();
    AdPlatformUtils::preload(_adKey);
}

void AdAdapter::show(AdIntersitialShowListener* listener) {
    if (listener)
        _interstitialListener = listener;
    AdPlatformUtils::show(_adKey);
}

void AdAdapter::showVideo(Callback onReward, Callback onClosed) {
    // Both callbacks are replaced, even by empty ones, which `fire` then skips. A listener set
    // through the other `showVideo` stays and is told as well.
    _videoRewardCallback = std::move(onReward);
    _videoClosedCallback = std::move(onClosed);
    AdPlatformUtils::showVideo(_adKey);
}

void AdAdapter::showVideo(AdVideoShowListener* listener) {
    if (listener)
        _videoListener = listener;
    AdPlatformUtils::showVideo(_adKey);
}

void AdAdapter::nativeAdShow() {
    AdPlatformUtils::nativeAdShow(_adKey);
}

void AdAdapter::nativeAdClicked() {
    AdPlatformUtils::nativeAdClicked(_adKey);
}

void AdAdapter::nativeAdClosed() {
    AdPlatformUtils::nativeAdClosed(_adKey);
}

void AdAdapter::nativeAdChoiceClicked() {
    AdPlatformUtils::nativeAdChoiceClicked(_adKey);
}

void AdAdapter::scheduleRequestDelayChecker() {
    scheduler().once(this, kDelayTimer, kDelayNoticeSeconds, [this](float dt) { requestDelayCheckCallback(dt); });
}

void AdAdapter::unscheduleRequestDelayChecker() {
    scheduler().cancel(this, kDelayTimer);
}

void AdAdapter::scheduleRequestTimeoutChecker() {
    scheduler().once(this, kTimeoutTimer, kTimeoutSeconds, [this](float dt) { requestTimeOutCheckCallback(dt); });
}

void AdAdapter::unscheduleRequestTimeoutChecker() {
    scheduler().cancel(this, kTimeoutTimer);
}

void AdAdapter::_stopCheckers() {
    unscheduleRequestDelayChecker();
    unscheduleRequestTimeoutChecker();
}

// A notice only: the request goes on, its time-out keeps running, and a load that comes later
// still counts.
void AdAdapter::requestDelayCheckCallback(float) {
    _state = State::Delayed;
    fireAll(_requestDelayedCallbacks);
    if (_preloadListener)
        _preloadListener->onLoadDelay(this);
}

void AdAdapter::requestTimeOutCheckCallback(float) {
    _state = State::Failed;
    // A time-out starts the same rest as a load error.
    _failSecond = wallClock().unixSeconds();
    nativeAdRequestTimeout();
    fireAll(_requestTimeoutCallbacks);
    if (_preloadListener)
        _preloadListener->onLoadTimeout(this);
}

void AdAdapter::sdkCallbackOnAdStartLoading() {
    _state = State::Loading;
    fireAll(_startLoadCallbacks);
}

void AdAdapter::sdkCallbackOnAdLoaded() {
    // All of this comes before the listener, who asks `isReady` at once and may start another load.
    _state = State::Loaded;
    // Starts the shelf life that `isReady` checks.
    _loadMinute = currentMinute();
    _stopCheckers();
    if (_preloadListener)
        _preloadListener->onLoadSuccess(this);
    // `keep` holds the adapter until this work has run, since the listener or its owner may let go
    // of it before then.
    AdPreloader::afterAnswer([this, keep = engine::Ref<AdAdapter>(this)] {
        fireAll(_loadedCallbacks);
        AdWorthLogSender::getInstance()->onAdLoadSuccessed(_adId);
    });
}

void AdAdapter::sdkCallbackOnAdLoadError(bool flag, const std::string& message) {
    _state = State::Failed;
    _failSecond = wallClock().unixSeconds();
    _stopCheckers();
    if (_preloadListener)
        _preloadListener->onLoadFail(this);
    // The message is copied, because the reference may not outlive this call.
    AdPreloader::afterAnswer([this, keep = engine::Ref<AdAdapter>(this), flag, message] {
        TorvaneTool::AdLog("%s: failed to load: %s", _adKey.c_str(), message.c_str());
        fireAll(_loadFailedCallbacks);
        AdWorthLogSender::getInstance()->onAdLoadFailed(_adId, flag, message);
    });
}

// Not treated as a final failure: `_state` and `_failSecond` stay as they are, so no rest begins,
// and the listener hears nothing. Only the registered failure callbacks run, and the timers stop.
void AdAdapter::sdkCallbackOnSdkAdContinue() {
    TorvaneTool::AdLog("%s: the network tries its next source", _adKey.c_str());
    _stopCheckers();
    fireAll(_loadFailedCallbacks);
}

void AdAdapter::sdkCallbackChangeLoadedState2Failed() {
    // `isReady` answers no from here on. `_failSecond` is left alone, so a new load need not wait.
    _state = State::Failed;
    TorvaneTool::AdLog("%s: the loaded ad is no longer usable", _adKey.c_str());
}

void AdAdapter::sdkCallbackOnAdShow() {
    // Leaving `Loaded` makes `isReady` false, so that one load is not offered for a second
    // showing.
    _state = State::Showing;
    TorvaneTool::AdLog("%s: shown", _adId.c_str());
    fire(_onShowCallback);
    AdWorthLogSender::getInstance()->onAdShow(_adId);
    AdWorthUtils::getInstance()->hasDisplayPlacement(_adKey);
    if (_interstitialListener)
        _interstitialListener->onIntersitialAdShown(this);
    if (_videoListener)
        _videoListener->onVideoAdShown(this);
}

void AdAdapter::sdkCallbackOnAdClicked() {
    TorvaneTool::AdLog("%s: clicked", _adId.c_str());
    fire(_onClickedCallback);
    AdWorthLogSender::getInstance()->onAdClicked(_adId);
    TorvaneAdStatistics::getInstance()->sendAdVipUser();
    // Banner clicks also go into a running total.
    if (isAdTypeBannerAd(_adType))
        TorvaneFile::getInstance()->addTotalBannerAdClickNum();
    if (_interstitialListener)
        _interstitialListener->onIntersitialAdClicked(this);
    if (_videoListener)
        _videoListener->onVideoAdClicked(this);
}

void AdAdapter::sdkCallbackOnAdClosed() {
    _state = State::Finished;
    TorvaneTool::AdLog("%s: closed", _adId.c_str());
    // Both callbacks stay set after they run, because `fire` works on a copy; a later close runs
    // them again unless they have been replaced.
    fire(_onClosedCallback);
    fire(_videoClosedCallback);
    if (_interstitialListener)
        _interstitialListener->onIntersitialAdClosed(this);
    if (_videoListener)
        _videoListener->onVideoAdClosed(this);
}

void AdAdapter::sdkCallbackOnAdVideoAdRewardGot() {
    _state = State::Finished;
    TorvaneTool::AdLog("%s: rewarded", _adKey.c_str());
    // A reward runs the general closed callback too, but leaves `_videoClosedCallback` to the
    // close itself.
    fire(_onClosedCallback);
    fire(_videoRewardCallback);
    if (_videoListener)
        _videoListener->onVideoAdRewardGot(this);
}

} // namespace ad
