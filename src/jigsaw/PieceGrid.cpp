/*
 * Converts between piece ids, cells and points in the picture, and finds which pieces fit beside a
 * group. Ids start at 1 in the bottom row, while cell rows count from the top, so the conversions
 * flip the rows.
 */
#include "jigsaw/PieceGrid.h"

#include "board/CellMath.h"
#include "board/TileGrid.h"

using namespace engine;

// With 4 rows of 6, column 2 of row 1 gives (4 - 1 - 1) * 6 + 2 + 1 = 15.
int PieceGrid::idAt(Vec2 cell) const {
    return (rows - 1 - rowOf(cell)) * cols + columnOf(cell) + 1;
}

int PieceGrid::neighbourOf(int id, eDir dir) const {
    const Vec2 step = TileGrid::dirDeltaArr.at(dir);
    return id + columnOf(step) - rowOf(step) * cols;
}

bool PieceGrid::isCorner(int id) const {
    return id == 1 || id == cols || id == pieceCount() - cols + 1 || id == pieceCount();
}

bool PieceGrid::isOnEdge(int id) const {
    const Vec2 home = homeOf(id);
    return home.x == 0 || home.y == 0 || columnOf(home) == cols - 1 || rowOf(home) == rows - 1;
}

Vec2 PieceGrid::pointsBetween(int anchorId, int id) const {
    return centerInPicture(id) - centerInPicture(anchorId);
}

Vec2 PieceGrid::centerInPicture(int id) const {
    const Vec2 home = homeOf(id);
    return {(home.x + 0.5f) * cellSize.width, (rows - home.y - 0.5f) * cellSize.height};
}

PieceMap PieceGrid::wantedNeighbours(const PieceMap& pieces) const {
    PieceMap wanted;
    for (const auto& [cell, id] : pieces) {
        const int column = columnOf(homeOf(id));
        for (const eDir dir : {kDirUp, kDirRight, kDirDown, kDirLeft}) {
            const Vec2 beside = cell + TileGrid::dirDeltaArr[dir];
            // Ids run on from row to row: with 6 columns, the id left of 7 would be 6, at the far
            // end of another row. Above and below the picture no check is needed, as the ids there
            // belong to no piece.
            const bool wrapsRound = (dir == kDirLeft && column == 0) || (dir == kDirRight && column == cols - 1);
            if (!wrapsRound && !pieces.contains(beside))
                wanted[beside] = neighbourOf(id, dir);
        }
    }
    return wanted;
}

// Both cell and id must match, so a piece lying in a wanted cell does not count unless it is the
// wanted one.
std::vector<int> fittingPieces(const PieceMap& wanted, const PieceMap& pieces) {
    std::vector<int> fitting;
    for (const auto& [cell, id] : wanted) {
        if (const auto found = pieces.find(cell); found != pieces.end() && found->second == id)
            fitting.push_back(id);
    }
    return fitting;
}

bool beVec2Less(Vec2 a, Vec2 b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}
