/*
 * Gives a tile its list of covered cells and shifts that list as a whole, so the tile's shape
 * survives each move. Pixel positions come from the board, which must therefore be set before the
 * tile is placed.
 */
#include "board/CBoardNN.h"

#include "board/CellMath.h"

#include <climits>

using engine::Vec2;
using json11::Json;

void CEntityNN::setPosAndBoard(const Vec2& cell, CBoardNN* board) {
    setPosAndBoard(Cells{cell}, board);
}

void CEntityNN::setPosAndBoard(const Cells& cells, CBoardNN* board) {
    _tposes = cells;
    _board = board;
}

Vec2 CEntityNN::getDLTpos(Cells cells) {
    int column = INT_MAX;
    int row = -1;
    for (const Vec2& cell : cells) {
        // Rows grow downward, so the lowest cell has the largest row: (1,0), (0,0) and (0,1) give
        // (0,1).
        if (columnOf(cell) < column || (columnOf(cell) == column && rowOf(cell) > row)) {
            column = columnOf(cell);
            row = rowOf(cell);
        }
    }
    return {column, row};
}

void CEntityNN::moveToTposes(const Vec2& cell) {
    // Taken once, before the loop changes the cells from which it is worked out.
    const Vec2 shift = cell - getDLTpos(_tposes);
    for (Vec2& covered : _tposes)
        covered += shift;
}

Vec2 CEntityNN::position(const Vec2& cell, eTileAnchor anchor) const {
    return _board->position(cell, anchor);
}

Vec2 CEntityNN::position(const Cells& cells, eTileAnchor anchor) const {
    Vec2 sum;
    for (const Vec2& cell : cells)
        sum += position(cell, anchor);
    // Without cells the untouched sum goes back, which avoids a division by zero.
    return cells.empty() ? sum : sum / static_cast<float>(cells.size());
}

void CEntityNN::moveToInstant(const Vec2& cell) {
    moveToTposes(cell);
    setPosition(position(_tposes, kAnchorCenter));
}

void CEntityNN::moveTo(const Vec2& cell, int, MoveDone) {
    moveToTposes(cell);
}

Json CEntityNN::serialize() const {
    Json::array cells;
    for (const Vec2& cell : _tposes)
        cells.push_back(Json::object{{"x", columnOf(cell)}, {"y", rowOf(cell)}});
    return Json::object{{"poses", cells}, {"value", getValue()}};
}
