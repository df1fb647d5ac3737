/*
 * Turns a cell into a stacking order or a picture number. For a picture the cell is clamped to the
 * pictured range, shifted into the window and then numbered row by row.
 */
#include "blocks/rules/Perspective.h"

#include <algorithm>
#include <cstdlib>

namespace blocks {

namespace {

constexpr int kWindow = 8;
constexpr int kSpareRows = 2;

int distanceFromEdge(int position, int length) {
    const int half = length / 2;
    return position < half ? position : 2 * half - 1 - position;
}

int intoWindow(int position, int length, int spare) {
    if (length <= kWindow)
        return position + (kWindow - length) / 2;
    // With 10 rows the shift is 1, so row -2 becomes -3 and is clamped back to -2.
    return std::clamp(position - (length - kWindow) / 2, -spare, kWindow - 1 + spare);
}

int larger(int overshoot, int other) {
    return std::abs(other) > std::abs(overshoot) ? other : overshoot;
}

} // namespace

// One row outweighs any column distance, which stays below half the columns: on an 8 by 8 board
// (3, 3) gets 3 * 4 + 3 = 15.
int Perspective::getTileZorder(Cell cell) const {
    return distanceFromEdge(cell.y, _board.rows) * (_board.columns / 2) + distanceFromEdge(cell.x, _board.columns);
}

Cell Perspective::bigMpTpos2Mp88(Cell cell) const {
    return {intoWindow(cell.x, _board.columns, 0), intoWindow(cell.y, _board.rows, kSpareRows)};
}

Cell Perspective::getPosInBoardRge(Cell cell) const {
    return {std::clamp(cell.x, 0, _board.columns - 1), std::clamp(cell.y, -kSpareRows, _board.rows - 1 + kSpareRows)};
}

int Perspective::imageNumber(Cell cell) const {
    const Cell window = bigMpTpos2Mp88(getPosInBoardRge(cell));
    return window.y * kWindow + window.x + 1;
}

int Perspective::getBoardTileValue(Cell cell) const {
    return imageNumber({cell.x, std::clamp(cell.y, 0, _board.rows - 1)});
}

Cells Perspective::imageCellsWhileDragged(std::span<const Cell> covered) const {
    Cell overshoot;
    for (const Cell cell : covered) {
        const Cell inRange = getPosInBoardRge(cell);
        // Keeps the largest excess on each axis, with its sign: on 8 rows, covered rows 9, 10 and
        // 11 exceed the limit of 9 by 0, 1 and 2, so the whole shape moves up by 2.
        overshoot = {larger(overshoot.x, cell.x - inRange.x), larger(overshoot.y, cell.y - inRange.y)};
    }
    Cells cells;
    for (const Cell cell : covered)
        cells.push_back({cell.x - overshoot.x, cell.y - overshoot.y});
    return cells;
}

} // namespace blocks
