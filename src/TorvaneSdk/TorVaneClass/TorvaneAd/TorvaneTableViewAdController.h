#pragma once

#include <string>

/// Holds the house ads of the game-over strip and the list screen.
class TorvaneTableViewAdController {
public:
    static TorvaneTableViewAdController* getInstance();

    void firstRequestAd(const std::string& deviceId);
};
