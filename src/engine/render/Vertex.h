#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>

namespace engine {

/// A corner of a triangle, as the shaders receive it.
struct Vertex {
    Vec2 position{};
    /// Premultiplied.
    Color color{255, 255, 255, 255};
    /// Texture coordinates; v grows downward.
    Vec2 uv{};
    /// Free for a shader's own use.
    std::array<float, 4> extra{};
};

struct Quad {
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    void setRect(Rect rect);
    /// The upright rectangle from `uvTopLeft` to `uvBottomRight` of the texture.
    void setUv(Vec2 uvTopLeft, Vec2 uvBottomRight);
    void setColor(Color premultipliedColor);
};

/// The colour with its channels multiplied by its alpha.
Color premultiplied(Color color);
/// The channel-wise product, alpha included.
Color modulated(Color first, Color second);

} // namespace engine
