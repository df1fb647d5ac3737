/*
 * Draws the visible share of a sprite's frame as convex polygons, each split into a fan of
 * triangles with texture coordinates looked up per point. The size, colour and opacity are copied
 * from the sprite at construction, while its frame, shader state and blending are read at each
 * draw. The shape is worked out anew in `draw`, so the setters only store values.
 */
#include "engine/scene/ProgressNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

using Polygon = std::vector<Vec2>;

// Counterclockwise from the origin, with y pointing up.
Polygon cornersOf(Rect rect) {
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

/// The part of a convex polygon on the left of the line through `point` along `direction`.
Polygon keepLeftOf(const Polygon& polygon, Vec2 point, Vec2 direction) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // A positive cross product means left of the line; points on the line are kept.
        const float fromSide = direction.cross(from - point);
        const float toSide = direction.cross(to - point);
        if (fromSide >= 0)
            kept.push_back(from);
        // Only a true crossing adds a point, so a corner on the line is not doubled. Sides of 3
        // and -1 put the cut at 3 / 4 of the edge.
        if (fromSide * toSide < 0)
            kept.push_back(lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// A sector is convex only up to half a turn, so each half of the picture is cut on its own.
std::vector<Polygon> sector(Rect picture, Vec2 hub, float share) {
    constexpr Vec2 kUp{0, 1};
    // Points along the sector's moving edge: a share of 0.25 gives (1, 0), three o'clock. Keeping
    // what lies left of it in the right half leaves the upper right quarter.
    const Vec2 hand{std::sin(share * 2 * kPi), std::cos(share * 2 * kPi)};
    const Polygon rightHalf = keepLeftOf(cornersOf(picture), hub, -kUp);
    if (share <= 0.5f)
        return {keepLeftOf(rightHalf, hub, hand)};
    return {rightHalf, keepLeftOf(keepLeftOf(cornersOf(picture), hub, kUp), hub, hand)};
}

Rect bar(Size whole, Vec2 origin, Vec2 axes, float share) {
    // An axis of 0 keeps its full length. Width 200, axis 1 and share 0.25 show 50; with origin
    // 0.5 they start at (200 - 50) * 0.5 = 75.
    const Size shown{whole.width * (1 - axes.x * (1 - share)), whole.height * (1 - axes.y * (1 - share))};
    return {{(whole.width - shown.width) * origin.x, (whole.height - shown.height) * origin.y}, shown};
}

} // namespace

ProgressNode::ProgressNode(Sprite* sprite, Kind kind) : _sprite(sprite), _kind(kind) {
    setAnchor({0.5f, 0.5f});
    if (!sprite)
        return;
    Node::setSize(sprite->size());
    setColor(sprite->color());
    setOpacity(sprite->opacity());
}

void ProgressNode::setPercent(float percent) {
    // A percentage that is not a number fails the comparison and becomes 0 too.
    _percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

std::string ProgressNode::shownImage() const {
    return _sprite ? _sprite->shownImage() : std::string();
}

void ProgressNode::draw(Renderer& renderer, const Affine& toWorld) {
    const SpriteFrame* frame = _sprite ? _sprite->frame() : nullptr;
    if (!frame || _percent == 0)
        return;
    // The hub and the bar are measured on the untrimmed size, so trimming the frame's empty edges
    // does not shift them.
    const Size whole = frame->untrimmedSize();
    const Rect picture = frame->trimmedBounds();
    const float share = _percent / 100;
    const auto polygons =
        _kind == Kind::Radial
            ? sector(picture, {whole.width * _origin.x, whole.height * _origin.y}, share)
            : std::vector<Polygon>{cornersOf(bar(whole, _origin, _barAxes, share).intersection(picture))};

    const Color color = premultiplied(shownColor());
    std::vector<Vertex> triangles;
    for (const Polygon& polygon : polygons) {
        // A polygon cut down to fewer than three points adds no triangles.
        for (std::size_t i = 2; i < polygon.size(); ++i) {
            for (const Vec2 point : {polygon[0], polygon[i - 1], polygon[i]})
                triangles.push_back({point, color, frame->uvAt(point)});
        }
    }
    renderer.drawTriangles(triangles, {frame->texture(), _sprite->shaderState(), _sprite->blend()}, toWorld);
}

} // namespace engine
