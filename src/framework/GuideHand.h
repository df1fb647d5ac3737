// The hand with which the guides show a drag.
#pragma once

#include "engine/scene/Node.h"

/// For ever: the hand presses at `from`, drags to `to` and lets go, with `touchMark` under its fingertip.
void mimeDrag(engine::Node& hand, engine::Node& touchMark, engine::Vec2 from, engine::Vec2 to);
