#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"

namespace ad {

/// A banner unit. It is ready from its load until it is shown, and never expires.
class AdAdapterBanner : public AdAdapter {
public:
    AdAdapterBanner();
    ~AdAdapterBanner() override;

    bool isReady() override;
    using AdAdapter::preload;
    void preload() override;

    void showBanner();
    void hideBanner();

    void sdkCallbackOnAdStartLoading() override {}
    void sdkCallbackOnAdLoaded() override;
    void sdkCallbackOnAdLoadError(bool flag, const std::string& message) override;

private:
    enum class BannerState { Created, Loading, Loaded, Failed, Shown };

    BannerState _bannerState = BannerState::Created;
};

} // namespace ad
