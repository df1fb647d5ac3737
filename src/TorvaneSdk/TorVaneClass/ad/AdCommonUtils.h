#pragma once

#include <cstdint>

namespace engine {
class Node;
struct Touch;
} // namespace engine

namespace ad {

class AdCommonUtils {
public:
    /// Since the epoch.
    static std::int64_t millisecondNow();
    /// Whether the touch, in the node's own space, lies within the width and height of the node's bounding box.
    static bool isTouchInNode(const engine::Touch& touch, const engine::Node& node);
};

} // namespace ad
