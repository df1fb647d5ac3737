#pragma once

#include <string>

/// Maps the positions of house interstitials to their lists of ads.
class TorvaneAdController {
public:
    static TorvaneAdController* getInstance();

    /// Stores the device id and requests every list. An empty id does nothing.
    void firstRequestAdMap(const std::string& deviceId);
    bool isHasAd(const std::string& position);
};
