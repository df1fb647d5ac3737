#pragma once

#include <string>

/// Holds the house ads of the map icon.
class TorvaneIconAdController {
public:
    static TorvaneIconAdController* getInstance();

    void firstRequestAd(const std::string& deviceId);
};
