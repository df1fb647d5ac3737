/*
 * Builds a page's conditions from its "ctrl" object and tests them together. Each init function
 * appends a checker for every limit it finds, without clearing earlier ones, so a chain should be
 * initialised once. The limits are fixed at that point, while level, day and time are read afresh
 * at each check.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdCheckChain.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdCommonUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdGlobalData.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

#include <algorithm>

using json11::Json;

namespace ad {
namespace {

template <class Checker>
engine::Ref<Checker> makeChecker(int limit) {
    const auto checker = engine::make<Checker>();
    checker->init(limit);
    return checker;
}

} // namespace

bool AdLevelChecker::check() const {
    return TorvaneFile::getInstance()->getMaxLevel() >= _minLevel;
}

// The limit is inclusive: a "d" of 2 holds the page back for the install's first 24 hours.
bool AdLaunchDayChecker::check() const {
    return TorvaneTool::getInstance()->getIntervalDayForFirstLaunch() >= _minDay;
}

bool AdInterstitialShowGapChecker::check() const {
    // A limit of 30 becomes 30000 ms. Before the first close the last time is 0, so the difference
    // is the whole time since the epoch and the check passes.
    return AdCommonUtils::millisecondNow() - AdGlobalData::getInstance()->lastInterstitialMs() >= _gapMs;
}

AdCheckChain* AdCheckChain::addChecker(AdChecker* checker) {
    _checkers.emplace_back(checker);
    return this;
}

bool AdCheckChain::check() const {
    // An empty chain passes, so a page without limits is free to run. Testing stops at the first
    // checker that refuses.
    return std::ranges::all_of(_checkers, [](const AdChecker* checker) { return checker->check(); });
}

AdCheckChain* AdCheckChain::initForBannerPage(const Json& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
    return this;
}

AdCheckChain* AdCheckChain::initForIntersitialPage(const Json& ctrl) {
    _initLevelChecker(ctrl);
    _initDayChecker(ctrl);
    // Tests for the key and not its value, since a missing number also reads as 0: "msg": 0 means
    // no gap, while no "msg" means the shared one.
    const int gap = ctrl.object_items().contains("msg") ? ctrl["msg"].int_value() : AdUtils::shared()->showGap();
    return addChecker(makeChecker<AdInterstitialShowGapChecker>(gap));
}

void AdCheckChain::_initLevelChecker(const Json& ctrl) {
    if (ctrl.object_items().contains("level"))
        addChecker(makeChecker<AdLevelChecker>(ctrl["level"].int_value()));
}

void AdCheckChain::_initDayChecker(const Json& ctrl) {
    if (ctrl.object_items().contains("d"))
        addChecker(makeChecker<AdLaunchDayChecker>(ctrl["d"].int_value()));
}

} // namespace ad
