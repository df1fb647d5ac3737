/*
 * Loads a house ad's icon from its layout and fits it into a given frame, playing its "open"
 * timeline if it has one.
 */
#include "TorvaneSdk/TorVaneClass/TorvaneAd/layer/TorvaneIconLayer.h"

#include "TorvaneSdk/TorVaneClass/Tool/ScreenLayout.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"

using namespace engine;

Ref<TorvaneIconLayer> TorvaneIconLayer::Layer(const std::string& layoutPath) {
    const TorvaneTool* tool = TorvaneTool::getInstance();
    // For a path ending in "Sword.ccbi" the root class is looked up as "Sword".
    const std::string className = tool->getFileNameNoSuffix(tool->getFileNameForPath(layoutPath));
    return sdk::loadScreen<TorvaneIconLayer, TorvaneIconLayerLoader>(layoutPath, className);
}

void TorvaneIconLayer::toParentLayer(Node* frame) {
    if (!frame)
        return;
    const Size room = frame->size();
    const auto clip = make<StencilClip>(make<ColorLayer>(kWhite, room));
    clip->setSize(room);
    frame->addChild(clip);

    // Only the width sets the scale: a 200 by 300 icon in a 100 by 100 frame is halved to 100 by
    // 150, and the clip cuts 25 off the top and the bottom.
    if (size().width > 0)
        setScale(room.width / size().width);
    setPlacedByCorner(false);
    setAnchor({0.5f, 0.5f});
    setPosition(room.width / 2, room.height / 2);
    clip->addChild(this);
    _playOpen();
}

void TorvaneIconLayer::_playOpen() {
    if (Timelines* timelines = timelinesOf(*this); timelines && timelines->has("open"))
        timelines->play("open");
}
