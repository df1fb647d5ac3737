/*
 * Lets nodes be drawn into a texture between `begin` and `end`, then shows, reads or saves it.
 * `_open` records whether the surface is begun: a second plain `begin` or `end` does nothing, and
 * the destructor closes a surface left open. Without a graphics context there is no framebuffer,
 * so the canvas never opens.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/file/Files.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

RenderTexture::RenderTexture(int width, int height, bool withStencil)
    : _texture(make<Texture>(std::clamp(width, 1, Image::kMaxSide), std::clamp(height, 1, Image::kMaxSide))) {
    Node::setSize(_texture->size());
    setAnchor({0.5f, 0.5f});
    if (!hasGraphicsContext())
        return;
    _framebuffer = std::make_unique<Framebuffer>(_texture, withStencil);
    // Makes the canvas transparent from the start, even if nothing is ever drawn into it.
    begin({0, 0, 0, 0});
    end();
}

RenderTexture::~RenderTexture() {
    end();
}

void RenderTexture::begin() {
    if (_open || !_framebuffer)
        return;
    _open = true;
    renderer().beginSurface({_framebuffer->handle(), {Vec2{}, _texture->size()}, _texture->size()});
}

void RenderTexture::begin(ColorF clearColor) {
    begin();
    if (_open)
        renderer().clear(clearColor);
}

void RenderTexture::drawNode(Node* node) {
    if (_open && node)
        node->drawTree(renderer(), {});
}

void RenderTexture::end() {
    if (_open)
        renderer().endSurface();
    _open = false;
}

Image RenderTexture::image() {
    // Drawing the renderer still holds back must reach the framebuffer before it is read.
    renderer().flush();
    return _framebuffer ? _framebuffer->read() : Image(_texture->width(), _texture->height());
}

bool RenderTexture::save(const std::string& file) {
    return image().save(file.starts_with('/') ? file : files().writablePath() + file);
}

void RenderTexture::draw(Renderer& renderer, const Affine& toWorld) {
    Quad quad;
    quad.setRect(bounds());
    // Flipped vertically, because the texture's first row is the canvas's bottom row.
    quad.setUv({0, 1}, {1, 0});
    quad.setColor(premultiplied(shownColor()));
    renderer.drawQuad(quad, {.texture = _texture}, toWorld);
}

} // namespace engine
