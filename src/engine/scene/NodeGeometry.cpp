/*
 * Places nodes: each setter stores one input of the transform and marks the cached matrix stale.
 * `transformToParent` rebuilds that matrix when it is next asked for, so several setters in a row
 * cost one computation. World matrices are multiplied up the parent chain on every call and not
 * cached, so moving a parent needs no notice to its descendants.
 */
#include "engine/scene/Node.h"

namespace engine {

void Node::setPosition(Vec2 position) {
    _position = position;
    _transformValid = false;
}

void Node::setSize(Size size) {
    _size = size;
    _transformValid = false;
}

void Node::setAnchor(Vec2 anchor) {
    _anchor = anchor;
    _transformValid = false;
}

void Node::setPlacedByCorner(bool byCorner) {
    _placedByCorner = byCorner;
    _transformValid = false;
}

void Node::setScale(float x, float y) {
    _scale = {x, y};
    _transformValid = false;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformValid = false;
}

void Node::setSkew(Vec2 degrees) {
    _skew = degrees;
    _transformValid = false;
}

Affine Node::computeTransform() const {
    // The right-hand matrix acts first, so a point is skewed, then scaled, then rotated.
    Affine transform = Affine::scaling(_scale.x, _scale.y);
    if (_skew != Vec2{})
        transform = transform * Affine{1, std::tan(toRadians(_skew.y)), std::tan(toRadians(_skew.x)), 1, 0, 0};
    if (_rotation != 0)
        transform = Affine::rotation(-toRadians(_rotation)) * transform;

    const Vec2 pivot{_anchor.x * _size.width, _anchor.y * _size.height};
    // Must run while the matrix has no translation yet. With size 100x50, anchor (0.5, 0.5), scale
    // 2 and position (200, 100), the pivot (50, 25) maps to (100, 50), so the origin becomes (100,
    // 50) and the pivot lands on the position.
    const Vec2 origin = (_placedByCorner ? _position + pivot : _position) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

const Affine& Node::transformToParent() const {
    if (!_transformValid) {
        _transform = computeTransform();
        _transformValid = true;
    }
    return _transform;
}

Affine Node::transformToWorld() const {
    return _parent ? _parent->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 localPoint) const {
    return transformToWorld().apply(localPoint);
}

Vec2 Node::toLocal(Vec2 worldPoint) const {
    return transformToWorld().inverted().apply(worldPoint);
}

Rect Node::bounds() const {
    return {Vec2{}, size()};
}

Rect Node::boxInParent() const {
    return transformToParent().apply(bounds());
}

Rect Node::boxInWorld() const {
    return transformToWorld().apply(bounds());
}

bool Node::containsWorldPoint(Vec2 worldPoint) const {
    // Tested in local space, so a rotated node is hit only inside its own rectangle.
    return bounds().contains(toLocal(worldPoint));
}

} // namespace engine
