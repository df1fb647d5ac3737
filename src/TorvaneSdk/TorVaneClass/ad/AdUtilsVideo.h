#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPageFront.h"

#include <functional>

namespace ad {

/// Loads and shows rewarded videos by page name.
class AdUtilsVideo : public AdVideoShowListener, public AdPageFront {
public:
    /// Builds the pages of the "videos" section. They load only when asked.
    void init(const json11::Json& section) { _buildPages(section, AdShowType::Video); }

    void preload(const std::string& page) { _preloadPage(page); }
    void preloadAllPages();
    bool hasVideo(const std::string& page) const { return _isPageReady(page); }
    /// `onClose` also follows a reward. While a video shows, the call is refused and neither callback runs.
    void showVideo(const std::string& page, std::function<void()> onReward, std::function<void()> onClose);

    void onVideoAdShown(AdAdapter* adapter) override { _bookShow(*adapter); }
    void onVideoAdRewardGot(AdAdapter*) override { _endShow(_onReward); }
    void onVideoAdRewardCanceled(AdAdapter*) override { _endShow(_onClose); }
    void onVideoAdClosed(AdAdapter* adapter) override;
    void onVideoAdClicked(AdAdapter* adapter) override;

private:
    /// Takes a copy, since the callback may start the next show.
    void _endShow(std::function<void()> callback);

    std::function<void()> _onReward;
    std::function<void()> _onClose;
};

} // namespace ad
