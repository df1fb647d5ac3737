// Where the pieces of a picture belong. Piece 1 is at the bottom left; ids run to the right, then upward.
// A cell is (column, row) with row 0 at the top, and may lie outside the picture.
#pragma once

#include "board/GridTypes.h"

#include <map>
#include <vector>

/// Piece ids by cell, ordered by column, then by row.
using PieceMap = std::map<engine::Vec2, int>;

struct PieceGrid {
    int cols = 0;
    int rows = 0;
    engine::Size cellSize;

    int pieceCount() const { return cols * rows; }
    bool isPiece(int id) const { return id >= 1 && id <= pieceCount(); }
    engine::Size pictureSize() const { return {cols * cellSize.width, rows * cellSize.height}; }

    engine::Vec2 homeOf(int id) const { return {(id - 1) % cols, rows - 1 - (id - 1) / cols}; }
    int idAt(engine::Vec2 cell) const;
    /// For the four straight directions. Above and below the picture, the result is no piece.
    int neighbourOf(int id, eDir dir) const;
    bool isCorner(int id) const;
    bool isOnEdge(int id) const;

    /// Where piece `id` lies from piece `anchorId` in the finished picture: in cells, and in points.
    engine::Vec2 cellsBetween(int anchorId, int id) const { return homeOf(id) - homeOf(anchorId); }
    engine::Vec2 pointsBetween(int anchorId, int id) const;
    /// The centre of a piece, from the picture's bottom-left corner.
    engine::Vec2 centerInPicture(int id) const;

    /// The empty cells beside `pieces`, each with the id of the piece that would join there.
    PieceMap wantedNeighbours(const PieceMap& pieces) const;
};

/// The ids that stand in `pieces` exactly where `wanted` wants them.
std::vector<int> fittingPieces(const PieceMap& wanted, const PieceMap& pieces);

/// Reading order: higher rows first, then from the left.
bool beVec2Less(engine::Vec2 a, engine::Vec2 b);
