// One tile of the sliding board: its cut of the picture, what its user group lays over that, and the border and the
// shadow, which are children of the board layer so that they lie below every tile.
#pragma once

#include "board/pushpBoard.h"
#include "engine/scene/Sprite.h"
#include "pushpPuzzle/SlidingLook.h"
#include "pushpPuzzle/ppPuzzleConfig.h"

class ppPuzzleBoard;

class ppPuzzleTile : public pushpEntity {
public:
    /// What may lie over the picture, from the bottom up.
    static constexpr int kOverlayCount = 3;

    ppPuzzleTile(ppPuzzleBoard* board, int level, int tileIndex, engine::Vec2 cell);

    /// The rectangle of an image that belongs to a tile number. A template starts at its own top-left corner.
    engine::Ref<engine::Sprite> getTileSpriteFromBKTexture(const std::string& file, engine::Size gridSize,
                                                           engine::Size cutSize, int number, bool isTemplate) const;

    engine::Vec2 cellCenter() const { return position(getTpos(), kAnchorCenter); }
    /// Where the picture rests inside the tile.
    engine::Vec2 getSPPBKOffSet() const;
    /// The top-left corner of the picture in the board layer, once the tile has come to rest.
    engine::Vec2 restingPictureCorner() const;
    std::string getSPPBKYinName(bool moving, AxisLock axisLock) const;
    bool castsVariantShadow() const;

    /// After a change of cell: takes that cell's look, toward which the picture then eases.
    void setFrameAndPosOFYinBk(AxisLock axisLock);
    /// At the start of a drag (`moving`), and whenever the tile comes to rest.
    void setFrameAndPosOFYinBkFreeze(bool moving, AxisLock axisLock);
    /// One step of the easing.
    void proOffsetAboutYinBk();
    /// Puts border and shadow on the tile.
    void setSPPBKYINPos();
    /// Only records the cell.
    void publicSetPos(engine::Vec2 cell) { setTpos(cell); }

    void moveTo(const engine::Vec2& cell, int steps, MoveDone done) override;
    /// Slides to the centre of its own cell, with border and shadow.
    void moveToBySelf(int steps, MoveDone done);

    /// For good.
    void takeOffNumberCover();
    json11::Json serialize() const override;

    /// The tile itself draws only its picture. The board has each overlay of all tiles drawn in one go.
    void drawOverlay(int index, engine::Renderer& renderer, const engine::Affine& layerToWorld);

    void ctrlAllSchedule(bool pause);
    /// The width of the border, toward an anchor.
    engine::Vec2 getNewBKBorderOffSet(ppPuzzleConfig::pushpeTileAnchor anchor) const;
    /// The values 7 to 10 stand for a hole that opens upward, rightward, downward or leftward.
    engine::Vec2 getHoleCenterBKOffSet() const;

    const int level;
    const int tileIndex;

    engine::Ref<engine::Sprite> pictureSprite;
    engine::Ref<engine::Sprite> frameSprite;
    engine::Ref<engine::Sprite> numberCover;
    engine::Ref<engine::Sprite> numberCoverBack;
    engine::Ref<engine::Sprite> shadowSprite;
    engine::Ref<engine::Sprite> borderSprite;
    /// Despite the name, which saves rely on: the cover has been taken *off*.
    bool hasNumberCover = false;
    bool pausedFlag = false;
    /// The present drag has moved the tile.
    bool movingFlag = false;

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void createPicture();
    engine::Ref<engine::Sprite> addOverlay(const std::string& file, int zOrder);
    engine::Ref<engine::Sprite> addToBoardLayer(const std::string& image, int zOrder);
    std::array<engine::Sprite*, kOverlayCount> overlays() const { return {frameSprite, numberCoverBack, numberCover}; }
    std::string shadowImage(bool moving, AxisLock axisLock) const;
    void placePicture(engine::Vec2 offset);
    void placeBorderAndShadow(engine::Vec2 point);
    void swapShadowWithBackCover(bool moving);

    ppPuzzleBoard* board;
    /// What the picture has still to travel after a change of cell, and one step of that way.
    engine::Vec2 pictureOffset;
    engine::Vec2 offsetStep;
};
