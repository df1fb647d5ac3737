// The arc of something thrown, in whole points per frame.
#pragma once

#include "board/GridTypes.h"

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

} // namespace blocks
