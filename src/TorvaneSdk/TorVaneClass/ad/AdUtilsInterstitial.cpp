/*
 * Runs one interstitial at a time, from the request for a page to the reload after it. show raises
 * the front's own flag and the shared one in AdUtils, then gives the page this object as its
 * listener. Closing and failing both end in _endShow, which lowers the flags, runs the caller's
 * callback and loads the page again.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "TorvaneSdk/TorVaneClass/ad/AdGlobalData.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPage.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"

namespace ad {

void AdUtilsInterstitial::init(const json11::Json& section) {
    _buildPages(section, AdShowType::Interstitial);
    preloadAllPages();
}

void AdUtilsInterstitial::preload(const std::string& page) {
    if (!_showing)
        _preloadPage(page);
}

void AdUtilsInterstitial::preloadAllPages() {
    for (const auto& [name, page] : _allPages())
        preload(name);
}

void AdUtilsInterstitial::show(const std::string& page, std::function<void()> onClose) {
    // Both flags are needed: AdUtils lowers the shared one whenever the app enters the foreground,
    // while _showing holds until the ad has closed or failed.
    if (_showing || AdUtils::shared()->getAdShowing()) {
        TorvaneTool::AdLog("page %s: refused, an ad is showing", page.c_str());
        return;
    }
    // All state is set before the page is asked, so that a failure reported from inside the call
    // finds the callback and page name it has to finish with.
    _onClose = std::move(onClose);
    _showing = true;
    AdUtils::shared()->setAdShowing(true);
    _currentPage = page;
    if (AdPage* found = _findPage(page))
        found->showInterstitial(this);
    else
        onIntersitialAdShowFailed("no such page");
}

void AdUtilsInterstitial::onIntersitialAdShown(AdAdapter* adapter) {
    // The adapter is dereferenced, so a report of a shown ad must carry one.
    _bookShow(*adapter);
}

void AdUtilsInterstitial::onIntersitialAdShowFailed(const std::string& message) {
    // Unlike a close, a failure books no valid click and leaves the last show time as it was.
    TorvaneTool::AdLog("page %s: not shown: %s", _currentPage.c_str(), message.c_str());
    _endShow();
}

void AdUtilsInterstitial::onIntersitialAdClicked(AdAdapter* adapter) {
    TorvaneAdStatistics::getInstance()->sendAdVipUser();
    TorvaneFile* file = TorvaneFile::getInstance();
    file->addTotalInterstitialAdClickNum();
    if (adapter->adType() == AdType::AdmobInterstitial)
        file->addTotalInterstitialAdClickNum_admob();
    else if (adapter->adType() == AdType::FacebookInterstitial)
        file->addTotalInterstitialAdClickNum_facebook();
    _bookClick();
}

void AdUtilsInterstitial::onIntersitialAdClosed(AdAdapter* adapter) {
    // Cleared before the caller's callback, which may open the next house ad.
    AdConditionGameResume::shared()->setHouseAdOnScreen(false);
    _endShow();
    // Every click was counted in onIntersitialAdClicked; the valid ones are settled only now, and
    // only if the booking confirms one.
    if (_bookValidClick()) {
        if (adapter->adType() == AdType::AdmobInterstitial)
            TorvaneFile::getInstance()->addTotalInterstitialAdValidClickNum_admob();
        else if (adapter->adType() == AdType::FacebookInterstitial)
            TorvaneFile::getInstance()->addTotalInterstitialAdValidClickNum_facebook();
    }
    _announceClose();
    // Last, or the new gap would refuse the reload above.
    AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
}

void AdUtilsInterstitial::_endShow() {
    // The flags go down and _onClose is emptied before the callback runs, so the callback can
    // start another show, whose own callback is then not wiped out.
    _showing = false;
    AdUtils::shared()->setAdShowing(false);
    if (const auto onClose = std::exchange(_onClose, nullptr))
        onClose();
    _preloadPage(_currentPage);
}

} // namespace ad
