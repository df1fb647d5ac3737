#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconPlacement.h"

/// Holds the house ads of the game-over strip.
class TorvaneTableViewAdController : public TorvaneIconPlacement {
public:
    static TorvaneTableViewAdController* getInstance();

    void init(const std::string& placementId);
    /// Null before `init`.
    TorvaneAd* getTorvane() { return _list(); }

private:
    TorvaneTableViewAdController() = default;
};
