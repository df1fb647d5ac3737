// A board whose tiles may cover several cells. Walks and queries meet such a tile once for each of its cells.
#pragma once

#include "board/CMapAssisant.h"
#include "board/TileBoard.h"
#include "board/TileNode.h"

class CBoardNN;

class CEntityNN : public TileNode {
public:
    using Cells = std::vector<engine::Vec2>;

    CBoardNN* getCBoardNN() const { return _board; }
    void setCBoardNN(CBoardNN* board) { _board = board; }
    void setPosAndBoard(const engine::Vec2& cell, CBoardNN* board);
    void setPosAndBoard(const Cells& cells, CBoardNN* board);

    /// The lowest cell of the leftmost column.
    static engine::Vec2 getDLTpos(Cells cells);
    /// Shifts the recorded cells so that their lower-left one is `cell`.
    void moveToTposes(const engine::Vec2& cell);

    using Node::position;
    engine::Vec2 position(const engine::Vec2& cell, eTileAnchor anchor) const;
    /// The mean of that point of all the cells.
    engine::Vec2 position(const Cells& cells, eTileAnchor anchor) const;

    std::span<const engine::Vec2> coveredCells() const override { return _tposes; }
    void moveToInstant(const engine::Vec2& cell) override;
    /// Only records the cells: the node stays where it is and `done` is not called.
    void moveTo(const engine::Vec2& cell, int steps, MoveDone done) override;
    json11::Json serialize() const override;

protected:
    Cells _tposes;
    CBoardNN* _board = nullptr;
};

extern template class TileBoard<CEntityNN, CMapAssisant>;

class CBoardNN : public TileBoard<CEntityNN, CMapAssisant> {
public:
    /// Stores the tile on all of its cells that lie inside the grid.
    void insertTile(CEntityNN* tile) { TileBoard::insertTile(tile); }

protected:
    void storeMovedTile(CEntityNN* tile, const engine::Vec2&) override { insertTile(tile); }
};
