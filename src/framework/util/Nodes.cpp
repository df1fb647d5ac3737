/*
 * Helpers for scene nodes: they convert points between a node, its parent and the world, move
 * nodes within the tree, and start actions and timers. Most expect a valid node; only the centring
 * functions and `runActionNew` accept null.
 */
#include "framework/util/Nodes.h"

#include "engine/action/Action.h"
#include "engine/scene/ShapeNode.h"

using namespace engine;

Rect boundingBox(const Node* node, bool toWorld) {
    Rect box = node->boxInParent();
    if (toWorld)
        box.origin = node->toWorld({0, 0});
    return box;
}

// The fractions count from the box's origin: for a box at (10, 20) of 100 by 50, {0.5, 1} gives
// (60, 70).
Vec2 posAtNode(const Node* node, Vec2 fractions, bool toWorld) {
    const Rect box = boundingBox(node, toWorld);
    return box.origin + Vec2{box.size.width * fractions.x, box.size.height * fractions.y};
}

std::vector<Vec2> vertsFromRect(Rect rect) {
    return {rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
}

// Each corner is converted by itself, so a rotated node gives its true outline.
std::vector<Vec2> contentVerts(const Node* node) {
    std::vector<Vec2> corners = vertsFromRect(node->bounds());
    for (Vec2& corner : corners)
        corner = node->toWorld(corner);
    return corners;
}

// The result is not clamped: a point outside the node gives fractions below 0 or above 1. A side
// of length 0 gives 0.
Vec2 worldPos2NodeAnchor(const Node* node, Vec2 worldPoint) {
    const auto share = [](float part, float whole) { return whole != 0 ? part / whole : 0; };
    const Vec2 local = node->toLocal(worldPoint);
    return {share(local.x, node->size().width), share(local.y, node->size().height)};
}

// A position is in the parent's space, so the parent converts it; a root's position is taken as it
// is.
Vec2 nodePos2WorldPos(const Node* node) {
    return node->parent() ? node->parent()->toWorld(node->position()) : node->position();
}

void adjustNodeAnchor(Node* node, Vec2 anchor) {
    const Vec2 change = anchor - node->anchor();
    node->setAnchor(anchor);
    const Size box = node->boxInParent().size;
    // Offsets the shift that the new anchor causes. For an unrotated node of 100 by 40, going from
    // (0, 0) to (0.5, 0.5) moves the position by (50, 20).
    node->setPosition(node->position() + Vec2{change.x * box.width, change.y * box.height});
}

void addNode2Center(Node* parent, Node* child, int zOrder) {
    if (!parent || !child)
        return;
    child->setPosition(parent->size().center());
    parent->addChild(child, zOrder);
}

void adjustNode2Center(Node* node) {
    if (node && node->parent())
        node->setPosition(node->parent()->size().center());
}

// The node's own visibility does not count, and a node without a parent gives false.
bool hasHiddenParents(const Node* node) {
    return node->parent() && !node->parent()->isShown();
}

void changeParentNode(Node* node, Node* newParent) {
    // Keeps the node alive between the two parents, when neither may hold it. Its position is not
    // converted to the new parent's space.
    const Ref<Node> alive = node;
    node->removeFromParent(Cleanup::No);
    newParent->addChild(node);
}

// The node must have a parent. Only the position is carried over, and `node` may be destroyed by
// the last line.
void replaceNode(Node* node, Node* replacement) {
    replacement->setPosition(node->position());
    node->parent()->addChild(replacement);
    node->removeFromParent();
}

void debugDrawLayer(Node* node, ColorF color) {
    constexpr int kOutlineTag = -887;
    constexpr float kLineWidth = 2;
    constexpr float kDotRadius = 2;

    node->setFadesChildren(true);
    // Removes the outline of an earlier call, so repeated calls do not pile up.
    node->removeChildTagged(kOutlineTag);
    const Size size = node->size();
    const auto outline = make<ShapeNode>(kLineWidth);
    outline->addRectOutline({0, 0}, size.toVec2(), color);
    outline->fillCircle({node->anchor().x * size.width, node->anchor().y * size.height}, kDotRadius, color);
    node->addChild(outline, 0, kOutlineTag);
}

void runActionNew(Node* node, Action* action) {
    if (!node)
        return;
    // Stopping the actions could otherwise free `action`, if it is one of those running on the
    // node.
    const Ref<Action> alive = action;
    node->stopActions();
    node->run(action);
}

void scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // The scheduler itself is the timer's owner, so no node's removal cancels it; the callback
    // must not rely on a node that may be gone.
    scheduler().once(&scheduler(), key, delay, std::move(callback));
}
