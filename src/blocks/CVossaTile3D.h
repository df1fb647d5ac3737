// A block that stands on the board, with its ground shadow and perhaps a coin, and the two ways in which it ends.
#pragma once

#include "blocks/TileImages.h"
#include "blocks/rules/Flight.h"
#include "blocks/rules/SavedGame.h"
#include "board/CBoard.h"

class CVossaBoard3D;

enum eTileStatus3D {
    kTileNormal = 0,
    kTileLit = 1, ///< On a line that the dragged shape would complete.
};

class CVossaTile3D : public CEntity {
public:
    CVossaTile3D(CVossaBoard3D& board, blocks::Cell cell, int value, eTileYinfuType coin);

    blocks::Cell boardCell() const { return _saved.cell; }
    eTileYinfuType coinType() const { return _saved.coin; }
    const blocks::SavedTile& saved() const { return _saved; }
    json11::Json serialize() const override;

    eTileStatus3D status() const { return _status; }
    /// Also redraws the tile and its shadow for its present neighbours.
    void chgStatus(eTileStatus3D status);
    /// Takes the tile and its shadow off the screen.
    void removeWithShadow();

    /// Turns it grey at the end of a game.
    void playDieAni();
    /// For a tile that has left the grid: a puff of smoke now, and after `delay` a fall off the screen. `kDirRight`
    /// tilts the fall to the right, `kDirNone` to either side and any other direction to the left.
    void dropAndRemoveAni(float delay, std::function<void()> onGone, eDir side);

    /// Whether its coin flies to the counter when it falls, or just disappears.
    bool coinFlies = false;

private:
    bool hasNeighbour(eDir direction) const;
    void updateTileSplitShadow(engine::Sprite& sprite, blocks::SplitMode mode);
    void updateTileShadow();
    void startFall(int tilt, std::function<void()> onGone);
    void releaseCoin();
    void playSmoke();
    static void efxAnimationCb2(engine::Node* smoke);

    // A falling tile may outlive its board.
    engine::Weak<CVossaBoard3D> _owner;
    engine::Weak<engine::Node> _boardTop;
    blocks::SavedTile _saved;
    eTileStatus3D _status = kTileNormal;
    engine::Ref<engine::Sprite> _shadow;
    engine::Ref<engine::Sprite> _coin;
    blocks::Flight _fall;
};
