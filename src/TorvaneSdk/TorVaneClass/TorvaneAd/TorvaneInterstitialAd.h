#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"

/// The house ads of one interstitial position, and whose turn it is.
class TorvaneInterstitialAd : public TorvaneAd {
public:
    using TorvaneAd::TorvaneAd;

    /// The resources of the first usable ad from the one that is due on, which becomes due; null when there is none.
    json11::Json getValidAdResData();
    int getCurShowAdIndex() const { return _adIndex; }

    void showAd() { TorvaneAd::showAd(_adIndex); }
    void clickAd() { TorvaneAd::clickAd(_adIndex); }
    void closeAd() override { _adIndex = indexAfter(_adIndex); }

private:
    int _adIndex = 0;
};
