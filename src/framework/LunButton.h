// Turns a sprite that a layout has placed into a button. It lets every touch through, so it works inside scrolling
// views.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

class LunButton;

struct sLunBtnCfg {
    using Callback = std::function<void(LunButton*)>;

    /// A press has ended over the sprite.
    Callback clickCallback{};
    /// A finger that moves more than `moveThreshold` points ends the press without a click.
    bool moveCancels = false;
    bool scaleOnPress = true;
    /// An empty name leaves the sprite's frame alone.
    std::string normalFrame{};
    std::string pressedFrame{};
    std::string thirdFrame{};
    float pressScale = 1.1f;
    float normalScale = 1.0f;
    float moveThreshold = 10.0f;
    /// A press must start on the trimmed picture, not just inside the sprite.
    bool hitByFrameRect = false;
    Callback touchBeginCallback{};
    /// A press has ended, in whichever way.
    Callback touchEndCallback{};
};

class LunButton : public engine::Node {
public:
    /// Makes a button of `sprite` and adds it to the sprite's former parent. Null for a sprite without one.
    static LunButton* replace(engine::Sprite* sprite, sLunBtnCfg config);

    /// Takes the sprite's place and makes the sprite its child. The caller adds the button to a parent.
    void init(engine::Sprite* sprite, sLunBtnCfg config);

    virtual engine::Sprite* getSp() const { return sp; }
    /// The sprite's child with the tag 10, when that is a label.
    virtual engine::Label* getLabel() const;

private:
    static constexpr int labelTag = 10;

    bool beginPress(const engine::Touch& touch);
    void movePress(const engine::Touch& touch);
    void releasePress(const engine::Touch& touch);
    void endPress();
    bool isHit(const engine::Touch& touch) const;
    void showLook(float scale, const std::string& frame);

    bool pressed = false;
    bool enabled = true;
    engine::Vec2 touchStart;
    engine::Ref<engine::Sprite> sp;
    sLunBtnCfg _config;
};
