/*
 * Gives a layout's root access to its named nodes, its timelines and its buttons. `bindMember`,
 * `findSelector` and `setAttachment` connect the layer to the layout, and the setters and
 * `playAnimation` then work by name and do nothing for a name that is not there. Button events
 * pass through a small press state and come out as one delayed `onClick`. The functions at the end
 * load such a layer and put it into a scene.
 */
#include "framework/QCoreLayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/Layouts.h"
#include "framework/util/Touches.h"

using namespace engine;

namespace {

/// Lets the button be seen to rise before its click changes the screen.
constexpr float kClickDelaySeconds = 0.05f;

} // namespace

Node* QCoreLayer::findMember(const std::string& name) const {
    const auto entry = memberNodes.find(name);
    return entry == memberNodes.end() ? nullptr : entry->second.get();
}

void QCoreLayer::setPzSpriteFrame(const std::string& name, const std::string& frameName) {
    if (auto* sprite = member<Sprite>(name))
        sprite->setFrameNamed(frameName);
}

void QCoreLayer::setPzNodeVisible(const std::string& name, bool visible) {
    if (Node* node = member(name))
        node->setVisible(visible);
}

void QCoreLayer::setPzLableStr(const std::string& name, const std::string& text) {
    if (auto* label = member<Label>(name))
        label->setText(text);
}

void QCoreLayer::playAnimation(const std::string& name, Callback onEnd, bool lockInput) {
    playAnimationOther(this, name, std::move(onEnd), lockInput);
}

// The lock and the callback are set only once the timeline really plays. With an unknown name
// `onEnd` is dropped without being called, so nothing may depend on it alone.
void QCoreLayer::playAnimationOther(QCoreLayer* target, const std::string& name, Callback onEnd, bool lockInput) {
    if (!target || !target->animManager || !target->animManager->play(name))
        return;
    // The timeline that this one replaces never completes, so its lock would stay for good.
    target->releaseTimelineLock();
    // The layer that asked is locked, not the target. The target remembers it, because it is the
    // target that hears when the timeline ends.
    if (lockInput) {
        setNodeUserEnable(this, false);
        target->_lockedByTimeline = this;
    }
    // Stored even when empty, so that a callback left from an earlier run of the same timeline
    // does not fire.
    target->endCallbacks[name] = onEnd ? Callback(whileAlive(this, std::move(onEnd))) : Callback();
}

void QCoreLayer::releaseTimelineLock() {
    setNodeUserEnable(std::exchange(_lockedByTimeline, nullptr), true);
}

// The lock goes first, so that the callback can play a timeline that locks again. The entry is
// taken out before it runs, so that a callback registered under the same name meanwhile survives.
void QCoreLayer::onTimelineCompleted(const std::string& name) {
    const Ref<QCoreLayer> alive = this;
    releaseTimelineLock();
    if (const auto entry = endCallbacks.extract(name); entry && entry.mapped())
        entry.mapped()();
}

void QCoreLayer::addModalPopup(Node* popup) {
    if (!popup)
        return;
    addSwallowTouchToNode(popup);
    addChild(popup);
    popup->setPlacedByCorner(false);
    popup->setAnchor({0.5f, 0.5f});
    popup->setPosition(director().windowSize().center());
}

