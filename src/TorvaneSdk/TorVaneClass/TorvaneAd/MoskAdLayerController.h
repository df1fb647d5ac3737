#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <string>

class TorvaneAd;
namespace ad {
class AdAdapterTorvane;
}

/// From where a house ad was opened.
enum class TorvaneAdType { Interstitial, MapIcon, GameOverStrip };

/// Opens and closes every full-screen house ad. It keeps the ad's resources loaded while it shows, and turns what the
/// screen reports into reports to the gateway and to the adapter or, without one, to the SDK's delegate.
/// An adapter always hears how its request ends, since the interstitial front waits for that.
class MoskAdLayerController : public engine::Object {
public:
    static MoskAdLayerController* getInstance();

    /// The screen opens a moment later. The list and the adapter may be null.
    void openInterstitialAdLayer(TorvaneAdType kind, TorvaneAd* list, int index, ad::AdAdapterTorvane* adapter);
    void openIconAdLayer();
    /// `entry` counts the icons of the game-over strip.
    void openTableViewAdLayer(int entry);
    void openCallbackAdLayer(const std::string& position);
    /// Shows another ad of the same list, in place of the one that is up.
    void changeInterstitialAdIndexLayer(int index);
    void open();

    // What the screen reports.
    void showInterstitial();
    void clickInterstitial();
    void closeInterstitial();

    void cacheAdRes();
    void removeAdRes();

    TorvaneAd* getTorvaneAd() const { return _list; }
    int getCurAdIndex() const { return _adIndex; }
    /// The folder of the ad that is loaded, or about to be, without a closing "/"; empty when there is none.
    std::string loadedFolder() const;

    bool isMoskInterstitialAdLayerWaitShow() const { return _waitShow; }
    void setIsMoskInterstitialAdLayerWaitShow(bool waiting) { _waitShow = waiting; }

private:
    enum class Phase { Idle, Opening, Showing };

    MoskAdLayerController() = default;

    /// Ends a request that has no screen: as a close if it ever had one, else as a failure.
    void _giveUp();
    void _endRequest();
    template <class Action>
    void _forEachFile(int field, const char* logName, Action action) const;

    json11::Json _resources;
    TorvaneAd* _list = nullptr;
    ad::AdAdapterTorvane* _adapter = nullptr;
    int _adIndex = 0;
    Phase _phase = Phase::Idle;
    bool _waitShow = false;
};
