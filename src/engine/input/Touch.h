#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger on the screen, in world points. `node->toLocal(touch.position)` gives it in a node's space.
struct Touch {
    int finger = 0;
    Vec2 position{};
    /// At the event before this one.
    Vec2 previous{};
    /// Where the finger came down.
    Vec2 start{};

    Vec2 delta() const { return {position.x - previous.x, position.y - previous.y}; }
};

} // namespace engine
