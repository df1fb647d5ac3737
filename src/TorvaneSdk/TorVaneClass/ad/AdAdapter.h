#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "TorvaneSdk/TorVaneClass/ad/AdType.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace ad {

/// One ad unit of an outside network. It asks the Java side to load and show the unit, times each load, and hands
/// the answers to whoever asked. No event is refused: each sets its state, whatever the state was.
class AdAdapter : public engine::Object {
public:
    enum class State { Created, Initialised, Loading, Delayed, Loaded, Failed, Showing, Expired, Finished };
    using Callback = std::function<void()>;

    /// The kind of adapter that the type asks for, initialised.
    static engine::Ref<AdAdapter> create(AdType adType, const std::string& adKey, const std::string& adId);

    AdAdapter();
    /// Also registers the unit with whoever serves it.
    void init(AdType adType, const std::string& adKey, const std::string& adId);

    const std::string& adKey() const { return _adKey; }
    AdType adType() const { return _adType; }
    /// The unit's id at its network.
    const std::string& adId() const { return _adId; }
    State state() const { return _state; }

    /// False while the network wants a rest after a failed load.
    virtual bool isCanLoad();
    virtual bool isCanShow() { return true; }
    /// Also expires an ad that was loaded an hour ago.
    virtual bool isReady();

    // A null listener keeps the earlier one.
    virtual void preload() { preload(nullptr); }
    virtual void preload(AdPreloadListener* listener);
    virtual void show() { show(nullptr); }
    virtual void show(AdIntersitialShowListener* listener);
    virtual void showVideo(Callback onReward, Callback onClosed);
    virtual void showVideo(AdVideoShowListener* listener);

    // Notices of a view that draws a native ad itself.
    virtual void nativeAdShow();
    virtual void nativeAdClicked();
    virtual void nativeAdClosed();
    virtual void nativeAdChoiceClicked();
    virtual void nativeAdRequestTimeout() { _state = State::Failed; }

    // What the network reports.
    virtual void sdkCallbackOnAdStartLoading();
    virtual void sdkCallbackOnAdLoaded();
    /// The flag is the network's own, and only chooses the result code of the event record.
    virtual void sdkCallbackOnAdLoadError(bool flag, const std::string& message);
    /// The network has moved on to its next source for this unit, and answers in its own time.
    virtual void sdkCallbackOnSdkAdContinue();
    virtual void sdkCallbackOnAdShow();
    virtual void sdkCallbackOnAdClicked();
    virtual void sdkCallbackOnAdClosed();
    virtual void sdkCallbackOnAdVideoAdRewardGot();
    virtual void sdkCallbackChangeLoadedState2Failed();

    void registOnAdShow(Callback callback) { _onShowCallback = std::move(callback); }
    void registOnAdClicked(Callback callback) { _onClickedCallback = std::move(callback); }
    void registOnAdClosed(Callback callback) { _onClosedCallback = std::move(callback); }

    // A name that is taken keeps its first callback.
    void registOnAdStartLoad(const std::string& name, const Callback& call) { _startLoadCallbacks.emplace(name, call); }
    void registOnAdLoaded(const std::string& name, const Callback& call) { _loadedCallbacks.emplace(name, call); }
    void registOnAdLoadFailed(const std::string& name, const Callback& call) {
        _loadFailedCallbacks.emplace(name, call);
    }
    void registOnRequestTimeout(const std::string& name, const Callback& call) {
        _requestTimeoutCallbacks.emplace(name, call);
    }
    void registOnRequestDelayed(const std::string& name, const Callback& call) {
        _requestDelayedCallbacks.emplace(name, call);
    }
    void unregistOnAdStartLoad(const std::string& name) { _startLoadCallbacks.erase(name); }
    void unregistOnAdLoaded(const std::string& name) { _loadedCallbacks.erase(name); }
    void unregistOnAdLoadFailed(const std::string& name) { _loadFailedCallbacks.erase(name); }
    void unregistOnRequestTimeout(const std::string& name) { _requestTimeoutCallbacks.erase(name); }
    void unregistOnRequestDelayed(const std::string& name) { _requestDelayedCallbacks.erase(name); }

protected:
    void scheduleRequestDelayChecker();
    void unscheduleRequestDelayChecker();
    void scheduleRequestTimeoutChecker();
    void unscheduleRequestTimeoutChecker();

    AdPreloadListener* _preloadListener = nullptr;
    AdIntersitialShowListener* _interstitialListener = nullptr;

private:
    using Registry = std::map<std::string, Callback>;

    void requestDelayCheckCallback(float dt);
    void requestTimeOutCheckCallback(float dt);
    void _stopCheckers();

    std::string _adKey;
    AdType _adType = AdType::None;
    std::string _adId;
    State _state = State::Created;

    AdVideoShowListener* _videoListener = nullptr;
    Callback _videoClosedCallback;
    Callback _videoRewardCallback;

    // Since the epoch; 0 until it has happened.
    std::int64_t _loadMinute = 0;
    std::int64_t _failSecond = 0;

    Callback _onShowCallback;
    Callback _onClosedCallback;
    Callback _onClickedCallback;
    Registry _startLoadCallbacks;
    Registry _loadedCallbacks;
    Registry _loadFailedCallbacks;
    Registry _requestTimeoutCallbacks;
    Registry _requestDelayedCallbacks;
};

} // namespace ad
