#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconPlacement.h"

/// Holds the house ads of the map icon, which shows them in turn.
class TorvaneIconAdController : public TorvaneIconPlacement {
public:
    static TorvaneIconAdController* getInstance();

    void init(const std::string& placementId);
    /// Null before `init`.
    TorvaneAd* getTorvaneAd() { return _list(); }

    /// Moves on to the next ad that has an icon; the default value when none has.
    IconCcbiPathData getNextIconPath();
    int getCurShowAdIndex() const { return _adIndex; }

    json11::Json getAdResData();
    void showAd();
    void clickAd();
    void closeAd() {}

private:
    TorvaneIconAdController() = default;

    int _adIndex = IconCcbiPathData::kNoIcon;
};
