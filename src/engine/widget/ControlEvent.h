// What a control reports while a finger is on it.
#pragma once

#include <functional>

namespace engine {

class Node;

/// Bits, so that a handler can ask for several.
enum class ControlEvent {
    TouchDown = 1,
    DragInside = 2,
    DragOutside = 4,
    DragEnter = 8,
    DragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    All = 255,
};

constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool includes(ControlEvent events, ControlEvent event) {
    return (static_cast<int>(events) & static_cast<int>(event)) != 0;
}

using ControlHandler = std::function<void(Node* sender, ControlEvent event)>;

} // namespace engine
