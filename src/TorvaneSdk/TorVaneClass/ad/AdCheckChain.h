// The conditions under which a page may load and show.
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <vector>

namespace ad {

class AdChecker : public engine::Object {
public:
    virtual bool check() const = 0;
};

/// The player has reached a level.
class AdLevelChecker : public AdChecker {
public:
    void init(int minLevel) { _minLevel = minLevel; }
    bool check() const override;

private:
    int _minLevel = 0;
};

/// The install has reached a day; its first 24 hours are day 1.
class AdLaunchDayChecker : public AdChecker {
public:
    void init(int minDay) { _minDay = minDay; }
    bool check() const override;

private:
    int _minDay = 0;
};

/// Enough time has passed since the last interstitial closed.
class AdInterstitialShowGapChecker : public AdChecker {
public:
    void init(int seconds) { _gapMs = std::int64_t{seconds} * 1000; }
    bool check() const override;

private:
    std::int64_t _gapMs = 0;
};

/// Passes when all its checkers do. The `initFor` functions add those that a "ctrl" object asks for.
class AdCheckChain : public engine::Object {
public:
    static engine::Ref<AdCheckChain> create() { return engine::make<AdCheckChain>(); }

    AdCheckChain* addChecker(AdChecker* checker);
    bool check() const;

    AdCheckChain* initForBannerPage(const json11::Json& ctrl);
    AdCheckChain* initForVideoPage(const json11::Json& ctrl) { return initForBannerPage(ctrl); }
    /// Always has a gap: "msg", or else the configuration's "showGap".
    AdCheckChain* initForIntersitialPage(const json11::Json& ctrl);

private:
    void _initLevelChecker(const json11::Json& ctrl);
    void _initDayChecker(const json11::Json& ctrl);

    std::vector<engine::Ref<AdChecker>> _checkers;
};

} // namespace ad
