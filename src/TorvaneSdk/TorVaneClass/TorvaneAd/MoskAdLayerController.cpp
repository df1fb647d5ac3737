#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"

#include "TorvaneSdk/TorVaneClass/Privacy/TorvanePrivacy.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdCheck.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterTorvane.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsBanner.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "engine/audio/Audio.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using json11::Json;

namespace {

constexpr const char* kOpenTimer = "openInterstitialAdLayer";
constexpr float kOpenDelaySeconds = 0.1f;

const char* screenName(TorvaneAdType kind) {
    switch (kind) {
    case TorvaneAdType::MapIcon:
        return "mapIcon";
    case TorvaneAdType::GameOverStrip:
        return "gameOverTableView";
    default:
        return "interstitial";
    }
}

/// For a screen that no adapter has asked for.
void announce(bool onScreen) {
    ad::AdConditionGameResume::shared()->setHouseAdOnScreen(onScreen);
    TorvaneDelegate* delegate = TorvaneSdk::getInstance()->getTorvaneDelegate();
    if (!delegate)
        return;
    if (onScreen)
        delegate->torvaneInterstitialAdOpen();
    else
        delegate->torvaneInterstitialAdClose();
}

} // namespace

MoskAdLayerController* MoskAdLayerController::getInstance() {
    static auto* const instance = new MoskAdLayerController;
    return instance;
}

void MoskAdLayerController::openInterstitialAdLayer(TorvaneAdType kind, TorvaneAd* list, int index,
                                                    ad::AdAdapterTorvane* adapter) {
    TorvaneTool::AdLog("MoskAdLayerController_open:%s", screenName(kind));
    // An icon does not take the screen from an adapter, whose front would wait for ever.
    if (_phase != Phase::Idle && _adapter && !adapter)
        return;
    if (_phase == Phase::Idle)
        _phase = Phase::Opening;
    _list = list;
    _adapter = adapter;
    changeInterstitialAdIndexLayer(index);
}

void MoskAdLayerController::openIconAdLayer() {
    TorvaneIconAdController* icons = TorvaneIconAdController::getInstance();
    if (TorvaneAd* list = icons->getTorvaneAd())
        openInterstitialAdLayer(TorvaneAdType::MapIcon, list, icons->getCurShowAdIndex(), nullptr);
}

void MoskAdLayerController::openTableViewAdLayer(int entry) {
    TorvaneAd* list = TorvaneTableViewAdController::getInstance()->getTorvane();
    if (!list)
        return;
    const auto icons = list->getIconCcbiPathArray();
    if (entry >= 0 && entry < std::ssize(icons))
        openInterstitialAdLayer(TorvaneAdType::GameOverStrip, list, icons[entry].adIndex, nullptr);
}

void MoskAdLayerController::openCallbackAdLayer(const std::string& position) {
    TorvaneInterstitialAd* list = TorvaneAdController::getInstance()->getTorvaneInterstitialAd(position);
    if (list && !list->getValidAdResData().is_null())
        openInterstitialAdLayer(TorvaneAdType::Interstitial, list, list->getCurShowAdIndex(), nullptr);
}

void MoskAdLayerController::changeInterstitialAdIndexLayer(int index) {
    const Json resources = _list ? _list->getAdResData(index) : Json();
    if (resources.is_null()) {
        // A screen that is up stays as it is, and reports its own close.
        if (_phase == Phase::Opening)
            _giveUp();
        return;
    }
    removeAdRes();
    _adIndex = index;
    _resources = resources;
    scheduler().once(this, kOpenTimer, kOpenDelaySeconds, [this] { open(); });
}

void MoskAdLayerController::open() {
    cacheAdRes();
    MoskInterstitialAdLayer::Show();
    if (!MoskInterstitialAdLayer::getInstance())
        _giveUp();
}

void MoskAdLayerController::showInterstitial() {
    _phase = Phase::Showing;
    if (_list)
        _list->showAd(_adIndex);
    if (_adapter)
        _adapter->sdkCallbackOnAdShow();
    else
        announce(true);
    ad::AdUtils::shared()->banner()->hide();
}

void MoskAdLayerController::clickInterstitial() {
    if (_list)
        _list->clickAd(_adIndex);
    if (_adapter)
        _adapter->sdkCallbackOnAdClicked();
}

void MoskAdLayerController::closeInterstitial() {
    _endRequest();
    if (_adapter)
        _adapter->sdkCallbackOnAdClosed();
    else
        announce(false);
    TorvanePrivacy::showBanner();
}

void MoskAdLayerController::_giveUp() {
    if (_phase == Phase::Showing)
        return closeInterstitial();
    _endRequest();
    if (_adapter)
        _adapter->onScreenFailed();
}

// Comes before anyone is told, since the game's callback may build a scene or ask for the next ad.
void MoskAdLayerController::_endRequest() {
    _phase = Phase::Idle;
    scheduler().cancel(this, kOpenTimer);
    if (_list)
        _list->closeAd();
    removeAdRes();
}

// By full path, so that an asset of the game's that has the same name is never the one unloaded.
template <class Action>
void MoskAdLayerController::_forEachFile(int field, const char* logName, Action action) const {
    for (const Json& name : _resources[field].array_items()) {
        if (logName)
            TorvaneTool::AdLog("MoskAdLayerController_%s:%s", logName, name.string_value().c_str());
        action(_resources[TorvaneAd::kFolder].string_value() + "/" + name.string_value());
    }
}

std::string MoskAdLayerController::loadedFolder() const {
    return _resources[TorvaneAd::kFolder].string_value();
}

void MoskAdLayerController::cacheAdRes() {
    if (_resources.is_null())
        return;
    const std::string& folder = _resources[TorvaneAd::kFolder].string_value();
    TorvaneTool::AdLog("MoskAdLayerController_addSearchPath:%s", folder.c_str());
    files().addSearchPath(folder, /*first=*/true);
    _forEachFile(TorvaneAd::kSheets, "addSpriteFramesWithFile", [](auto file) { spriteFrames().addSheet(file); });
    _forEachFile(TorvaneAd::kJpgs, "addImage", [](auto file) { textures().load(file); });
    _forEachFile(TorvaneAd::kSounds, "preloadEffect", [](auto file) { audio().preload(file); });
    _forEachFile(TorvaneAd::kPngs, "reloadTexture", [](auto file) { textures().reload(file); });
}

void MoskAdLayerController::removeAdRes() {
    if (_resources.is_null())
        return;
    _forEachFile(TorvaneAd::kSheets, "removeSpriteFramesFromFile", [](auto file) { spriteFrames().removeSheet(file); });
    _forEachFile(TorvaneAd::kJpgs, nullptr, [](auto file) { textures().remove(file); });
    _forEachFile(TorvaneAd::kSounds, "unloadEffect", [](auto file) { audio().unload(file); });
    _forEachFile(TorvaneAd::kPngs, "removeTextureForKey", [](auto file) { textures().remove(file); });
    const std::string& folder = _resources[TorvaneAd::kFolder].string_value();
    // Its timelines play sounds by any name, and its layouts show images from any of its folders.
    audio().unloadBeneath(folder);
    for (const std::string& image : sdk::imagesOfAd(folder))
        textures().remove(image);
    TorvaneTool::AdLog("MoskAdLayerController_removeSearchPaths:%s", folder.c_str());
    files().removeSearchPath(folder);
    _resources = {};
}
