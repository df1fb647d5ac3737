// A shape on offer below the board: its blocks, their shadows, perhaps a coin, and the ghost that shows where it would
// land.
#pragma once

#include "blocks/TileImages.h"
#include "blocks/rules/Lines.h"
#include "blocks/rules/SavedGame.h"
#include "blocks/rules/ShapeSource.h"
#include "board/CMapAssisant.h"
#include "engine/scene/Sprite.h"

class CVossaBoard3D;

class CVossaShape3D : public engine::Node {
public:
    enum class State {
        AtRest, ///< In its slot, or on its way back there.
        Lifting,
        Following,
        Putting,
    };

    /// `slotCentre` is in the space of the node that will hold the shape.
    CVossaShape3D(const CVossaBoard3D& board, blocks::Offer offer, blocks::Pattern pattern, engine::Vec2 slotCentre,
                  int slot);
    ~CVossaShape3D() override;

    const blocks::Offer& offer() const { return _offer; }
    const blocks::Cells& cells() const { return _pattern.cells; }
    int tileValue() const { return _pattern.color; }
    eTileYinfuType coinAt(int cellIndex) const { return cellIndex == _offer.coinCell ? _offer.coin : kCoinNone; }

    /// Its position at rest, which stands its blocks in the middle of the slot's bottom edge.
    engine::Vec2 home() const { return _slotCentre + _homeOffset; }
    void assignSlot(int slot, engine::Vec2 slotCentre);

    /// Null when ghosts are switched off. The board shows it while the shape is dragged.
    engine::Node* ghost() const { return _ghost; }

    bool isUnplaceable() const { return _unplaceable; }
    /// Greys a shape that fits nowhere.
    void setUnplaceable(bool unplaceable);
    void updateShapeColorNormal();
    /// The look over the board, with the blocks lit that would complete `lines`.
    void updateShapeColorCanPut(const blocks::EraseResult& lines, blocks::Cell drop);
    void showLiftedShadow();
    /// Fades the shadow and the ghost while the shape comes down on the board.
    void fadeGroundMarks(float seconds);

    State state = State::AtRest;

private:
    struct Block {
        engine::Ref<engine::Sprite> sprite;
        engine::Ref<engine::Sprite> shadow; ///< Null when shadows are switched off.
    };

    void measure();
    void createTiles();
    void createGhost();
    engine::Ref<engine::Node> createOverlay() const;
    engine::Ref<engine::Sprite> createSmallBlock(blocks::Cell cell, int value) const;
    engine::Vec2 centreOf(blocks::Cell cell) const;
    blocks::Cell imageCellAtRest(blocks::Cell cell) const;
    void drawBlock(engine::Sprite& sprite, blocks::Cell cell, blocks::Cell imageCell, int value, bool lit) const;
    void redraw(int index, blocks::Cell imageCell, int zOrder, const std::string& shadowImage, bool lit);

    const CVossaBoard3D& _board; ///< It removes its shapes before it goes.
    blocks::Offer _offer;
    blocks::Pattern _pattern;
    int _slot;
    engine::Vec2 _slotCentre;
    engine::Vec2 _homeOffset;
    CMapAssisant _grid;
    /// The free columns and rows of its grid around the cells.
    int _leftMargin = 0, _rightMargin = 0, _bottomMargin = 0;
    bool _unplaceable = false;

    std::vector<Block> _blocks; ///< In the order of the cells.
    engine::Ref<engine::Sprite> _coin;
    engine::Ref<engine::Node> _ghost;
};
