/*
 * Turns the "ad" section of the server configuration into running video, interstitial and banner
 * fronts, and offers an interstitial when the player returns. The build switch gates init, which
 * then leads through initAdUitls to the platforms, the global numbers and the three fronts in
 * turn. Going to the background sets a pause mark and preloads the resume page. Coming back uses
 * up that mark and, if the resume condition agrees, shows the page after a short delay.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "TorvaneSdk/TorVaneClass/ad/AdGlobalData.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

using namespace engine;
using json11::Json;

namespace ad {
namespace {

constexpr int kShortestBannerInterval = 30;
constexpr float kResumeAdDelaySeconds = 0.3f;

// The fallback serves only for an absent member. One that is present but not a number gives 0, as
// int_value does.
int intOr(const Json::object& members, const std::string& name, int fallback) {
    const auto found = members.find(name);
    return found == members.end() ? fallback : found->second.int_value();
}

} // namespace

AdUtils* AdUtils::shared() {
    static auto* const instance = new AdUtils;
    return instance;
}

AdUtils::AdUtils()
    : _video(make<AdUtilsVideo>()), _interstitial(make<AdUtilsInterstitial>()), _banner(make<AdUtilsBanner>()),
      _bannerInterval(AdUtilsBanner::kDefaultIntervalSeconds) {}

void AdUtils::init() {
    if (!TorvaneAppConfig::getInstance()->isUseAdSdk())
        return;
    AdGlobalData::getInstance()->onGameLaunch();
    initAdUitls();
}

void AdUtils::initAdUitls() {
    const Json config = TorvaneServerConfig::getInstance()->getJsonServerConfig()["ad"];
    // The platforms are set up before the fronts, because the banner and interstitial fronts start
    // loading inside their own init.
    _initPlatformAppId(config["platform_ids"].array_items());
    // Must precede the banner's init, which takes _bannerInterval by value and would otherwise run
    // with the default.
    _readGlobalConfig(config["global"].object_items());
    _banner->init(config["banners"], _bannerInterval);
    _interstitial->init(config["interstitials"]);
    _video->init(config["videos"]);
    AdWorthStatistic::getInstance()->initWithAdJson(config);
}

void AdUtils::_initPlatformAppId(const Json::array& platforms) {
    for (const Json& platform : platforms) {
        const int code = platform["p"].int_value();
        const std::string& appId = platform["aid"].string_value();
        if (platform.object_items().contains("extra"))
            AdPlatformUtils::initPlatformAdpters(code, appId, platform["extra"].string_value());
        else
            AdPlatformUtils::initPlatformAdpters(code, appId);
    }
}

void AdUtils::_readGlobalConfig(const Json::object& global) {
    _showGap = intOr(global, "showGap", _showGap);
    // An interval of 10 is raised to 30, while an absent one keeps the 50 set by the constructor.
    _bannerInterval = std::max(intOr(global, "bci", _bannerInterval), kShortestBannerInterval);
    _requestTimeOut = intOr(global, "request_time_out", _requestTimeOut);
}

void AdUtils::onResume() {
    onEnterForeground();
    AdConditionGameResume::shared()->onResume();
}

void AdUtils::onEnterBackground() {
    AdConditionGameResume::shared()->setOnPauseState(true);
    if (_adShowing)
        TorvaneTool::AdLog("no ad is requested while one shows");
    else
        _interstitial->preload(_resumePage);
}

void AdUtils::onEnterForeground() {
    _adShowing = false;
    AdConditionGameResume* condition = AdConditionGameResume::shared();
    if (!condition->getOnPauseState())
        return;
    // onResume also comes through here, so the mark is used up at once: a second call for the same
    // return stops at the test above.
    condition->setOnPauseState(false);
    if (!condition->isResumeCanShow())
        return;
    // The close callback runs after the front has lowered its showing flag, so this preload is not
    // turned away.
    scheduler().once(this, "ad_game_onResume", kResumeAdDelaySeconds,
                     [this] { _interstitial->show(_resumePage, [this] { _interstitial->preload(_resumePage); }); });
}

} // namespace ad
