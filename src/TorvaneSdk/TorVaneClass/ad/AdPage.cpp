#include "TorvaneSdk/TorVaneClass/ad/AdPage.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidder.h"
#include "TorvaneSdk/TorVaneClass/ad/AdCheckChain.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ad {
namespace {

using BidderState = AdBidder::State;

float ecpmOf(const std::string& adKey) {
    return AdWorthUtils::getInstance()->getEcpmForAdKey(adKey);
}

AdAdapter* readyAdapterOf(const AdPoolItem& item) {
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getAdapter(item.adKey);
    return adapter && adapter->isReady() ? adapter : nullptr;
}

void logLoaded(const std::string& page, const std::string& pool, const AdPreloader::Loaded& loaded) {
    TorvaneTool::AdLog("page %s, pool %s: %zu loaded", page.c_str(), pool.c_str(), loaded.size());
    for (const AdAdapter* adapter : loaded)
        TorvaneTool::AdLog("loaded: %s", adapter->adKey().c_str());
}

} // namespace

void AdPage::init(const std::string& name, AdCheckChain* checks, Pools pools, Bidders bidders) {
    _name = name;
    _checks = checks;
    _pools = std::move(pools);
    _bidders = std::move(bidders);
}

void AdPage::preload() {
    if (!_checks->check()) {
        TorvaneTool::AdLog("page %s: its conditions are not met", _name.c_str());
        return;
    }
    for (const auto& [poolName, pool] : _pools) {
        if (!pool->preloader)
            continue;
        pool->preloader->start(engine::whileAlive(this, [this, name = poolName](const AdPreloader::Loaded& loaded) {
            _doAuction();
            logLoaded(_name, name, loaded);
        }));
    }
    for (const auto& [bidderName, bidder] : _bidders)
        bidder->requestPrice(engine::whileAlive(this, [this] { _doAuction(); }));
}

void AdPage::showInterstitial(AdIntersitialShowListener* listener) {
    const auto fail = [listener](const char* message) {
        if (listener)
            listener->onIntersitialAdShowFailed(message);
    };
    if (!_checks->check())
        return fail("不满足展示条件");
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(_name);
    AdWorthLogSender::getInstance()->onAdShouldShow_Interstitial();

    const AdBiddable best = _getMaxPriceBiddable();
    if (best.bidder)
        best.bidder->showAd(listener);
    else if (best.adapter)
        best.adapter->show(listener);
    else
        fail("no ready adapter");
}

void AdPage::showVideo(AdVideoShowListener* listener) {
    if (!_checks->check()) {
        if (listener)
            listener->onVideoAdRewardCanceled(nullptr);
        return;
    }
    gtuser2::GTUser::getInstance()->shouldDisplayPlacement(_name);

    const AdBiddable best = _getMaxPriceBiddable();
    if (best.bidder)
        best.bidder->showVideo(listener);
    else if (best.adapter)
        best.adapter->showVideo(listener);
    else if (listener)
        listener->onVideoAdClosed(nullptr);
}

std::vector<AdBiddable> AdPage::_sortBiddableByPrice() const {
    std::vector<AdBiddable> choices;
    _forEachItem([&](const AdPoolItem& item) {
        if (AdAdapter* adapter = readyAdapterOf(item))
            choices.push_back({ecpmOf(item.adKey), adapter, nullptr});
    });
    for (const auto& [name, bidder] : _bidders) {
        if (bidder->state() == BidderState::PriceReady || bidder->state() == BidderState::Loaded)
            choices.push_back({bidder->price(), bidder->adapter(), bidder});
    }
    std::ranges::stable_sort(choices, std::ranges::greater(), &AdBiddable::price);
    return choices;
}

AdBiddable AdPage::_getMaxPriceBiddable() const {
    for (const AdBiddable& choice : _sortBiddableByPrice()) {
        if (choice.adapter->isReady())
            return choice;
    }
    return {};
}

AdPoolItem* AdPage::_getMaxWeightReadyPoolItem() const {
    AdPoolItem* heaviest = nullptr;
    _forEachItem([&](AdPoolItem& item) {
        AdAdapter* adapter = readyAdapterOf(item);
        if (adapter && adapter->isCanShow() && (!heaviest || item.weight > heaviest->weight))
            heaviest = &item;
    });
    return heaviest;
}

// A bidder that is still being asked does not hold the auction back.
bool AdPage::_isAuctionPrepareReady() const {
    const auto isWalking = [](const auto& pool) {
        return pool.second->preloader && pool.second->preloader->isRunning();
    };
    const auto isLoading = [](const auto& bidder) { return bidder.second->state() == BidderState::Preloading; };
    return std::ranges::none_of(_pools, isWalking) && std::ranges::none_of(_bidders, isLoading);
}

void AdPage::_doAuction() {
    if (!_isAuctionPrepareReady())
        return;
    bool decided = false;
    for (const AdBiddable& choice : _sortBiddableByPrice()) {
        AdBidder* bidder = choice.bidder;
        if (!bidder) {
            decided = true;
        } else if (bidder->state() != BidderState::PriceReady) {
            continue;
        } else if (decided) {
            bidder->notifyLoss();
        } else {
            decided = true;
            bidder->notifyWin();
            bidder->preloadAd();
            bidder->setAssignedAdKey(_keyPricedNearest(*bidder));
        }
    }
}

std::string AdPage::_keyPricedNearest(const AdBidder& winner) const {
    std::string nearest = winner.adapter()->adId();
    float bestDistance = std::numeric_limits<float>::max();
    _forEachItem([&](const AdPoolItem& item) {
        const float distance = std::abs(ecpmOf(item.adKey) - winner.price());
        if (distance < bestDistance) {
            nearest = item.adKey;
            bestDistance = distance;
        }
    });
    return nearest;
}

} // namespace ad
