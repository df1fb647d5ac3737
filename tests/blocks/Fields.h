// Boards drawn as text: "#" is a tile, "x" a blocked cell, "o" a blank cell that a test picks out, "." any other.
#pragma once

#include "blocks/rules/Field.h"

#include <ostream>
#include <string>

namespace blocks {

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << "(" << cell.x << ", " << cell.y << ")";
}

} // namespace blocks

namespace test {

using Rows = std::vector<std::string>;

inline blocks::Cells cellsMarked(const Rows& rows, char mark) {
    blocks::Cells cells;
    for (int y = 0; y < std::ssize(rows); ++y)
        for (int x = 0; x < std::ssize(rows[y]); ++x)
            if (rows[y][x] == mark)
                cells.push_back({x, y});
    return cells;
}

inline blocks::Field fieldOf(const Rows& rows, bool hexagonal = false) {
    const int shapeSide = hexagonal ? 4 : 5;
    blocks::Field field({static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}, {shapeSide, shapeSide},
                        hexagonal);
    for (const blocks::Cell cell : cellsMarked(rows, '#'))
        field.set(cell, 1);
    for (const blocks::Cell cell : cellsMarked(rows, 'x'))
        field.set(cell, blocks::kBlocked);
    return field;
}

inline const Rows kEmptyHexagon = {"xx.....xx", "x......xx", "x.......x", "........x", ".........",
                                   "........x", "x.......x", "x......xx", "xx.....xx"};

} // namespace test
