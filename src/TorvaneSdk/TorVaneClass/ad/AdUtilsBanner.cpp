/*
 * Loads banners through a preloader and keeps the latest one up for as long as a banner is wanted.
 * A refresh starts a load if the checks agree, the loaded adapter becomes the current one, and the
 * timer is set again for the next refresh. show and hide switch the wanted flag, which decides
 * whether a loaded banner goes up or waits.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapterBanner.h"
#include "TorvaneSdk/TorVaneClass/ad/AdCheckChain.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "engine/core/Scheduler.h"

namespace ad {
namespace {

constexpr const char* kRefreshTimer = "adutils_banner_auto_check";

} // namespace

void AdUtilsBanner::init(const json11::Json& section, int intervalSeconds) {
    _intervalSeconds = intervalSeconds;
    if (section["load_strategy"].is_null())
        return;
    _preloader = AdPreloader::createFromConfig(section["load_strategy"], AdShowType::Banner);
    _checks = AdCheckChain::create();
    _checks->initForBannerPage(section["ctrl"]);
    updateAutoRefresh();
    _scheduleAutoRefresh();
}

void AdUtilsBanner::show() {
    _wanted = true;
    if (_current)
        _putUp();
}

void AdUtilsBanner::hide() {
    // _current is kept, so a later show can put the same banner up without a load.
    if (_current)
        _current->hideBanner();
    _wanted = false;
}

void AdUtilsBanner::updateAutoRefresh() {
    // Without a load strategy both _preloader and _checks stay null, so the preloader is tested
    // before the checks are used.
    if (!_wanted || !_preloader || !_checks->check())
        return;
    _preloader->start([this](const AdPreloader::Loaded& loaded) {
        if (!loaded.empty())
            _show(loaded.back());
    });
    AdWorthLogSender::getInstance()->onAdShouldShow_Banner();
}

void AdUtilsBanner::_scheduleAutoRefresh() {
    engine::scheduler().cancel(this, kRefreshTimer);
    engine::scheduler().every(this, kRefreshTimer, static_cast<float>(_intervalSeconds),
                              [this] { updateAutoRefresh(); });
}

void AdUtilsBanner::_show(AdAdapter* adapter) {
    if (_current && _current != adapter)
        _current->hideBanner();
    _current = dynamic_cast<AdAdapterBanner*>(adapter);
    if (_current && _wanted)
        _putUp();
    // Starts the interval afresh: with 50 seconds set and a load that took 8, the new banner still
    // gets its full 50.
    _scheduleAutoRefresh();
}

void AdUtilsBanner::_putUp() {
    _current->showBanner();
    TorvaneDelegate* delegate = TorvaneSdk::getInstance()->getTorvaneDelegate();
    // The first show uses up the mark even when there is no delegate, so one set later gets no
    // call.
    if (std::exchange(_firstShowPending, false) && delegate)
        delegate->bannerFirstShowCallback();
}

} // namespace ad
