/*
 * Serves house ads through the adapter interface. A preload checks for an ad and reports the
 * result before it returns, and a show hands the ad to the layer controller. Readiness is a
 * snapshot taken by the preload and spent by the show, even if the screen fails to open, so each
 * show needs a new preload.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterTorvane.h"

#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"

namespace ad {

bool AdAdapterTorvane::isHasAd() {
    return TorvaneAdController::getInstance()->isHasAd(adKey());
}

void AdAdapterTorvane::preload(AdPreloadListener* listener) {
    _preloadListener = listener;
    _ready = isHasAd();
    if (_ready)
        sdkCallbackOnAdLoaded();
    else
        sdkCallbackOnAdLoadError(false, "Torvane No Fill");
}

void AdAdapterTorvane::show(AdIntersitialShowListener* listener) {
    _interstitialListener = listener;
    // Set first, since a screen that cannot open says so before the call returns.
    AdConditionGameResume::shared()->setHouseAdOnScreen(true);
    _ready = false;

    TorvaneInterstitialAd* ads = TorvaneAdController::getInstance()->getTorvaneInterstitialAd(adKey());
    // With no ad for the key, the controller still gets the call, with a null ad and index 0.
    MoskAdLayerController::getInstance()->openInterstitialAdLayer(TorvaneAdType::Interstitial, ads,
                                                                  ads ? ads->getCurShowAdIndex() : 0, this);
}

void AdAdapterTorvane::onScreenFailed() {
    // Left set, the flag would keep isResumeCanShow() false and hold back interstitials on later
    // returns to the game.
    AdConditionGameResume::shared()->setHouseAdOnScreen(false);
    if (_interstitialListener)
        _interstitialListener->onIntersitialAdShowFailed("house ad did not open");
}

} // namespace ad
