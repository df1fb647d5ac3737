#pragma once

#include "TorvaneSdk/TorVaneClass/ad/AdType.h"

#include <map>
#include <string>

namespace ad {

/// Sums the booked shows and worth over sets of the configured ad keys.
class AdWorthStatistic {
public:
    static AdWorthStatistic* getInstance();

    int adShow_All() const;
    int adShow(AdShowType showType) const;
    int adShow(const std::string& platform) const;
    int adShow(AdShowType showType, const std::string& platform) const;
    /// Of the highest-ranked key that matches both.
    int adShow_Max(AdShowType showType, const std::string& platform) const;

    float adWorth_All() const;
    float adWorth(AdShowType showType) const;
    float adWorth(const std::string& platform) const;
    float adWorth(AdShowType showType, const std::string& platform) const;

    /// The figures of each key, by the counter numbers of the usage statistics.
    std::map<int, int> statisticMap() const;
};

} // namespace ad
