// The board and the tile from which the sliding-tile mode is built.
#pragma once

#include "board/TileBoard.h"
#include "board/TileNode.h"
#include "board/pushpMapAssisant.h"

class pushpBoard;

extern template class CellTile<pushpBoard>;

class pushpEntity : public CellTile<pushpBoard> {
public:
    pushpBoard* getpushpBoard() const { return _board; }
    void setpushpBoard(pushpBoard* board) { _board = board; }

private:
    // The sliding tile keeps its sprite to itself.
    using CellTile::getSprite;
};

extern template class TileBoard<pushpEntity, pushpMapAssisant>;

class pushpBoard : public TileBoard<pushpEntity, pushpMapAssisant> {
public:
    engine::Vec2 posFromTpos(engine::Vec2 cell, pushpGridConfig::pushpeTileAnchor anchor) const;

    /// Always a plain sprite: the nine-slice flag and the margin are ignored.
    engine::Sprite* createBoardBk(const std::string& name, int rotation, bool nineSlice, float margin);
    /// Takes the font before the text, unlike the other boards.
    void addFlowFntLabel(const std::string& fntFile, const std::string& text, const engine::Vec2& cell,
                         const LabelSetup& setUp, float seconds, const engine::Vec2& offset, int zOrder);
    /// Frames the layer and marks its anchor, in place of an earlier frame.
    void debugDrawLayer(engine::Node* layer, engine::ColorF color);

protected:
    void drawDebugFrame(engine::Node* layer) override;
};
