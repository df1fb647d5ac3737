#pragma once

#include <string>

/// How the SDK tells the game about full-screen ads and the first banner.
class TorvaneDelegate {
public:
    virtual ~TorvaneDelegate() = default;

    /// A text from the Java side's house-interstitial callback.
    virtual void torvaneInterstitialAdCallback(const std::string& /*text*/) {}
    virtual void torvaneInterstitialAdOpen() {}
    virtual void torvaneInterstitialAdClose() {}
    virtual void bannerFirstShowCallback() {}
};
