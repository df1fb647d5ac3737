#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"

namespace ad {

/// The publisher's own interstitial. It is served from the house ads on disk, so a load is answered at once.
class AdAdapterTorvane : public AdAdapter {
public:
    bool isHasAd();
    bool isReady() override { return _ready; }

    using AdAdapter::preload;
    using AdAdapter::show;
    // Unlike a network's adapter, these take a null listener too.
    void preload(AdPreloadListener* listener) override;
    void show(AdIntersitialShowListener* listener) override;

    /// The screen that `show` asked for did not open.
    void onScreenFailed();

private:
    bool _ready = false;
};

} // namespace ad
