#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdType.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <map>
#include <string>

namespace ad {

/// One ad key of the configuration.
struct AdIdInfo {
    std::string adKey;
    AdShowType showType = AdShowType::Banner;
    AdType adType = AdType::Other;
    std::string platform;
    int rank = 0; ///< The larger, the more preferred.
};

/// The tiers into which the interstitial keys fall by rank.
enum class AdWorthLevel { Low = 0, Middle = 1, High = 2 };

/// Sums the booked shows and worth over sets of the configured ad keys.
class AdWorthStatistic : public engine::Object {
public:
    static AdWorthStatistic* getInstance();

    /// Forgets every key.
    void init() { _keys.clear(); }
    /// Adds the keys of the configuration's "ad" object.
    void initWithAdJson(const json11::Json& ad);

    /// These two also count keys that the configuration does not name.
    int adShow_All() const;
    float adWorth_All() const;

    int adShow(AdShowType showType) const;
    int adShow(const std::string& platform) const;
    int adShow(AdShowType showType, const std::string& platform) const;
    int adShowExceptTorvane(AdShowType showType) const;
    float adWorth(AdShowType showType) const;
    float adWorth(const std::string& platform) const;
    float adWorth(AdShowType showType, const std::string& platform) const;

    /// The figures of the highest-ranked key that matches.
    int adShow_Max(AdShowType showType, const std::string& platform) const;
    float adWorth_Max(AdShowType showType, const std::string& platform) const;

    /// The house network belongs to no tier.
    int adInterstitialShowNum(AdWorthLevel tier) const;

    /// Each key's shows under 10000 + code and its worth in thousandths under 20000 + code, where the code is made of
    /// its platform, show type and rank.
    std::map<int, int> statisticMap() const;

private:
    using Keys = std::map<std::string, AdIdInfo>;

    AdWorthStatistic() = default;

    void _addStrategy(const json11::Json& loadStrategy, AdShowType showType);
    void _addPools(const json11::Json& section, AdShowType showType);
    void _rankBannerTree(const json11::Json& nodes, const std::string& root);
    void _rankBannerChain(const json11::Json& nodes, const std::string& root);
    void _setRank(const std::string& adKey, int rank);

    static Keys _filte(Keys keys, AdShowType showType);
    static Keys _filte(Keys keys, const std::string& platform);
    static Keys _filte(const Keys& keys, AdShowType showType, AdWorthLevel tier);
    static Keys _filteExceptTorvane(const Keys& keys, AdShowType showType);
    static int _sumAdShowFromMap(const Keys& keys);
    static float _sumAdWorthFromMap(const Keys& keys);
    static std::string _maxPrioritySdkId(const Keys& keys);

    Keys _keys;
};

} // namespace ad
