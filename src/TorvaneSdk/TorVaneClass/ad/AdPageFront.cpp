#include "TorvaneSdk/TorVaneClass/ad/AdPageFront.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdCheckChain.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPage.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"

using namespace engine;
using json11::Json;

namespace ad {
namespace {

constexpr const char* kClickMark = "StatisticsAdClickedTimeSec";
constexpr int kLongestIdleClickSeconds = 4;

AdPage::Pools readPools(const Json& section, AdShowType showType) {
    AdPage::Pools pools;
    for (const auto& [name, weights] : section["pools"].object_items()) {
        const auto pool = pools[name] = make<AdPool>();
        pool->name = name;
        for (const auto& [adKey, weight] : weights.object_items())
            pool->items.push_back(make<AdPoolItem>(adKey, name, weight.int_value()));
    }
    for (const auto& [name, strategy] : section["pools_load_strategy"].object_items()) {
        if (pools.contains(name))
            pools[name]->preloader = AdPreloader::createFromConfig(strategy, showType);
    }
    return pools;
}

AdPage::Bidders readBidders(const Json& section, AdShowType showType) {
    AdPage::Bidders bidders;
    for (const auto& [name, key] : section["bidders"].object_items())
        bidders[name] = AdBidderFactory::getInstance()->getOrCreateAdapter(showType, name, key.string_value());
    return bidders;
}

/// The entries of `all` whose names are in the JSON array.
template <class Map>
Map selectNamed(const Map& all, const Json& names) {
    Map selected;
    for (const Json& name : names.array_items()) {
        if (const auto found = all.find(name.string_value()); found != all.end())
            selected.insert(*found);
    }
    return selected;
}

} // namespace

void AdPageFront::_buildPages(const Json& section, AdShowType showType) {
    _pages.clear();
    const auto pools = readPools(section, showType);
    const auto bidders = readBidders(section, showType);
    for (const auto& [name, config] : section["pages"].object_items()) {
        const auto checks = AdCheckChain::create();
        if (showType == AdShowType::Interstitial)
            checks->initForIntersitialPage(config["ctrl"]);
        else
            checks->initForVideoPage(config["ctrl"]);
        const auto page = _pages[name] = make<AdPage>();
        page->init(name, checks, selectNamed(pools, config["pools"]), selectNamed(bidders, config["pools"]));
    }
}

AdPage* AdPageFront::_findPage(const std::string& name) const {
    const auto found = _pages.find(name);
    return found == _pages.end() ? nullptr : found->second.get();
}

bool AdPageFront::_isPageReady(const std::string& name) const {
    const AdPage* page = _findPage(name);
    return page && page->isReady();
}

void AdPageFront::_preloadPage(const std::string& name) const {
    if (AdPage* page = _findPage(name))
        page->preload();
}

void AdPageFront::_bookShow(const AdAdapter& adapter) const {
    TorvaneAdStatistics::getInstance()->sendAdPositionShow(_currentPage);
    TorvaneTool::getInstance()->resetStartTime(kClickMark);
    TorvaneFile::getInstance()->addTotalAdShowNum();
    gtuser2::GTUser::getInstance()->hasDisplayPlacement(_currentPage, adapter.adType() == AdType::Torvane);
    if (TorvaneDelegate* delegate = TorvaneSdk::getInstance()->getTorvaneDelegate())
        delegate->torvaneInterstitialAdOpen();
}

void AdPageFront::_bookClick() const {
    TorvaneFile* file = TorvaneFile::getInstance();
    const int level = TorvaneUserData::getInstance()->getCurLevel();
    file->setLevelAdClick(level, file->getLevelAdClick(level) + 1);
    TorvaneTool::getInstance()->setStartTime(kClickMark);
    gtuser2::GTUser::getInstance()->clickPlacement(_currentPage);
}

bool AdPageFront::_bookValidClick() {
    if (TorvaneTool::getInstance()->getIntervalTimeForStart(kClickMark) <= kLongestIdleClickSeconds)
        return false;
    TorvaneFile::getInstance()->addTotalInterstitialAdValidClickNum();
    return true;
}

void AdPageFront::_announceClose() {
    if (TorvaneDelegate* delegate = TorvaneSdk::getInstance()->getTorvaneDelegate())
        delegate->torvaneInterstitialAdClose();
}

} // namespace ad
