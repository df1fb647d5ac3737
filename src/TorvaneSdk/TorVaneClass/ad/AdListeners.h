// What an adapter tells whoever asked it to load or to show. Listeners are never owned.
#pragma once

#include <string>

namespace ad {

class AdAdapter;

class AdPreloadListener {
public:
    virtual ~AdPreloadListener() = default;

    virtual void onLoadSuccess(AdAdapter*) {}
    /// The load is slow; its final answer is still to come.
    virtual void onLoadDelay(AdAdapter*) {}
    virtual void onLoadTimeout(AdAdapter*) {}
    virtual void onLoadFail(AdAdapter*) {}
};

class AdIntersitialShowListener {
public:
    virtual ~AdIntersitialShowListener() = default;

    virtual void onIntersitialAdShown(AdAdapter*) {}
    virtual void onIntersitialAdShowFailed(const std::string& /*message*/) {}
    virtual void onIntersitialAdClosed(AdAdapter*) {}
    virtual void onIntersitialAdClicked(AdAdapter*) {}
};

/// The adapter is null when the page had nothing to show.
class AdVideoShowListener {
public:
    virtual ~AdVideoShowListener() = default;

    virtual void onVideoAdShown(AdAdapter*) {}
    virtual void onVideoAdRewardGot(AdAdapter*) {}
    virtual void onVideoAdRewardCanceled(AdAdapter*) {}
    virtual void onVideoAdClosed(AdAdapter*) {}
    virtual void onVideoAdClicked(AdAdapter*) {}
};

} // namespace ad
