#pragma once

#include <map>
#include <string>

/// The ad reports of the miscellaneous gateway: the valuable user, and where and how often ads are shown.
class TorvaneAdStatistics {
public:
    static TorvaneAdStatistics* getInstance();

    /// For every ad click. From the tenth interstitial click on it reports the user, until one report is accepted.
    void sendAdVipUser();

    void setOpenAdPositionShowAdStatistics() { _reportsPositions = true; }
    /// For every ad show. It does nothing until the call above has switched it on.
    void sendAdPositionShow(const std::string& placement);

private:
    TorvaneAdStatistics() = default;

    bool _reportsPositions = false;
    std::map<std::string, int> _showsByPlacement;
};
