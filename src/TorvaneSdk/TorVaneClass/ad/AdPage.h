#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdListeners.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace ad {

class AdBidder;
class AdCheckChain;
class AdPreloader;

struct AdPoolItem : engine::Object {
    AdPoolItem(std::string key, std::string pool, int rank)
        : adKey(std::move(key)), poolName(std::move(pool)), weight(rank) {}

    std::string adKey;
    std::string poolName;
    int weight;
};

/// Ad keys that load together. Several pages may share one pool.
struct AdPool : engine::Object {
    std::string name;
    std::vector<engine::Ref<AdPoolItem>> items;
    /// Null when the configuration gives the pool no strategy.
    engine::Ref<AdPreloader> preloader;
};

/// An ad that competes for a page.
struct AdBiddable {
    /// The eCPM of a pool item, or the price that a bidder has quoted.
    float price = 0;
    AdAdapter* adapter = nullptr;
    /// Null for a pool item.
    AdBidder* bidder = nullptr;
};

/// One placement: it loads its pools, lets its bidders compete with them, and shows the best-paying ad that is ready.
/// It caches nothing, since pools and bidders also move on behalf of other pages.
class AdPage : public engine::Object {
public:
    using Pools = std::map<std::string, engine::Ref<AdPool>>;
    using Bidders = std::map<std::string, engine::Ref<AdBidder>>;

    void init(const std::string& name, AdCheckChain* checks, Pools pools, Bidders bidders);
    const std::string& name() const { return _name; }

    void preload();
    bool isReady() const { return _getMaxPriceBiddable().adapter != nullptr; }
    void showInterstitial(AdIntersitialShowListener* listener);
    void showVideo(AdVideoShowListener* listener);

    /// The choice by configured weight rather than by price; null when no item is ready.
    AdPoolItem* _getMaxWeightReadyPoolItem() const;

private:
    /// The ready pool items and the priced bidders, dearest first. A pool item comes before a bidder of its price.
    std::vector<AdBiddable> _sortBiddableByPrice() const;
    /// The first of those whose ad is ready; without an adapter when there is none.
    AdBiddable _getMaxPriceBiddable() const;

    bool _isAuctionPrepareReady() const;
    void _doAuction();
    std::string _keyPricedNearest(const AdBidder& winner) const;
    /// Every item of every pool, in order. The page keeps no copy of them: pages and pools are many to many, and a
    /// configuration that gives many pages a large pool would otherwise need its pages times its items.
    template <class Visit>
    void _forEachItem(Visit visit) const {
        for (const auto& [poolName, pool] : _pools) {
            for (AdPoolItem* item : pool->items)
                visit(*item);
        }
    }

    std::string _name;
    engine::Ref<AdCheckChain> _checks;
    Pools _pools;
    Bidders _bidders;
};

} // namespace ad
