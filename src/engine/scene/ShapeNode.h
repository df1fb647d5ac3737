#pragma once

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// A node that shows the lines and filled shapes added to it, in its own space, until it is cleared.
class ShapeNode : public Node {
public:
    explicit ShapeNode(float lineWidth = 2) : _lineWidth(lineWidth) {}

    void addLine(Vec2 from, Vec2 to, ColorF color) { addLine(from, to, _lineWidth, color); }
    void addLine(Vec2 from, Vec2 to, float width, ColorF color);
    /// A closed line through the points.
    void addOutline(std::span<const Vec2> points, ColorF color);
    void addRectOutline(Vec2 corner, Vec2 oppositeCorner, ColorF color);
    void fillRect(Vec2 corner, Vec2 oppositeCorner, ColorF color);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Vec2> points, ColorF color);
    void fillCircle(Vec2 center, float radius, ColorF color);

    void clear() { _triangles.clear(); }
    bool isEmpty() const { return _triangles.empty(); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    float _lineWidth;
    std::vector<Vertex> _triangles;
};

} // namespace engine
