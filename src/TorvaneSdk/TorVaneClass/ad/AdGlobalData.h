#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace ad {

/// The moments that all pages share. They are not stored, so every launch starts without a gap.
class AdGlobalData : public engine::Object {
public:
    static AdGlobalData* getInstance() {
        static auto* const instance = new AdGlobalData;
        return instance;
    }

    void onGameLaunch() { _launchSecond = engine::wallClock().unixSeconds(); }
    std::int64_t launchSecond() const { return _launchSecond; }

    /// Called at the close, so that a long ad does not use up the gap.
    void updateLastInstersitialAdShowTime() { _lastInterstitialMs = engine::wallClock().unixMilliseconds(); }
    std::int64_t lastInterstitialMs() const { return _lastInterstitialMs; }

private:
    std::int64_t _lastInterstitialMs = 0;
    std::int64_t _launchSecond = 0;
};

} // namespace ad
