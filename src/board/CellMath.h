// Small helpers for cells, whose whole coordinates are held as floats.
#pragma once

#include "engine/core/Geometry.h"

#include <algorithm>

inline int columnOf(const engine::Vec2& cell) {
    return static_cast<int>(cell.x);
}

inline int rowOf(const engine::Vec2& cell) {
    return static_cast<int>(cell.y);
}

inline bool isOdd(float coordinate) {
    return static_cast<int>(coordinate) % 2 != 0;
}

template <class Value, class Range>
bool isAmong(const Value& value, const Range& range) {
    return std::find(range.begin(), range.end(), value) != range.end();
}
