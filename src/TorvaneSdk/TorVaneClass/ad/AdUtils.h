#pragma once

#include "engine/core/Object.h"

#include <string>

namespace ad {

class AdUtilsBanner;
class AdUtilsInterstitial;
class AdUtilsVideo;

/// The ad front that the game and the SDK talk to. It owns the interstitial, rewarded-video and banner fronts.
class AdUtils : public engine::Object {
public:
    static AdUtils* shared();

    void init();
    void onPause();
    void onResume();

    /// The page whose interstitial is offered when the player comes back from the background.
    void setOnResumePage(const std::string& page);

    AdUtilsInterstitial* interstitial() const;
    AdUtilsVideo* video() const;
    AdUtilsBanner* banner() const;

    void setAdShowing(bool showing) { _adShowing = showing; }
    bool getAdShowing() const { return _adShowing; }

private:
    bool _adShowing = false;
};

} // namespace ad
