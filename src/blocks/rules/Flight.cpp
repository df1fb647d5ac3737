#include "blocks/rules/Flight.h"

#include "engine/core/Scheduler.h"

#include <algorithm>
#include <vector>

namespace blocks {

namespace {

/// A throw that never comes down is followed this far.
constexpr int kLongestFlight = 60 * 60;

/// The box on each frame of the throw, relative to its start, until the thrown point is `drop` below its start.
std::vector<engine::Rect> sweep(const Toss& toss, const engine::Rect& box, float drop) {
    Flight flight = toss.flight;
    engine::Vec2 offset;
    std::vector<engine::Rect> frames;
    for (int frame = 0; frame < kLongestFlight && offset.y >= -drop; ++frame) {
        const float done = std::min(1.0f, frame * engine::kFrameSeconds / std::max(toss.turnSeconds, 1e-6f));
        const float turn = engine::toRadians(toss.turnDegrees * done);
        // Turning is clockwise, as a node's rotation is.
        frames.push_back((engine::Affine::translation(offset) * engine::Affine::rotation(-turn)).apply(box));
        offset += flight.step();
    }
    return frames;
}

float clampBetween(float value, float low, float high) {
    return std::clamp(value, std::min(low, high), std::max(low, high));
}

} // namespace

engine::Vec2 keepTossOnScreen(engine::Vec2 from, const Toss& toss, const engine::Rect& box, engine::Size screen) {
    const std::vector<engine::Rect> whole = sweep(toss, box, screen.height);
    float highest = box.maxY();
    for (const engine::Rect& frame : whole)
        highest = std::max(highest, frame.maxY());
    const float y = std::max(0.0f, std::min(from.y, screen.height - highest));

    float left = box.minX();
    float right = box.maxX();
    for (const engine::Rect& frame : sweep(toss, box, y)) {
        left = std::min(left, frame.minX());
        right = std::max(right, frame.maxX());
    }
    return {clampBetween(from.x, -left, screen.width - right), y};
}

} // namespace blocks
