// The arc of something thrown, in whole points per frame.
#pragma once

#include "board/GridTypes.h"
#include "engine/core/Geometry.h"

namespace blocks {

class Flight {
public:
    Flight() = default;
    Flight(CVector velocity, CVector acceleration)
        : _velocity(cartesian(velocity)), _acceleration(cartesian(acceleration)) {}

    /// How far the next frame moves it.
    engine::Vec2 step() {
        _velocity += _acceleration;
        return {std::trunc(_velocity.x), std::trunc(_velocity.y)};
    }

private:
    static engine::Vec2 cartesian(CVector polar) {
        const float radians = engine::toRadians(polar.angle);
        return engine::Vec2(std::cos(radians), std::sin(radians)) * polar.length;
    }

    engine::Vec2 _velocity;
    engine::Vec2 _acceleration;
};

constexpr float kUpward = 90;
constexpr float kDownward = 270;

/// A throw: its arc, and how far the thrown thing turns, evenly, on its way.
struct Toss {
    Flight flight;
    float turnDegrees = 0;
    float turnSeconds = 1;
};

/// Where a throw meant to start at `from` has to start so that `box`, which the thrown point carries (in its own
/// space, turning with it), stays clear of the top and the sides of `screen` all the way, until the thrown point falls
/// below the bottom edge, where such a throw ends. Where the screen is too small for that, the throw keeps as close to
/// its start as it can.
engine::Vec2 keepTossOnScreen(engine::Vec2 from, const Toss& toss, const engine::Rect& box, engine::Size screen);

} // namespace blocks
