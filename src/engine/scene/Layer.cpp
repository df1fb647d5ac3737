/*
 * Gives a layer the window's size, ties one touch listener to its four hooks, and fills a colour
 * layer with a single quad. The listener pointer is also the enabled flag, so it is set and
 * cleared together with the listening.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <utility>

namespace engine {

Layer::Layer() {
    Node::setSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled())
        return;
    if (!enabled) {
        // The pointer is cleared before the removal, so touch already counts as disabled while
        // remove runs.
        std::exchange(_touchListener, nullptr)->remove();
        return;
    }
    _touchListener = listenToTouches({
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
        .swallows = _swallowsTouches,
    });
}

void Layer::setSwallowsTouches(bool swallows) {
    // Kept even without a listener, for setTouchEnabled to pass to the next one.
    _swallowsTouches = swallows;
    if (_touchListener)
        _touchListener->setSwallows(swallows);
}

ColorLayer::ColorLayer() : ColorLayer(kTransparent) {}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    // setColor discards the alpha, so it has to be carried over separately.
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color) {
    Node::setSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    Quad quad;
    quad.setRect(bounds());
    quad.setColor(premultiplied(shownColor()));
    renderer.drawQuad(quad, {.blend = _blend}, toWorld);
}

} // namespace engine
