#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPageFront.h"

#include <functional>

namespace ad {

/// Loads and shows interstitials by page name.
class AdUtilsInterstitial : public AdIntersitialShowListener, public AdPageFront {
public:
    /// Builds the pages of the "interstitials" section, and preloads them all.
    void init(const json11::Json& section);

    /// Does nothing while an interstitial shows.
    void preload(const std::string& page);
    void preloadAllPages();
    bool isReady(const std::string& page) const { return _isPageReady(page); }
    /// `onClose` runs when the ad has closed or failed to show. While a full-screen ad shows, the call is refused
    /// and it never runs.
    void show(const std::string& page, std::function<void()> onClose);

    void onIntersitialAdShown(AdAdapter* adapter) override;
    void onIntersitialAdShowFailed(const std::string& message) override;
    void onIntersitialAdClosed(AdAdapter* adapter) override;
    void onIntersitialAdClicked(AdAdapter* adapter) override;

private:
    void _endShow();

    std::function<void()> _onClose;
};

} // namespace ad
