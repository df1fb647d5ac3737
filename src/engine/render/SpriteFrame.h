#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

struct Quad;

/// Where a picture lies in a texture, and what was trimmed from around it. All in pixels.
struct FrameGeometry {
    /// From the texture's top left; the size is that of the upright picture, also when it is stored rotated.
    Rect rect{};
    /// Stored turned a quarter clockwise.
    bool rotated = false;
    /// From the centre of the untrimmed picture to the centre of `rect`, y upward.
    Vec2 offset{};
    Size untrimmedSize{};
    /// What a sprite of the frame multiplies its colour by: a sheet may keep its shapes in white, each with its colour.
    Color tint = kWhite;
};

/// A named picture inside a texture. It never changes.
class SpriteFrame : public Object {
public:
    /// The whole texture, under the texture's name. The texture must not be null in any of these.
    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, Rect rect);
    SpriteFrame(Texture* texture, FrameGeometry geometry, std::string name);

    const std::string& name() const { return _name; }
    Texture* texture() const { return _texture; }
    const FrameGeometry& geometry() const { return _geometry; }
    Rect rect() const { return _geometry.rect; }
    bool isRotated() const { return _geometry.rotated; }
    Vec2 offset() const { return _geometry.offset; }
    Size untrimmedSize() const { return _geometry.untrimmedSize; }

    /// The part of the untrimmed picture that has pixels, from its bottom left.
    Rect trimmedBounds() const;
    /// The texture coordinates of a point of the untrimmed picture, from its bottom left.
    Vec2 uvAt(Vec2 point) const;
    /// Sets the quad's positions and texture coordinates to show `part` of the untrimmed picture in place.
    void fillQuad(Quad& quad, Rect part) const;

private:
    Ref<Texture> _texture;
    FrameGeometry _geometry;
    std::string _name;
};

} // namespace engine
