#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <string>

namespace ad {

class AdUtilsBanner;
class AdUtilsInterstitial;
class AdUtilsVideo;

/// The ad front that the game and the SDK talk to. It owns the interstitial, rewarded-video and banner fronts, reads
/// their configuration (docs/ads.md), and offers an interstitial when the player comes back from the background.
class AdUtils : public engine::Object {
public:
    static AdUtils* shared();

    /// Once per launch. With ads switched off in the build configuration it does nothing, and no page has an ad.
    void init();
    void initAdUitls();

    void onPause() { onEnterBackground(); }
    void onResume();
    void onEnterBackground();
    void onEnterForeground();
    /// The page whose interstitial is offered when the player comes back from the background.
    void setOnResumePage(const std::string& page) { _resumePage = page; }

    AdUtilsInterstitial* interstitial() const { return _interstitial; }
    AdUtilsVideo* video() const { return _video; }
    AdUtilsBanner* banner() const { return _banner; }

    /// Whether an interstitial is on screen.
    bool getAdShowing() const { return _adShowing; }
    void setAdShowing(bool showing) { _adShowing = showing; }

    /// The seconds between interstitials, for the pages that do not set their own.
    int showGap() const { return _showGap; }
    int requestTimeOut() const { return _requestTimeOut; }

    // Kept for the game to read back; the fronts do not consult them.
    bool isTorvaneAdActivate() const { return _houseAdsOn; }
    void setTorvaneAdActivate(bool on) { _houseAdsOn = on; }
    bool isInterstitialAdActivate() const { return _interstitialsOn; }
    void setInterstitialAdActivate(bool on) { _interstitialsOn = on; }

private:
    AdUtils();

    static void _initPlatformAppId(const json11::Json::array& platforms);
    void _readGlobalConfig(const json11::Json::object& global);

    std::string _resumePage = "Before";
    engine::Ref<AdUtilsVideo> _video;
    engine::Ref<AdUtilsInterstitial> _interstitial;
    engine::Ref<AdUtilsBanner> _banner;
    int _showGap = 5;
    int _bannerInterval;
    int _requestTimeOut = 45;
    bool _adShowing = false;
    bool _houseAdsOn = true;
    bool _interstitialsOn = true;
};

} // namespace ad
