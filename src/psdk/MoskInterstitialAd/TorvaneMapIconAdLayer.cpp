/*
 * Shows one ad icon on a screen and opens its ad at a touch. Loading the layout binds the node
 * that holds the icon; each time the layer enters the stage, the next icon is put there, and the
 * layer is visible only if that worked. Touches are heard by a listener of the layer's own, which
 * lives from entering the stage to leaving it.
 */
#include "psdk/MoskInterstitialAd/TorvaneMapIconAdLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/MoskInterstitialAdLayer.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconLayer.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widget/ControlButton.h"

using namespace engine;

namespace {

constexpr int kBeforeTheScene = -999999;

} // namespace

Ref<TorvaneMapIconAdLayer> TorvaneMapIconAdLayer::Layer() {
    const auto layer = sdk::loadScreen<TorvaneMapIconAdLayer, TorvaneMapIconAdLayerLoader>("TorvaneMapIconAdLayer.ccbi",
                                                                                           "TorvaneMapIconAdLayer");
    if (layer)
        layer->setContent();
    return layer;
}

bool TorvaneMapIconAdLayer::bindMember(const std::string& name, Node& node) {
    if (name == "btnOpen")
        return sdk::bindAs(_btnOpen, name, node);
    return name == "nodeIconAd" && sdk::bindAs(_nodeIconAd, name, node);
}

void TorvaneMapIconAdLayer::onEnterStage() {
    setVisible(_showNextIcon());
    // Registered even when there is no icon to show; _claimTouch then refuses every touch because
    // the layer is hidden.
    _touches = input().listenToTouches(
        {.began = [this](const Touch& touch) { return _claimTouch(touch); }, .swallows = true}, kBeforeTheScene);
}

void TorvaneMapIconAdLayer::onLeaveStage() {
    // The field is emptied before the listener is removed, so leaving twice does no harm.
    if (const auto touches = std::exchange(_touches, nullptr))
        touches->remove();
}

bool TorvaneMapIconAdLayer::_showNextIcon() {
    const IconCcbiPathData next = TorvaneIconAdController::getInstance()->getNextIconPath();
    if (next.plistPath.empty() || !_nodeIconAd)
        return false;
    // The sheet has to be in the cache before the layout that draws from it is loaded.
    spriteFrames().addSheet(next.plistPath);
    const auto icon = TorvaneIconLayer::Layer(next.ccbiPath);
    if (!icon)
        return false;
    // The previous icon goes only once its successor has loaded.
    _nodeIconAd->removeChildren();
    icon->toParentLayer(_nodeIconAd);
    return true;
}

// The listener hears before the whole scene, so it must stand back by itself while it is hidden or under its own ad.
bool TorvaneMapIconAdLayer::_claimTouch(const Touch& touch) {
    // Refusing lets the touch travel on to the scene below, while claiming it swallows it.
    if (!isShown() || MoskInterstitialAdLayer::getInstance() || !containsWorldPoint(touch.position))
        return false;
    MoskAdLayerController::getInstance()->openIconAdLayer();
    return true;
}
