/*
 * Paints the children into a texture of the viewport's rounded pixel size, then draws that texture
 * as one quad over the window, and repaints only when the transform to its pixels differs.
 */
#include "engine/scene/Backdrop.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"

namespace engine {

void Backdrop::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const Size points = director().windowSize();
    const Size viewport = director().viewport().size;
    const Size pixels{std::round(viewport.width), std::round(viewport.height)};
    // With a 640-point window in a 1280-pixel viewport the horizontal factor is 2. A change inside
    // a child does not alter this value.
    const Affine toPixels = Affine::scaling(pixels.width / points.width, pixels.height / points.height) * toWorld;
    if (!_picture || toPixels != _toPixels) {
        const auto canvas = make<RenderTexture>(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        canvas->begin(ColorF::from(kBlack));
        Layer::drawWithChildren(renderer, toPixels);
        canvas->end();
        _picture = canvas->texture();
        _toPixels = toPixels;
    }

    Quad quad;
    quad.setRect({Vec2{}, points});
    quad.setUv({0, 1}, {1, 0});
    quad.setColor(kWhite);
    renderer.drawQuad(quad, {.texture = _picture, .blend = Blend::off()}, {});
}

} // namespace engine
