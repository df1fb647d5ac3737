#pragma once

#include "engine/input/Touch.h"
#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its corner, that can take touches through its four hooks.
class Layer : public Node {
public:
    Layer();

    /// Off by default.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    /// Whether a claimed touch is kept from the nodes below. On by default.
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return _swallowsTouches; }

    /// Returns whether the layer claims the touch; only then do the other hooks hear of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

private:
    InputListener* _touchListener = nullptr;
    bool _swallowsTouches = true;
};

/// A layer filled with its colour and opacity.
class ColorLayer : public Layer {
public:
    /// Transparent black.
    ColorLayer();
    /// The colour's alpha becomes the opacity.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Blend _blend = Blend::normal();
};

} // namespace engine
