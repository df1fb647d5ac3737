// Measuring, placing and moving nodes.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

/// The node's box in its parent. With `toWorld`, its origin is where the node's own (0, 0) lies in the world.
engine::Rect boundingBox(const engine::Node* node, bool toWorld);
/// The point at those fractions of that box.
engine::Vec2 posAtNode(const engine::Node* node, engine::Vec2 fractions, bool toWorld);

/// Counter-clockwise from the origin.
std::vector<engine::Vec2> vertsFromRect(engine::Rect rect);
/// The corners of the node's content in the world.
std::vector<engine::Vec2> contentVerts(const engine::Node* node);

/// A world point in fractions of the node's size; 0 along a side without length.
engine::Vec2 worldPos2NodeAnchor(const engine::Node* node, engine::Vec2 worldPoint);
engine::Vec2 nodePos2WorldPos(const engine::Node* node);

/// Changes the anchor without moving an unrotated node on the screen.
void adjustNodeAnchor(engine::Node* node, engine::Vec2 anchor);
void addNode2Center(engine::Node* parent, engine::Node* child, int zOrder = 0);
void adjustNode2Center(engine::Node* node);

/// The node itself does not count.
bool hasHiddenParents(const engine::Node* node);
/// The node keeps its actions and timers.
void changeParentNode(engine::Node* node, engine::Node* newParent);
/// Adds `replacement` to the parent of `node`, at its position, and removes `node`.
void replaceNode(engine::Node* node, engine::Node* replacement);

/// Outlines the node's content and marks its anchor.
void debugDrawLayer(engine::Node* node, engine::ColorF color);

/// Stops whatever runs on the node first.
void runActionNew(engine::Node* node, engine::Action* action);

/// A one-shot timer that belongs to no node, and so outlives the scene.
void scheduleOnce(engine::TimerCallback callback, float delay, const std::string& key);
