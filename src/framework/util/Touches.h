// Touch and key listeners that live as long as their node, and the lock that keeps touches from a node.
#pragma once

#include "engine/input/Input.h"

#include <functional>

/// Returns whether it claims the touch.
using TouchClaim = std::function<bool(const engine::Touch&)>;
using TouchCallback = std::function<void(const engine::Touch&)>;
using KeyCallback = std::function<void(engine::KeyEvent&)>;

/// Whether the touch lies in the node's content; false for null.
bool isTouchedInNode(const engine::Node* node, const engine::Touch& touch);

/// Any callback may be empty.
void addSingleTouchListener(engine::Node* node, TouchClaim began, TouchCallback moved, TouchCallback ended,
                            TouchCallback cancelled, bool swallow);

/// Swallows every touch, or with `insideOnly` those in the node, whatever `began` makes of it.
void addSwallowTouchToNode(engine::Node* node, TouchCallback began = {}, TouchCallback ended = {},
                           bool insideOnly = false, TouchCallback cancelled = {});

/// While disabled, a blocker (the last child at z-order 0) swallows the touches in the node's content.
void setNodeUserEnable(engine::Node* node, bool enable);
/// The tag of that blocker.
constexpr int kTouchBlockerTag = 8989;

void addKeyboardListener(engine::Node* node, KeyCallback pressed, KeyCallback released);
