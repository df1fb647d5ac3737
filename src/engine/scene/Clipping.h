#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Shows its children only inside a rectangle of its own space, under any transform.
class RectClip : public Node {
public:
    RectClip() = default;
    explicit RectClip(Rect region) : _region(region) {}

    /// The node's bounds until it is set.
    Rect region() const { return _region.value_or(bounds()); }
    void setRegion(Rect region) { _region = region; }
    bool isClipping() const { return _clipping; }
    void setClipping(bool clipping) { _clipping = clipping; }

protected:
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;

private:
    std::optional<Rect> _region;
    bool _clipping = true;
};

/// Shows its children only where its stencil draws or, inverted, only where it does not. These nodes nest.
/// The stencil is placed like a child, but is not one and is never seen.
class StencilClip : public Node {
public:
    explicit StencilClip(Node* stencil = nullptr) : _stencil(stencil) {}

    Node* stencil() const { return _stencil; }
    void setStencil(Node* stencil);
    bool isInverted() const { return _inverted; }
    void setInverted(bool inverted) { _inverted = inverted; }
    /// Only the stencil's pixels with more alpha than this (0 to 1) count. At 1, the default, all of them count.
    float alphaThreshold() const { return _alphaThreshold; }
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

protected:
    void onEnterStage() override;
    void onLeaveStage() override;
    void drawWithChildren(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 1;
};

} // namespace engine
