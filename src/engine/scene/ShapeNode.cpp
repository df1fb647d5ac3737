/*
 * Turns shapes into coloured triangles that stay in `_triangles` until cleared. Lines, outlines,
 * rectangles and circles all end in `fillPolygon`, which premultiplies the colour once and stores
 * a fan. `draw` applies the node's own colour on top.
 */
#include "engine/scene/ShapeNode.h"

#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Steps of 7.5 degrees; a circle becomes 46 triangles.
constexpr std::size_t kCircleSegments = 48;

std::array<Vec2, 4> cornersOf(Vec2 corner, Vec2 opposite) {
    return {corner, {opposite.x, corner.y}, opposite, {corner.x, opposite.y}};
}

} // namespace

void ShapeNode::addLine(Vec2 from, Vec2 to, float width, ColorF color) {
    // Square caps, so that lines which meet at a corner leave no notch.
    const Vec2 along = (to - from).normalized() * (width / 2);
    // A line from (0, 0) to (10, 0) of width 2 has along (1, 0) and across (0, 1), so it fills
    // (-1, -1) to (11, 1).
    const Vec2 across{-along.y, along.x};
    fillPolygon(std::array{from - along - across, to + along - across, to + along + across, from - along + across},
                color);
}

void ShapeNode::addOutline(std::span<const Vec2> points, ColorF color) {
    for (std::size_t i = 0; i < points.size(); ++i)
        addLine(points[i], points[(i + 1) % points.size()], color);
}

void ShapeNode::addRectOutline(Vec2 corner, Vec2 oppositeCorner, ColorF color) {
    addOutline(cornersOf(corner, oppositeCorner), color);
}

void ShapeNode::fillRect(Vec2 corner, Vec2 oppositeCorner, ColorF color) {
    fillPolygon(cornersOf(corner, oppositeCorner), color);
}

void ShapeNode::fillPolygon(std::span<const Vec2> points, ColorF color) {
    const Color fill = premultiplied(color.toBytes());
    // Four points give two triangles, or six vertices; fewer than three points add nothing.
    for (std::size_t i = 2; i < points.size(); ++i) {
        for (const Vec2 point : {points[0], points[i - 1], points[i]})
            _triangles.push_back({point, fill});
    }
}

void ShapeNode::fillCircle(Vec2 center, float radius, ColorF color) {
    std::array<Vec2, kCircleSegments> rim;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        rim[i] = center + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    fillPolygon(rim, color);
}

void ShapeNode::draw(Renderer& renderer, const Affine& toWorld) {
    if (shownColor() == kWhite) {
        renderer.drawTriangles(_triangles, {}, toWorld);
        return;
    }
    const Color tint = premultiplied(shownColor());
    // Tinting a copy keeps the stored colours as given; tinting in place would multiply the tint
    // in again at each draw.
    std::vector<Vertex> tinted = _triangles;
    for (Vertex& vertex : tinted)
        vertex.color = modulated(vertex.color, tint);
    renderer.drawTriangles(tinted, {}, toWorld);
}

} // namespace engine
