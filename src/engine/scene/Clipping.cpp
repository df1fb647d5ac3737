/*
 * Limits where a node's children appear by passing Node's own drawing to the renderer as a
 * callback inside a clip. A stencil is no child, so entering and leaving the stage are passed on
 * to it here.
 */
#include "engine/scene/Clipping.h"

#include "engine/render/Renderer.h"

namespace engine {

void RectClip::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    if (_clipping)
        renderer.clipToRect(region(), toWorld, [&] { Node::drawWithChildren(renderer, toWorld); });
    else
        Node::drawWithChildren(renderer, toWorld);
}

void StencilClip::setStencil(Node* stencil) {
    // The old stencil must leave the stage first, since the assignment below may release its last
    // reference.
    if (_stencil)
        setOnStage(*_stencil, false);
    _stencil = stencil;
    if (_stencil)
        setOnStage(*_stencil, isOnStage());
}

void StencilClip::onEnterStage() {
    if (_stencil)
        setOnStage(*_stencil, true);
}

void StencilClip::onLeaveStage() {
    if (_stencil)
        setOnStage(*_stencil, false);
}

void StencilClip::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const auto drawStencil = [&] {
        if (_stencil)
            _stencil->drawTree(renderer, toWorld);
    };
    renderer.clipToStencil(drawStencil, _alphaThreshold, _inverted, [&] { Node::drawWithChildren(renderer, toWorld); });
}

} // namespace engine
