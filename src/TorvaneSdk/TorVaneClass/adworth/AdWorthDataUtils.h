#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>

namespace ad {

/// The shows and the worth of each ad key over the life of the install. A show is worth its key's eCPM, so a
/// thousandth of a worth is the estimated revenue.
class AdWorthDataUtils : public engine::Object {
public:
    static AdWorthDataUtils* getInstance();

    /// Books and stores one show.
    void addUserTotalAdWorthForAdType(const std::string& adKey, float worth);

    float getUserTotalAdWorth() const { return _totalWorth; }
    int getUserTotalAdShow() const { return _totalShows; }
    /// Both enter a key that was never booked with 0, so that the next booking stores it with the rest.
    float getUserTotalAdWorthForAdKey(const std::string& adKey) { return _worthByKey[adKey]; }
    int getUserTotalAdShowForKey(const std::string& adKey) { return _showsByKey[adKey]; }

private:
    AdWorthDataUtils() { _readLocalData(); }

    void _readLocalData();

    float _totalWorth = 0;
    std::map<std::string, float> _worthByKey;
    int _totalShows = 0;
    std::map<std::string, int> _showsByKey;
};

} // namespace ad
