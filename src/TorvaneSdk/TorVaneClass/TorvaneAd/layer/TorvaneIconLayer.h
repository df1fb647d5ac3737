#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

/// The small animated icon of a house ad, read from the layout that was downloaded with it.
class TorvaneIconLayer : public engine::Node {
public:
    /// The layout names its root class after its own file. Null when it is missing or damaged.
    static engine::Ref<TorvaneIconLayer> Layer(const std::string& layoutPath);

    /// Puts the icon in the middle of `frame`, as wide as that and cut to it.
    void toParentLayer(engine::Node* frame);

protected:
    void onEnterStage() override { _playOpen(); }

private:
    void _playOpen();
};

using TorvaneIconLayerLoader = engine::LoaderOf<TorvaneIconLayer>;
