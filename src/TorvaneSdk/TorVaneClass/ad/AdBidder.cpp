/*
 * Runs one ad unit through a cycle of price query, auction, load and show, with a single state
 * deciding which calls count. A quote or a time-out ends the query and wakes the requester, who
 * then reports a win or a loss. The bidder passes itself to the adapter as listener, so load
 * answers and show events come here first, and show events go on to the caller's listener.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdBidder.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"
#include "engine/core/Scheduler.h"

#include <cmath>

namespace ad {
namespace {

constexpr float kQuerySeconds = 4;
constexpr const char* kQueryTimer = "queryPriceTimeOut";

} // namespace

void AdBidder::requestPrice(std::function<void()> callback) {
    // A won ad that has expired, or that its network has taken back, will never show: the unit bids again.
    if (_state == State::Loaded && !_adapter->isReady())
        _state = State::Idle;
    // A unit that lost may ask again at once. A request made during a query replaces the waiting
    // callback, so only the latest requester is told.
    if (_state != State::Idle && _state != State::Querying && _state != State::Lost)
        return;
    _priceCallback = std::move(callback);
    _state = State::Querying;
    engine::scheduler().once(this, kQueryTimer, kQuerySeconds,
                             [this](float dt) { queryPriceTimeOutCheckCallback(dt); });
    AdPlatformUtils::bidQueryPrice(_adapter->adId());
}

void AdBidder::nativeCallbackOnPriceReady(float price) {
    // A price that is not a number cannot be ranked.
    _price = std::isnan(price) ? 0 : price;
    _endQuery(State::PriceReady);
}

// Idle rather than PriceReady tells the requester that no quote came. The price keeps its former
// value, so read the state before trusting it.
void AdBidder::queryPriceTimeOutCheckCallback(float) {
    _endQuery(State::Idle);
}

void AdBidder::_endQuery(State state) {
    engine::scheduler().cancel(this, kQueryTimer);
    _state = state;
    // Called through a copy, because the callback may call requestPrice() and so replace the
    // stored function while it is still running.
    if (const auto callback = _priceCallback)
        callback();
}

// Won or lost, the state leaves PriceReady, so one quote sends at most one of the two notices.
void AdBidder::notifyWin() {
    if (_state != State::PriceReady)
        return;
    _state = State::Won;
    AdPlatformUtils::bidNotifyWin(_adapter->adId());
}

void AdBidder::notifyLoss() {
    if (_state != State::PriceReady)
        return;
    _state = State::Lost;
    AdPlatformUtils::bidNotifyLoss(_adapter->adId());
}

void AdBidder::preloadAd() {
    // Set before the call, since an adapter may answer before preload() returns; set afterwards,
    // it would overwrite Loaded or Idle.
    _state = State::Preloading;
    _adapter->preload(this);
}

void AdBidder::showAd(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    _adapter->show(this);
}

void AdBidder::showVideo(AdVideoShowListener* listener) {
    _videoListener = listener;
    _adapter->showVideo(this);
}

// Becomes Idle before the listener runs, so a price requested from inside the event is accepted
// and its Querying state survives. Without a listener the event is dropped, but the state still
// changes. The listener is kept, so shown, clicked and closed can all reach the same one.
template <class Listener, class Event, class Argument>
void AdBidder::_passOn(Listener* listener, Event event, const Argument& argument) {
    _state = State::Idle;
    if (listener)
        (listener->*event)(argument);
}

void AdBidder::onIntersitialAdShown(AdAdapter* adapter) {
    _passOn(_interstitialListener, &AdIntersitialShowListener::onIntersitialAdShown, adapter);
}

void AdBidder::onIntersitialAdShowFailed(const std::string& message) {
    _passOn(_interstitialListener, &AdIntersitialShowListener::onIntersitialAdShowFailed, message);
}

void AdBidder::onIntersitialAdClosed(AdAdapter* adapter) {
    _passOn(_interstitialListener, &AdIntersitialShowListener::onIntersitialAdClosed, adapter);
}

void AdBidder::onIntersitialAdClicked(AdAdapter* adapter) {
    _passOn(_interstitialListener, &AdIntersitialShowListener::onIntersitialAdClicked, adapter);
}

void AdBidder::onVideoAdShown(AdAdapter* adapter) {
    _passOn(_videoListener, &AdVideoShowListener::onVideoAdShown, adapter);
}

void AdBidder::onVideoAdRewardGot(AdAdapter* adapter) {
    _passOn(_videoListener, &AdVideoShowListener::onVideoAdRewardGot, adapter);
}

void AdBidder::onVideoAdRewardCanceled(AdAdapter* adapter) {
    _passOn(_videoListener, &AdVideoShowListener::onVideoAdRewardCanceled, adapter);
}

void AdBidder::onVideoAdClosed(AdAdapter* adapter) {
    _passOn(_videoListener, &AdVideoShowListener::onVideoAdClosed, adapter);
}

void AdBidder::onVideoAdClicked(AdAdapter* adapter) {
    _passOn(_videoListener, &AdVideoShowListener::onVideoAdClicked, adapter);
}

} // namespace ad
