#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
}

/// One house-ad icon for a map screen, the next in turn whenever it comes on stage. A touch opens that ad.
class TorvaneMapIconAdLayer : public engine::Layer, public engine::LayoutClient {
public:
    /// Null when the layout is missing or damaged.
    static engine::Ref<TorvaneMapIconAdLayer> Layer();

    /// Nothing to do: the icon is chosen on entering the stage.
    void setContent() {}

    bool bindMember(const std::string& name, engine::Node& node) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    bool _showNextIcon();
    bool _claimTouch(const engine::Touch& touch);

    engine::ControlButton* _btnOpen = nullptr;
    engine::Node* _nodeIconAd = nullptr;
    engine::Ref<engine::InputListener> _touches;
};

using TorvaneMapIconAdLayerLoader = engine::LoaderOf<TorvaneMapIconAdLayer>;
