// A push button with an image for each state and an optional title.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/widget/ControlEvent.h"

#include <map>
#include <optional>

namespace engine {

class Label;
class NinePatch;
class SpriteFrame;
struct Insets;

enum class ControlState { Normal = 1, Highlighted = 2, Disabled = 4 };

/// Anchored at its centre. It takes the size of its normal image until it is given one, to which the images then
/// stretch. It follows one finger at a time, and only while it is enabled and shown.
class ControlButton : public Node {
public:
    ControlButton();

    /// `handler` is called for each of the `events`, after those added before it.
    void addHandler(ControlEvent events, ControlHandler handler);
    /// Calls the handlers as if a finger had caused `event`.
    void send(ControlEvent event);

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);
    ControlState state() const;
    /// On by default.
    void setSwallowsTouches(bool swallows);

    /// A state without an image shows the normal one; greyed, if it is the disabled state.
    void setImage(ControlState state, SpriteFrame* frame);
    SpriteFrame* image(ControlState state) const;
    void setInsets(const Insets& insets);

    /// Shrinks to fit the button.
    void setTitle(std::string title);
    std::string title() const;
    /// Null until there is a title.
    Label* titleLabel() const { return _title; }
    void setTitleLabel(Label* label, Vec2 offset = {});

    /// How large the button and its children are drawn while it is pressed. Its own scale does not change.
    void setPressZoom(float zoom) { _pressZoom = zoom; }

    void setSize(Size size) override;
    const std::string* shownText() const override;
    std::string shownImage() const override;

protected:
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;
    void onLeaveStage() override;

private:
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void release(ControlEvent event);
    void setHighlighted(bool highlighted);
    void refresh();

    std::vector<std::pair<ControlEvent, ControlHandler>> _handlers;
    std::map<ControlState, Ref<SpriteFrame>> _images;
    Ref<NinePatch> _background;
    Ref<Label> _title;
    Vec2 _titleOffset;
    std::optional<Size> _fixedSize;
    InputListener* _listener = nullptr;
    std::optional<int> _finger;
    float _pressZoom = 0.94f;
    bool _enabled = true;
    bool _highlighted = false;
};

} // namespace engine
