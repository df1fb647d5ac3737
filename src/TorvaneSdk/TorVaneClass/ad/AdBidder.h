#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ad {

/// An ad unit that quotes a price before it loads. It stands between its adapter and the front that shows it.
class AdBidder : public engine::Object,
                 public AdPreloadListener,
                 public AdIntersitialShowListener,
                 public AdVideoShowListener {
public:
    enum class State { Idle = 1, Querying, PriceReady, Won, Lost, Preloading, Loaded };

    explicit AdBidder(AdAdapter* adapter) : _adapter(adapter) {}

    AdAdapter* adapter() const { return _adapter; }
    State state() const { return _state; }
    float price() const { return _price; }

    /// The page key whose eCPM was nearest to the price with which it last won; its shown ads are valued as that key.
    const std::string& assignedAdKey() const { return _assignedAdKey; }
    void setAssignedAdKey(std::string adKey) { _assignedAdKey = std::move(adKey); }

    /// `callback` runs on the answer and on the time-out. It is dropped while the bidder holds a price, loads the ad
    /// that it won, or holds an ad that can still show.
    void requestPrice(std::function<void()> callback);
    void nativeCallbackOnPriceReady(float price);
    void queryPriceTimeOutCheckCallback(float dt);
    /// Both do nothing unless a price is waiting for its auction.
    void notifyWin();
    void notifyLoss();

    void preloadAd();
    void showAd(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);

    void onLoadSuccess(AdAdapter*) override { _state = State::Loaded; }
    void onLoadDelay(AdAdapter*) override { _state = State::Idle; }
    void onLoadTimeout(AdAdapter*) override { _state = State::Idle; }
    void onLoadFail(AdAdapter*) override { _state = State::Idle; }

    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& message) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;

    void onVideoAdShown(AdAdapter* adapter) override;
    void onVideoAdRewardGot(AdAdapter* adapter) override;
    void onVideoAdRewardCanceled(AdAdapter* adapter) override;
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

private:
    void _endQuery(State state);
    template <class Listener, class Event, class Argument>
    void _passOn(Listener* listener, Event event, const Argument& argument);

    float _price = 0;
    AdAdapter* _adapter;
    State _state = State::Idle;
    std::string _assignedAdKey;
    AdIntersitialShowListener* _interstitialListener = nullptr;
    AdVideoShowListener* _videoListener = nullptr;
    std::function<void()> _priceCallback;
};

} // namespace ad
