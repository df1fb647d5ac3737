// Between the rules' whole-number cells and the points in which the tile boards name them.
#pragma once

#include "blocks/rules/Cell.h"
#include "engine/core/Geometry.h"

namespace blocks {

inline engine::Vec2 toPoint(Cell cell) {
    return {cell.x, cell.y};
}

inline Cell toCell(engine::Vec2 point) {
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

inline GridSize toGridSize(engine::Size size) {
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

} // namespace blocks
