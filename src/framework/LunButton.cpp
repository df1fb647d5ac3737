/*
 * Wraps a placed sprite in a node that listens for touches and turns them into press, release and
 * click callbacks. `replace` swaps the button in under the sprite's parent, and `init` hooks up
 * the touch handlers. A press that `beginPress` accepts ends through `endPress`, whether by
 * release, cancel or too long a move, and `pressed` makes sure that its end is reported once.
 */
#include "framework/LunButton.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"

using namespace engine;

namespace {

constexpr float kScaleSeconds = 0.1f;

} // namespace

LunButton* LunButton::replace(Sprite* sprite, sLunBtnCfg config) {
    Node* parent = sprite ? sprite->parent() : nullptr;
    if (!parent)
        return nullptr;
    const auto button = make<LunButton>();
    button->init(sprite, std::move(config));
    parent->addChild(button);
    return button;
}

void LunButton::init(Sprite* sprite, sLunBtnCfg config) {
    if (!sprite)
        return;
    sp = sprite;
    _config = std::move(config);
    // The position is read before the sprite moves under the button, where it is reset to the
    // origin.
    setPosition(sprite->position());
    changeParentNode(sprite, this);
    sprite->setPosition(0, 0);

    addSingleTouchListener(
        this, std::bind_front(&LunButton::beginPress, this), std::bind_front(&LunButton::movePress, this),
        std::bind_front(&LunButton::releasePress, this), [this](const Touch&) { endPress(); }, false);
}

Label* LunButton::getLabel() const {
    return sp ? dynamic_cast<Label*>(sp->childTagged(labelTag)) : nullptr;
}

bool LunButton::isHit(const Touch& touch) const {
    if (!_config.hitByFrameRect)
        return isTouchedInNode(sp, touch);
    // Centres the trimmed picture in the sprite: a 60x40 picture in a 100x100 sprite is hit from
    // (20, 30) to (80, 70).
    const Size picture = sp->textureRect().size;
    return Rect(sp->size().center() - picture.center(), picture).contains(sp->toLocal(touch.position));
}

bool LunButton::beginPress(const Touch& touch) {
    if (!isHit(touch) || !enabled || !isVisible() || hasHiddenParents(this))
        return false;
    const Ref<LunButton> alive = this;
    pressed = true;
    touchStart = touch.position;
    showLook(_config.pressScale, _config.pressedFrame);
    if (_config.touchBeginCallback)
        _config.touchBeginCallback(this);
    return true;
}

void LunButton::movePress(const Touch& touch) {
    // Measured from where the press began, not from the last move, so slow drifting adds up too.
    if (_config.moveCancels && touchStart.distanceTo(touch.position) > _config.moveThreshold)
        endPress();
}

void LunButton::releasePress(const Touch& touch) {
    if (!pressed)
        return;
    const Ref<LunButton> alive = this;
    // Asked first, since the sprite has no place on the screen once a callback has removed the button.
    const bool isClick = isTouchedInNode(sp, touch);
    endPress();
    if (isClick && _config.clickCallback)
        _config.clickCallback(this);
}

void LunButton::endPress() {
    if (!std::exchange(pressed, false))
        return;
    // A callback may remove the button, so this reference keeps it and `_config` alive until the
    // call is over.
    const Ref<LunButton> alive = this;
    showLook(_config.normalScale, _config.normalFrame);
    if (_config.touchEndCallback)
        _config.touchEndCallback(this);
}

void LunButton::showLook(float scale, const std::string& frame) {
    if (_config.scaleOnPress)
        sp->run(act::scaleTo(kScaleSeconds, scale));
    if (!frame.empty())
        setSpriteU(sp, frame);
}
