/*
 * Places a trimmed picture within its untrimmed bounds and converts points there, y upward, into
 * texture coordinates, y downward.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Vertex.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture) : SpriteFrame(texture, Rect{Vec2{}, texture->size()}) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect)
    : SpriteFrame(texture, {.rect = rect, .untrimmedSize = rect.size}, texture->name()) {}

SpriteFrame::SpriteFrame(Texture* texture, FrameGeometry geometry, std::string name)
    : _texture(texture), _geometry(geometry), _name(std::move(name)) {}

Rect SpriteFrame::trimmedBounds() const {
    // An untrimmed 100 by 100 with a 40 by 20 rect and offset (10, 0) gives the origin (40, 40).
    return {untrimmedSize().center() + offset() - rect().size.center(), rect().size};
}

Vec2 SpriteFrame::uvAt(Vec2 point) const {
    const Vec2 inside = point - trimmedBounds().origin;
    // For a 32 by 48 picture, the bottom left is stored at (0, 48) when upright and at (0, 0) when
    // rotated.
    const Vec2 stored = isRotated() ? Vec2{inside.y, inside.x} : Vec2{inside.x, rect().size.height - inside.y};
    const Vec2 pixel = rect().origin + stored;
    return {pixel.x / _texture->size().width, pixel.y / _texture->size().height};
}

void SpriteFrame::fillQuad(Quad& quad, Rect part) const {
    quad.setRect(part);
    for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        corner->uv = uvAt(corner->position);
}

} // namespace engine
