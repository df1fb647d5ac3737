#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneInterstitialAd.h"

#include <deque>
#include <map>
#include <string>

/// Maps the positions of house interstitials to their lists of ads. A position that is not mapped uses that of "0".
class TorvaneAdController {
public:
    static TorvaneAdController* getInstance();

    /// `addAdInit` for each position and its placement id.
    void init(const std::map<std::string, std::string>& positions);
    /// A position keeps its first list.
    void addAdInit(const std::string& position, const std::string& placementId);

    /// Stores the device id and requests every list. An empty id does nothing.
    void firstRequestAdMap(const std::string& deviceId);
    void requestAdMap();

    /// Null when neither the position nor "0" is mapped.
    TorvaneInterstitialAd* getTorvaneInterstitialAd(const std::string& position) const;
    json11::Json getValidAdResData(const std::string& position);
    bool isHasAd(const std::string& position) { return !getValidAdResData(position).is_null(); }
    /// Those of the products ever advertised that are installed.
    json11::Json::array getInstalledAdArray() const;

    void showAdForPosition(const std::string& position);
    void clickAdForPosition(const std::string& position);
    void closeAdForPosition(const std::string& position);

private:
    TorvaneAdController() = default;

    /// Also those that lost their position to an earlier one: their replies are still to come.
    std::deque<TorvaneInterstitialAd> _lists;
    std::map<std::string, TorvaneInterstitialAd*> _byPosition;
};
