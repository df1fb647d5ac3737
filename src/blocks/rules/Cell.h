// The plain values that the block game's rules speak in.
#pragma once

#include <compare>
#include <vector>

namespace blocks {

/// A column and a row, or an offset between two cells. Rows grow downward.
struct Cell {
    int x = 0;
    int y = 0;

    friend auto operator<=>(const Cell&, const Cell&) = default;
};

using Cells = std::vector<Cell>;

struct GridSize {
    int columns = 0;
    int rows = 0;
};

/// Names a shape: (group, orientation) on the weighted board, (-1, index) on the others. A third value overrides the
/// pattern's colour.
using PatternId = std::vector<int>;

/// A shape's cell offsets and the cell they are counted from.
struct Placement {
    Cells cells;
    Cell drop;
};

} // namespace blocks

/// What a tile or a shape's cell pays when it is cleared.
enum eTileYinfuType { kCoinNone = 0, kCoinNormal = 1, kCoinStory = 2 };