// A normal click is TouchDown, which plays "down", then TouchUpInside, which plays "up" and
// schedules the click. The same event twice in a row counts as a cancel. `lastButtonEvent` and
// `pressed` carry the state from one event to the next.
void QCoreLayer::OnClickCCBButton(Node* sender, ControlEvent event) {
    switch (event) {
    case ControlEvent::TouchDown:
        if (lastButtonEvent == event)
            return releaseButton();
        playIfPresent("down");
        lastButtonEvent = event;
        pressed = true;
        return;
    case ControlEvent::TouchUpInside:
        if (lastButtonEvent == event)
            return releaseButton();
        // The press was cancelled before, so lifting the finger is no click.
        if (!pressed)
            return;
        pressed = false;
        playIfPresent("up");
        lastButtonEvent = event;
        // Disarmed as it is read: further presses still animate but give no click until
        // `clickArmed` is set again.
        if (std::exchange(clickArmed, false)) {
            clickTag = sender->tag();
            once("clickBtnSechel", kClickDelaySeconds, [this](float delay) { clickBtnSechel(delay); });
        }
        return;
    case ControlEvent::DragInside:
    case ControlEvent::DragEnter:
    case ControlEvent::DragExit:
        return;
    default:
        // A press that is already cancelled must not play "up" a second time.
        if (lastButtonEvent != ControlEvent::TouchCancel)
            releaseButton();
    }
}

// Leaves TouchCancel as the last event, so the next TouchDown differs from it and begins a fresh
// press.
void QCoreLayer::releaseButton() {
    playIfPresent("up");
    pressed = false;
    lastButtonEvent = ControlEvent::TouchCancel;
}

void QCoreLayer::playIfPresent(const std::string& timeline) {
    if (animManager && animManager->has(timeline))
        animManager->play(timeline);
}

void QCoreLayer::OnClickButton(Node* sender, ControlEvent event) {
    const Ref<Node> alive[] = {this, sender};
    // Each callback is copied before its call, so it may replace or clear the member it came from
    // while it runs. `alive` keeps the layer and the sender valid for the callbacks that follow.
    if (const auto callback = onButtonEvent)
        callback(this, sender, event);
    if (const auto callback = onButtonSender)
        callback(sender, event);
    if (const auto callback = onButtonTag)
        callback(sender->tag());
}

void QCoreLayer::clickBtnSechel(float /*delay*/) {
    const Ref<QCoreLayer> alive = this;
    // Passes the layer's own tag, not that of the control inside it which was touched.
    if (const auto callback = onClick)
        callback(this, tag());
}

bool QCoreLayer::bindMember(const std::string& name, Node& node) {
    if (name.empty() || &node == this)
        return false;
    // When two nodes share a name, the one bound last is found.
    memberNodes[name] = &node;
    return true;
}

ControlHandler QCoreLayer::findSelector(const std::string& name) {
    return selectorFrom<QCoreLayer>(name, {
                                              {"OnClickCCBButton", &QCoreLayer::OnClickCCBButton},
                                              {"OnClickButton", &QCoreLayer::OnClickButton},
                                          });
}

void QCoreLayer::setAttachment(Object* attachment) {
    Layer::setAttachment(attachment);
    // Timelines run only while their root is on stage, so the listener need not be taken off in between.
    animManager = dynamic_cast<Timelines*>(attachment);
    if (animManager)
        animManager->setListener(this);
}

Ref<QCoreLayer> loadLayerFromCCB(const std::string& file, LayoutClient* owner) {
    const Ref<Node> root = loadFromCCB(file, owner);
    Ref<QCoreLayer> layer = root.as<QCoreLayer>();
    // Only a root of the wrong type is logged here; a layout that gave no root just returns null.
    if (root && !layer)
        logError("%s: the root is a %s, not a QCoreLayer", file.c_str(), root->className().c_str());
    return layer;
}

Ref<Scene> createQcoreLayerSceneFromCCb(const std::string& file, const json11::Json& argument) {
    const Ref<QCoreLayer> layer = loadLayerFromCCB(file);
    if (!layer)
        return nullptr;
    // Must come before `onLayerDidLoad`, so that the layer can read its parameters there.
    layer->params = argument;
    layer->onLayerDidLoad();
    return make<Scene>(layer.get());
}

bool goToScene(const std::string& file, const json11::Json& argument) {
    const Ref<Scene> scene = createQcoreLayerSceneFromCCb(file, argument);
    // If loading fails, the current scene stays and the caller gets false.
    if (scene)
        director().replaceScene(scene);
    return scene != nullptr;
}
