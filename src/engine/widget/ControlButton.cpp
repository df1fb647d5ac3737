/*
 * Turns one finger's touches into control events and lays out a background and a title for the
 * button's current state. press(), drag() and release() track the finger and the highlight, and
 * send() passes events to the handlers. Changes of image, title, size, enabled state or highlight
 * end in refresh(), which picks the frame from state() and works out the size anew. While
 * highlighted, the button is scaled in drawing alone.
 */
#include "engine/widget/ControlButton.h"

#include "engine/input/Input.h"
#include "engine/scene/NinePatch.h"
#include "engine/text/TextLabel.h"

namespace engine {
namespace {

constexpr int kBackgroundZ = -2;
constexpr int kTitleZ = -1;
constexpr Color kDisabledTint = Color::hex(0x999999);
/// The share of the button's width and height that its title may take.
constexpr Vec2 kTitleRoom{0.86f, 0.95f};

} // namespace

ControlButton::ControlButton() : _background(make<NinePatch>()) {
    setAnchor({0.5f, 0.5f});
    setFadesChildren(true);
    setTintsChildren(true);
    _background->setAnchor({});
    addChild(_background, kBackgroundZ);

    _listener = listenToTouches({
        .began = [this](const Touch& touch) { return press(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended =
            [this](const Touch& touch) {
                release(containsWorldPoint(touch.position) ? ControlEvent::TouchUpInside
                                                           : ControlEvent::TouchUpOutside);
            },
        .cancelled = [this](const Touch&) { release(ControlEvent::TouchCancel); },
        .swallows = true,
    });
}

void ControlButton::addHandler(ControlEvent events, ControlHandler handler) {
    if (handler)
        _handlers.emplace_back(events, std::move(handler));
}

void ControlButton::send(ControlEvent event) {
    // A handler may drop the last reference to the button or add more handlers. The extra
    // reference and the copied list keep both valid until the loop ends; a handler added meanwhile
    // is first called for the next event.
    const Ref<Node> keepAlive(this);
    for (const auto& [events, handler] : std::vector(_handlers))
        if (includes(events, event))
            handler(this, event);
}

void ControlButton::setEnabled(bool enabled) {
    _enabled = enabled;
    refresh();
}

ControlState ControlButton::state() const {
    return !_enabled ? ControlState::Disabled : _highlighted ? ControlState::Highlighted : ControlState::Normal;
}

void ControlButton::setSwallowsTouches(bool swallows) {
    _listener->setSwallows(swallows);
}

void ControlButton::setImage(ControlState state, SpriteFrame* frame) {
    _images[state] = frame;
    refresh();
}

SpriteFrame* ControlButton::image(ControlState state) const {
    const auto found = _images.find(state);
    return found == _images.end() ? nullptr : found->second.get();
}

void ControlButton::setInsets(const Insets& insets) {
    _background->setInsets(insets);
}

void ControlButton::setTitle(std::string title) {
    if (!_title)
        setTitleLabel(make<TextLabel>());
    _title->setText(std::move(title));
    refresh();
}

std::string ControlButton::title() const {
    return _title ? _title->text() : std::string();
}

void ControlButton::setTitleLabel(Label* label, Vec2 offset) {
    // The local reference keeps the old label valid while it is detached. Passing the label
    // already in use detaches it and adds it again with the new offset.
    const Ref<Label> replaced = std::exchange(_title, label);
    if (replaced)
        replaced->removeFromParent();
    _titleOffset = offset;
    if (_title) {
        _title->setAlign(TextAlign::Center);
        _title->setVerticalAlign(VerticalAlign::Center);
        _title->setShrinksToFit(true);
        addChild(_title, kTitleZ);
    }
    refresh();
}

void ControlButton::setSize(Size size) {
    _fixedSize = size;
    refresh();
}

const std::string* ControlButton::shownText() const {
    return _title ? &_title->text() : nullptr;
}

std::string ControlButton::shownImage() const {
    return _background->shownImage();
}

void ControlButton::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const float zoom = state() == ControlState::Highlighted ? _pressZoom : 1;
    // Keeps the centre still: at a width of 100 and a zoom of 0.94 the shift is 50 * 0.06 = 3, so
    // the button spans 3 to 97.
    const Vec2 shift = size().center() * (1 - zoom);
    Node::drawWithChildren(renderer, toWorld * Affine{zoom, 0, 0, zoom, shift.x, shift.y});
}

void ControlButton::onLeaveStage() {
    // The press ends without an event; a release that still arrives finds no finger and is
    // ignored.
    _finger.reset();
    setHighlighted(false);
}

bool ControlButton::press(const Touch& touch) {
    const bool heldByAnother = _finger && *_finger != touch.finger;
    if (heldByAnother || !_enabled || !isShown() || !containsWorldPoint(touch.position))
        return false;
    _finger = touch.finger;
    setHighlighted(true);
    send(ControlEvent::TouchDown);
    return true;
}

void ControlButton::drag(const Touch& touch) {
    if (!_finger || !_enabled)
        return;
    const bool wasInside = _highlighted;
    setHighlighted(containsWorldPoint(touch.position));
    if (_highlighted)
        send(wasInside ? ControlEvent::DragInside : ControlEvent::DragEnter);
    else
        send(wasInside ? ControlEvent::DragExit : ControlEvent::DragOutside);
}

void ControlButton::release(ControlEvent event) {
    // The finger is cleared before any handler runs, so a second release for the same press sends
    // nothing.
    if (!std::exchange(_finger, std::nullopt))
        return;
    setHighlighted(false);
    // A button that was switched off or hidden under the finger must not act.
    send(_enabled && isShown() ? event : ControlEvent::TouchCancel);
}

void ControlButton::setHighlighted(bool highlighted) {
    if (std::exchange(_highlighted, highlighted) != highlighted)
        refresh();
}

void ControlButton::refresh() {
    SpriteFrame* normal = image(ControlState::Normal);
    SpriteFrame* own = image(state());
    _background->setFrame(own ? own : normal);
    _background->setColor(!_enabled && !own ? kDisabledTint : kWhite);

    const bool sizedByTitle = !_fixedSize && !normal && _title;
    // A button sized by its title gives the title an empty box and then takes the label's size.
    // Otherwise the title gets a share: an extent of 200 by 100 leaves it 172 by 95.
    const Size extent = sizedByTitle ? Size() : _fixedSize.value_or(normal ? normal->untrimmedSize() : Size());
    if (const Size room(extent.width * kTitleRoom.x, extent.height * kTitleRoom.y); _title && _title->box() != room)
        _title->setBox(room);

    // The base method is named outright because the override would record a fixed size and call
    // refresh() again, without end. The background and the title below read the size set here.
    Node::setSize(sizedByTitle ? _title->size() : extent);
    _background->setSize(size());
    if (_title)
        _title->setPosition(size().center() + _titleOffset);
}

} // namespace engine
