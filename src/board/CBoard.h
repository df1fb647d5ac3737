// The board and the tile from which the jigsaw and block boards are built.
#pragma once

#include "board/CMapAssisant.h"
#include "board/TileBoard.h"
#include "board/TileNode.h"

class CBoard;

extern template class CellTile<CBoard>;

class CEntity : public CellTile<CBoard> {
public:
    CBoard* getCBoard() const { return _board; }
    void setCBoard(CBoard* board) { _board = board; }
};

extern template class TileBoard<CEntity, CMapAssisant>;

class CBoard : public TileBoard<CEntity, CMapAssisant> {};
