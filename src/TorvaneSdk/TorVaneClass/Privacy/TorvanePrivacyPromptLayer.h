#pragma once

#include "engine/layout/Layout.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class Label;
} // namespace engine

/// The consent prompt: one sentence, a link to the privacy policy and an accept button, over the whole scene.
class TorvanePrivacyPromptLayer : public engine::Layer, public engine::LayoutClient, public engine::TimelineListener {
public:
    /// Puts a new prompt on the running scene, in place of any that is there.
    static void Show();
    /// Null when the layout cannot be read.
    static engine::Ref<TorvanePrivacyPromptLayer> Layer();
    /// Whether a prompt is up, which the banner must wait for.
    static bool isOnScreen();

    bool bindMember(const std::string& name, engine::Node& node) override;
    engine::ControlHandler findSelector(const std::string& name) override;
    void onLayoutLoaded() override;
    void onTimelineCompleted(const std::string& name) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void onLinkClick();
    void onConfirmClick();

    engine::Label* _sentence = nullptr;
    engine::ControlButton* _link = nullptr;
    engine::ControlButton* _confirm = nullptr;
    engine::Node* _panel = nullptr;
    engine::Node* _backdrop = nullptr;
};

class TorvanePrivacyPromptLayerLoader : public engine::NodeLoader {
public:
    engine::Ref<engine::Node> createNode() const override;
};
