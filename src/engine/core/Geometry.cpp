/*
 * Computes with the edges of rectangles and the six numbers of transforms; `between` turns edges
 * back into the corner and size that `Rect` stores.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {
namespace {

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

} // namespace

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart would otherwise give a negative size. Those that only touch pass,
    // and share a part whose width or height is 0.
    if (!intersects(other))
        return {};
    return between(std::max(minX(), other.minX()), std::max(minY(), other.minY()), std::min(maxX(), other.maxX()),
                   std::min(maxY(), other.maxY()));
}

Rect Rect::united(const Rect& other) const {
    return between(std::min(minX(), other.minX()), std::min(minY(), other.minY()), std::max(maxX(), other.maxX()),
                   std::max(maxY(), other.maxY()));
}

Affine Affine::rotation(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
    // A rotation can make any corner the outermost, so all four count: the unit square turned by
    // 90 degrees spans x from -1 to 0.
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2(rect.maxX(), rect.minY()));
    const Vec2 r = apply(Vec2(rect.minX(), rect.maxY()));
    const Vec2 s = apply(Vec2(rect.maxX(), rect.maxY()));
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return between(left, bottom, right, top);
}

Affine Affine::inverted() const {
    constexpr float kFarAway = 1e8f;
    const float scale = 1 / (a * d - b * c);
    // `scaling(2, 4)` has the determinant 8, so its inverse scales by 4/8 and 2/8. With
    // `scaling(0, 4)` the division gives infinity, and multiplying that by 0 below would fill the
    // result with NaN.
    if (!std::isfinite(scale))
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}

} // namespace engine
