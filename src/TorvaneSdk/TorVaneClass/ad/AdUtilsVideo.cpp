/*
 * Runs one rewarded video at a time. showVideo stores both callbacks and gives the page this
 * object as its listener. The reward, cancel and close reports all pass through _endShow, which
 * frees the front and runs the callback that belongs to the report.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPage.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"

namespace ad {

void AdUtilsVideo::preloadAllPages() {
    for (const auto& [name, page] : _allPages())
        page->preload();
}

void AdUtilsVideo::showVideo(const std::string& page, std::function<void()> onReward, std::function<void()> onClose) {
    if (_showing) {
        TorvaneTool::AdLog("page %s: refused, a video is showing", page.c_str());
        return;
    }
    _onReward = std::move(onReward);
    _onClose = std::move(onClose);
    _currentPage = page;
    _showing = true;
    // An unknown page ends as a close without an adapter: the caller's onClose still runs, and no
    // reward is given.
    if (AdPage* found = _findPage(page))
        found->showVideo(this);
    else
        onVideoAdClosed(nullptr);
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter* adapter) {
    _endShow(_onClose);
    AdConditionGameResume::shared()->setHouseAdOnScreen(false);
    // Without an adapter nothing was shown, and the click mark is still that of an earlier ad.
    if (adapter)
        _bookValidClick();
    _announceClose();
}

void AdUtilsVideo::onVideoAdClicked(AdAdapter*) {
    TorvaneAdStatistics::getInstance()->sendAdVipUser();
    _bookClick();
}

void AdUtilsVideo::_endShow(std::function<void()> callback) {
    // Lowered first, or a callback that starts the next video would be refused.
    _showing = false;
    if (callback)
        callback();
}

} // namespace ad
