/*
 * Keeps a map of the configured ad keys with their show type, platform and rank, and answers
 * queries by narrowing a copy of it and adding up what AdWorthDataUtils has booked for the keys
 * that remain. initWithAdJson fills the map and has to run before the filtered queries, which
 * otherwise find no keys. Banner ranks are derived from the load order, the other ranks from the
 * pool weights; the ranks then decide the interstitial tiers, the preferred key and the numbers in
 * statisticMap.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

using json11::Json;

namespace ad {
namespace {

/// How many of the ranked interstitial keys each tier takes, from the top.
struct TierSizes {
    std::size_t high;
    std::size_t middle;
    std::size_t low;
};

/// By the number of keys. The last row serves any larger number, whose lowest keys then belong to no tier.
constexpr TierSizes kTierSizes[] = {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 2}, {2, 2, 1},
                                    {2, 2, 2}, {2, 2, 3}, {3, 2, 3}, {2, 3, 4}, {2, 4, 4}};

// With seven keys the sizes are 2, 2 and 3: positions 0 and 1 are High, 2 and 3 Middle, and the
// rest Low. The caller must stop at the sum of the sizes, as every later position also yields Low.
AdWorthLevel tierAt(std::size_t position, const TierSizes& sizes) {
    if (position < sizes.high)
        return AdWorthLevel::High;
    return position < sizes.high + sizes.middle ? AdWorthLevel::Middle : AdWorthLevel::Low;
}

/// A banner strategy of this size is a tree: a root with one branch of two for a success and one for a failure.
constexpr std::size_t kBannerTreeSize = 5;
constexpr int kBannerRootRank = 3;
// Five nodes thus get five different ranks: the success node 5, its own fallback 4, the root 3,
// the failure node 2 and its fallback 1.
constexpr std::pair<const char*, int> kBannerBranchRanks[] = {{"suc", 5}, {"fail", 2}};

/// The node to which `node` leads on that outcome, "suc" or "fail", if it goes on at all.
std::optional<std::string> nextNode(const Json& node, const std::string& outcome) {
    // Only the number 1 leads on; a missing field, a string or a boolean reads as 0 and ends the
    // path.
    return node[outcome].number_value() == 1 ? std::optional(node[outcome + "_next"].string_value()) : std::nullopt;
}

constexpr int kShowsBase = 10000;
constexpr int kWorthBase = 20000;

// Facebook and torvane share a code, so their figures cannot be told apart by platform; an
// unlisted platform adds 0.
int platformCode(const std::string& platform) {
    if (platform == "admob")
        return 1000;
    return platform == "facebook" || platform == "torvane" ? 2000 : 0;
}

int showTypeCode(AdShowType showType) {
    switch (showType) {
    case AdShowType::Banner:
        return 100;
    case AdShowType::Interstitial:
        return 200;
    case AdShowType::Video:
        return 300;
    }
    return 0;
}

// An admob interstitial of rank 5 has its shows under 10000 + 1000 + 200 + 5 = 11205 and its worth
// under 21205.
int counterNumber(int base, const AdIdInfo& key) {
    // The rank is whatever weight the server has configured.
    const std::int64_t number = std::int64_t{key.rank} + base + platformCode(key.platform) + showTypeCode(key.showType);
    // In int, a rank of 2147483647 plus 11200 would overflow; the 64-bit sum is capped at the
    // largest int instead.
    return static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

AdWorthDataUtils& booked() {
    return *AdWorthDataUtils::getInstance();
}

} // namespace

AdWorthStatistic* AdWorthStatistic::getInstance() {
    static auto* const instance = new AdWorthStatistic;
    return instance;
}

void AdWorthStatistic::initWithAdJson(const Json& ad) {
    const Json& banners = ad["banners"]["load_strategy"];
    _addStrategy(banners, AdShowType::Banner);
    // The number of nodes alone decides the shape: exactly five are read as a tree, any other
    // number as a chain.
    if (banners["strategy"].object_items().size() == kBannerTreeSize)
        _rankBannerTree(banners["strategy"], banners["root"].string_value());
    else
        _rankBannerChain(banners["strategy"], banners["root"].string_value());

    _addPools(ad["interstitials"], AdShowType::Interstitial);
    _addPools(ad["videos"], AdShowType::Video);
}

void AdWorthStatistic::_addStrategy(const Json& loadStrategy, AdShowType showType) {
    for (const auto& [adKey, node] : loadStrategy["strategy"].object_items()) {
        const std::string& platform = node["platform"].string_value();
        // insert leaves an existing entry alone, so a key listed more than once keeps its first
        // show type and platform. The rank starts at 0.
        _keys.insert({adKey, {adKey, showType, AdAdapterFactory::adTypeForPlatform(showType, platform), platform}});
    }
}

void AdWorthStatistic::_addPools(const Json& section, AdShowType showType) {
    for (const auto& [pool, loadStrategy] : section["pools_load_strategy"].object_items())
        _addStrategy(loadStrategy, showType);
    // The weights come after all strategies because _setRank ignores a key that is not yet in the
    // map. For a key in several pools, the last pool in name order sets the rank.
    for (const auto& [pool, weights] : section["pools"].object_items()) {
        for (const auto& [adKey, weight] : weights.object_items())
            _setRank(adKey, weight.int_value());
    }
}

void AdWorthStatistic::_rankBannerTree(const Json& nodes, const std::string& root) {
    _setRank(root, kBannerRootRank);
    for (const auto& [outcome, rank] : kBannerBranchRanks) {
        const auto first = nextNode(nodes[root], outcome);
        if (!first)
            continue;
        _setRank(*first, rank);
        if (const auto second = nextNode(nodes[*first], "fail"))
            _setRank(*second, rank - 1);
    }
}

void AdWorthStatistic::_rankBannerChain(const Json& nodes, const std::string& root) {
    std::optional<std::string> adKey = root;
    // Three nodes get 3, 2 and 1 from the root down the "fail" links. The test on rank also ends
    // the walk when the links form a loop.
    for (auto rank = static_cast<int>(nodes.object_items().size()); adKey && rank > 0; --rank) {
        _setRank(*adKey, rank);
        adKey = nextNode(nodes[*adKey], "fail");
    }
}

void AdWorthStatistic::_setRank(const std::string& adKey, int rank) {
    if (const auto found = _keys.find(adKey); found != _keys.end())
        found->second.rank = rank;
}

int AdWorthStatistic::adShow_All() const {
    return booked().getUserTotalAdShow();
}

float AdWorthStatistic::adWorth_All() const {
    return booked().getUserTotalAdWorth();
}

int AdWorthStatistic::adShow(AdShowType showType) const {
    return _sumAdShowFromMap(_filte(_keys, showType));
}

int AdWorthStatistic::adShow(const std::string& platform) const {
    return _sumAdShowFromMap(_filte(_keys, platform));
}

int AdWorthStatistic::adShow(AdShowType showType, const std::string& platform) const {
    return _sumAdShowFromMap(_filte(_filte(_keys, showType), platform));
}

int AdWorthStatistic::adShowExceptTorvane(AdShowType showType) const {
    return _sumAdShowFromMap(_filteExceptTorvane(_keys, showType));
}

float AdWorthStatistic::adWorth(AdShowType showType) const {
    return _sumAdWorthFromMap(_filte(_keys, showType));
}

float AdWorthStatistic::adWorth(const std::string& platform) const {
    return _sumAdWorthFromMap(_filte(_keys, platform));
}

float AdWorthStatistic::adWorth(AdShowType showType, const std::string& platform) const {
    return _sumAdWorthFromMap(_filte(_filte(_keys, showType), platform));
}

int AdWorthStatistic::adShow_Max(AdShowType showType, const std::string& platform) const {
    // When no key matches, the lookup is made with an empty key.
    return booked().getUserTotalAdShowForKey(_maxPrioritySdkId(_filte(_filte(_keys, showType), platform)));
}

float AdWorthStatistic::adWorth_Max(AdShowType showType, const std::string& platform) const {
    return booked().getUserTotalAdWorthForAdKey(_maxPrioritySdkId(_filte(_filte(_keys, showType), platform)));
}

int AdWorthStatistic::adInterstitialShowNum(AdWorthLevel tier) const {
    return _sumAdShowFromMap(_filte(_keys, AdShowType::Interstitial, tier));
}

std::map<int, int> AdWorthStatistic::statisticMap() const {
    std::map<int, int> figures;
    for (const auto& [adKey, key] : _keys) {
        figures[counterNumber(kShowsBase, key)] = booked().getUserTotalAdShowForKey(adKey);
        figures[counterNumber(kWorthBase, key)] = stats::thousandths(booked().getUserTotalAdWorthForAdKey(adKey));
    }
    return figures;
}

// The map is taken by value, so erasing from it leaves _keys whole and filters can be nested.
AdWorthStatistic::Keys AdWorthStatistic::_filte(Keys keys, AdShowType showType) {
    std::erase_if(keys, [&](const auto& entry) { return entry.second.showType != showType; });
    return keys;
}

AdWorthStatistic::Keys AdWorthStatistic::_filte(Keys keys, const std::string& platform) {
    std::erase_if(keys, [&](const auto& entry) { return entry.second.platform != platform; });
    return keys;
}

AdWorthStatistic::Keys AdWorthStatistic::_filteExceptTorvane(const Keys& keys, AdShowType showType) {
    Keys kept = _filte(keys, showType);
    std::erase_if(kept, [](const auto& entry) { return entry.second.adType == AdType::Torvane; });
    return kept;
}

AdWorthStatistic::Keys AdWorthStatistic::_filte(const Keys& keys, AdShowType showType, AdWorthLevel tier) {
    std::vector<AdIdInfo> ranked;
    for (const auto& [adKey, key] : _filteExceptTorvane(keys, showType))
        ranked.push_back(key);
    // Keys arrive in name order and the sort is stable, so equal ranks stay in that order and a
    // key's tier does not vary between calls.
    std::ranges::stable_sort(ranked, std::greater(), &AdIdInfo::rank);

    const TierSizes& sizes = kTierSizes[std::min(ranked.size(), std::size(kTierSizes) - 1)];
    Keys kept;
    // The sizes in each table row add up to the row's index, which keeps position inside ranked.
    // Twelve keys use the last row, 2 + 4 + 4, and leave out the two lowest.
    for (std::size_t position = 0; position < sizes.high + sizes.middle + sizes.low; ++position) {
        if (tierAt(position, sizes) == tier)
            kept[ranked[position].adKey] = ranked[position];
    }
    return kept;
}

int AdWorthStatistic::_sumAdShowFromMap(const Keys& keys) {
    int shows = 0;
    for (const auto& [adKey, key] : keys)
        shows += booked().getUserTotalAdShowForKey(adKey);
    return shows;
}

float AdWorthStatistic::_sumAdWorthFromMap(const Keys& keys) {
    float worth = 0;
    for (const auto& [adKey, key] : keys)
        worth += booked().getUserTotalAdWorthForAdKey(adKey);
    return worth;
}

std::string AdWorthStatistic::_maxPrioritySdkId(const Keys& keys) {
    // Among equal ranks the first key in name order wins.
    const auto best = std::ranges::max_element(keys, {}, [](const auto& entry) { return entry.second.rank; });
    return best == keys.end() ? std::string() : best->first;
}

} // namespace ad
