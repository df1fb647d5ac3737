/*
 * Keeps the tree of nodes, their drawing order and their shown colours. A parent owns its children
 * by reference and a child points back without owning, so a change to the list must also set or
 * clear that pointer. Sorting waits until children is called, while colours are pushed down the
 * tree as soon as they change. Drawing enters each node through drawTree, which combines the
 * transforms, and recurses through drawWithChildren, which subclasses may wrap.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/input/Input.h"
#include "engine/render/Vertex.h"

#include <algorithm>

namespace engine {

namespace {

// One count serves all nodes. Only the order of two numbers matters, to settle ties between
// siblings of equal z-order.
unsigned long nextArrival() {
    static unsigned long count = 0;
    return ++count;
}

} // namespace

Node::Node() = default;

Node::~Node() {
    scheduler().cancelAll(this);
    // Listeners and children may be held elsewhere and outlive the node, so their pointers back to
    // it are cleared.
    for (const auto& listener : _listeners) {
        listener->_registered = false;
        listener->_node = nullptr;
    }
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->_zOrder, child->_tag);
}

void Node::addChild(Node* child, int zOrder) {
    if (child)
        addChild(child, zOrder, child->_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child)
        return;
    // Leaving the old parent drops its reference, perhaps the last one; this one carries the child
    // over.
    const Ref<Node> held = child;
    child->removeFromParent(Cleanup::No);
    child->_zOrder = zOrder;
    child->_tag = tag;
    adoptChild(child);
}

void Node::adoptChild(Node* child) {
    // Otherwise appending keeps the order, because the newcomer gets the highest arrival number
    // and so belongs last among equals.
    if (!_children.empty() && _children.back()->_zOrder > child->_zOrder)
        _childrenSorted = false;
    _children.emplace_back(child);
    child->_parent = this;
    child->_arrival = nextArrival();
    // Needs the parent set above, and comes before the stage so that the child enters it with its
    // inherited colour.
    child->refreshShownColor();
    if (_onStage)
        child->enterStage();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->_parent != this)
        return;
    const Ref<Node> held = child;
    child->leaveStage();
    if (cleanup == Cleanup::Yes)
        child->cleanUp();

    // Leaving the stage ran the child's own code, which may have moved it already.
    if (child->_parent != this)
        return;
    // The child is certain to be found, since its parent pointer names this node only while the
    // list holds it.
    _children.erase(std::ranges::find(_children, child, &Ref<Node>::get));
    child->_parent = nullptr;
    child->refreshShownColor();
}

void Node::removeChildren(Cleanup cleanup) {
    // This is a copy, because each removal changes the list and may run the child's own code. The
    // qualified call below bypasses overrides and so empties this node's own list.
    const auto leaving = children();
    for (const auto& child : leaving)
        Node::removeChild(child, cleanup);
}

void Node::removeChildTagged(int tag, Cleanup cleanup) {
    if (Node* child = childTagged(tag))
        removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (_parent)
        _parent->removeChild(this, cleanup);
}

const std::vector<Ref<Node>>& Node::children() const {
    if (!_childrenSorted) {
        std::ranges::sort(_children, {},
                          [](const Ref<Node>& node) { return std::pair(node->_zOrder, node->_arrival); });
        _childrenSorted = true;
    }
    return _children;
}

Node* Node::childTagged(int tag) const {
    const auto found = std::ranges::find_if(children(), [tag](const Ref<Node>& child) { return child->_tag == tag; });
    return found == _children.end() ? nullptr : found->get();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found =
        std::ranges::find_if(children(), [name](const Ref<Node>& child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder) {
    if (zOrder == _zOrder)
        return;
    _zOrder = zOrder;
    _arrival = nextArrival();
    if (_parent)
        _parent->_childrenSorted = false;
}

void Node::setAttachment(Object* attachment) {
    _attachment = attachment;
}

void Node::setVisible(bool visible) {
    _visible = visible;
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::setColor(Color color) {
    _color = {color.r, color.g, color.b, 255};
    refreshShownColor();
}

void Node::setOpacity(int opacity) {
    _opacity = std::clamp(opacity, 0, 255);
    refreshShownColor();
}

void Node::setFadesChildren(bool fades) {
    _fadesChildren = fades;
    refreshChildColors();
}

void Node::setTintsChildren(bool tints) {
    _tintsChildren = tints;
    refreshChildColors();
}

void Node::refreshShownColor() {
    Color inherited = _parent && _parent->_tintsChildren ? _parent->_shownColor : kWhite;
    // The two cascades are independent: with fading alone, a child inherits white with the
    // parent's alpha; with tinting alone, the parent's colour at alpha 255.
    inherited.a = _parent && _parent->_fadesChildren ? _parent->_shownColor.a : 255;
    const Color shown = modulated({_color.r, _color.g, _color.b, static_cast<std::uint8_t>(_opacity)}, inherited);
    // This ends the walk down the tree, as an unchanged colour gives the descendants nothing new
    // to inherit.
    if (shown == _shownColor)
        return;
    _shownColor = shown;
    onShownColorChanged();
    if (_fadesChildren || _tintsChildren)
        refreshChildColors();
}

void Node::refreshChildColors() {
    for (const auto& child : _children)
        child->refreshShownColor();
}

InputListener* Node::listenToTouches(TouchHandlers handlers) {
    return keep(make<InputListener>(std::move(handlers)));
}

InputListener* Node::listenToKeys(KeyHandlers handlers) {
    return keep(make<InputListener>(std::move(handlers)));
}

InputListener* Node::keep(Ref<InputListener> listener) {
    listener->_node = this;
    return _listeners.emplace_back(std::move(listener));
}

void Node::drawTree(Renderer& renderer, const Affine& parentToWorld) {
    if (_visible)
        drawWithChildren(renderer, parentToWorld * transformToParent());
}

void Node::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    const auto& ordered = children();
    std::size_t next = 0;
    // Sorting puts negative z-orders first. With -2, -1, 0 and 3, two children are drawn here,
    // then the node, then the other two from the same index on.
    for (; next < ordered.size() && ordered[next]->_zOrder < 0; ++next)
        ordered[next]->drawTree(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < ordered.size(); ++next)
        ordered[next]->drawTree(renderer, toWorld);
}

} // namespace engine
