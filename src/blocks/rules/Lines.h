// Finds the lines that a placement completes.
#pragma once

#include "blocks/rules/Field.h"

#include <map>
#include <optional>

namespace blocks {

/// A step to a neighbouring cell, numbered like `eDir`.
enum class Step { Up, Right, Down, Left, UpLeft, UpRight, DownLeft, DownRight };

struct LineCell {
    Cell cell;
    int distance = 0; ///< From the nearest placed cell behind it on the walk.
};

/// One full line.
struct EraseObj {
    std::vector<LineCell> cells;
    int axis = 0;
    int lineIndex = -1; ///< Its number among the lines of its axis.
    /// Set on the outermost full lines of an axis: the direction in which they push their neighbours.
    std::optional<Step> sideDirLow;
    std::optional<Step> sideDirHigh;
};

struct EraseResult {
    std::vector<EraseObj> lines;
    /// Every cell of the lines; where two cross, the later axis holds.
    std::map<Cell, int> axisOfCell;
};

/// The full lines through `placed`, whose cells count as occupied whatever the field holds there.
EraseResult getEraseStatic(const Field& field, std::span<const Cell> placed);

bool posInEraseRange(Cell cell, const EraseResult& result);

/// The playable cells of every line of the field.
std::vector<Cells> allLines(const Field& field);

} // namespace blocks
