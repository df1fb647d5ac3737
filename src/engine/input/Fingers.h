// The fingers that a view has claimed, in the order in which they came down: what a drag, a flick and a pinch read.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace engine {

class Fingers {
public:
    std::size_t size() const { return _touches.size(); }
    bool empty() const { return _touches.empty(); }
    const Touch& operator[](std::size_t index) const { return _touches[index]; }
    auto begin() const { return _touches.begin(); }
    auto end() const { return _touches.end(); }

    void add(const Touch& touch) { _touches.push_back(touch); }
    /// False, changing nothing, for a finger that is not held.
    bool update(const Touch& touch) {
        const auto held = std::ranges::find(_touches, touch.finger, &Touch::finger);
        if (held == _touches.end())
            return false;
        *held = touch;
        return true;
    }
    void remove(const Touch& touch) {
        std::erase_if(_touches, [&](const Touch& held) { return held.finger == touch.finger; });
    }
    void clear() { _touches.clear(); }

    /// Whether `touch` is the one finger held, as a flick needs.
    bool holdsOnly(const Touch& touch) const { return size() == 1 && _touches.front().finger == touch.finger; }
    /// In world points, between the first two.
    Vec2 middle() const { return (_touches[0].position + _touches[1].position) / 2; }
    /// The distance between the first two, in the space of `node`.
    float spread(const Node& node) const {
        return node.toLocal(_touches[0].position).distanceTo(node.toLocal(_touches[1].position));
    }

private:
    std::vector<Touch> _touches;
};

} // namespace engine
