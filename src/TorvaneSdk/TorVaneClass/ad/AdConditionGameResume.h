#pragma once

#include "engine/core/Object.h"

namespace ad {

/// Decides whether a return from the background deserves an interstitial.
class AdConditionGameResume : public engine::Object {
public:
    static AdConditionGameResume* shared() {
        static auto* const instance = new AdConditionGameResume;
        return instance;
    }

    /// Whether a move to the background is still waiting for its return.
    bool getOnPauseState() const { return _pauseSeen; }
    void setOnPauseState(bool paused) { _pauseSeen = paused; }

    /// An ad, not the player, is about to send the game to the background. It holds for that one return.
    void resumeBySdk() { _userLeft = false; }
    void onResume() { _userLeft = true; }
    void setHouseAdOnScreen(bool onScreen) { _houseAdOnScreen = onScreen; }

    bool isResumeCanShow() const { return _userLeft && !_houseAdOnScreen; }

private:
    bool _userLeft = true;
    bool _houseAdOnScreen = false;
    bool _pauseSeen = false;
};

} // namespace ad
