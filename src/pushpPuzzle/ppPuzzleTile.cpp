/*
 * Builds one tile of the sliding board and keeps its parts together as it moves. Picture and
 * overlays move with the tile, but border and shadow lie in the board's layer and have to be
 * placed or moved separately. After a change of cell, `setFrameAndPosOFYinBk` measures how far the
 * picture is from its new resting place, calls of `proOffsetAboutYinBk` close that gap, and
 * `setFrameAndPosOFYinBkFreeze` drops what is left when the tile rests. Sizes and durations come
 * from the shared `g_pppConfig`, into which each new tile also writes the size and scale of its
 * cut.
 */
#include "pushpPuzzle/ppPuzzleTile.h"

#include "data/PictureList.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"
#include "pushpPuzzle/PictureCuts.h"
#include "pushpPuzzle/SavedBoard.h"
#include "pushpPuzzle/ppPuzzleBoard.h"

#include <algorithm>

using namespace engine;

namespace {

// A cut brought to 150 pixels is drawn 162 wide and its overlay 168, so both reach past the 158
// pixels of a default tile.
constexpr float kPictureZoom = 1.08f;
constexpr float kOverlayZoom = 1.12f;
/// Borders and shadows are stored at half their size.
constexpr float kBorderScale = 2;
constexpr int kShadowZOrder = -999;
constexpr int kNewBorderZOrder = -40;
constexpr const char* kPlainShadow = "1_1y.png";
constexpr const char* kPlainBorder = "0.png";

constexpr float kEasingShare = 0.25f;
/// A shorter way back to the cell's centre makes no sound.
constexpr float kAudibleSlide = 10;

constexpr int kFirstHoleValue = 7;
constexpr float kHoleOffset = 6;

// Gives the wanted frame if it is in the cache and the fallback otherwise. The fallback itself is
// not looked up, so it has to be loaded.
std::string cachedOr(const std::string& frame, const char* fallback) {
    return spriteFrames().find(frame) ? frame : fallback;
}

} // namespace

ppPuzzleTile::ppPuzzleTile(ppPuzzleBoard* owner, int pictureNumber, int number, Vec2 cell)
    : level(pictureNumber), tileIndex(number), board(owner) {
    // The cell comes first, because `cellCenter` reads it. The position must follow before border
    // and shadow are made, since `addToBoardLayer` puts them where the tile is.
    setPosAndBoard(cell, board);
    setName("tile" + to_string_pushp(tileIndex));
    setPosition(cellCenter());
    createPicture();

    shadowSprite = addToBoardLayer(shadowImage(false, {}), kShadowZOrder);
    borderSprite = addToBoardLayer(borderImageAt(g_pppConfig->gridWidth(), cell), kNewBorderZOrder);
    // The two are only hidden, not left out, so the methods that place them need no null check.
    if (isBlockerCell(g_slidingTest, cell)) {
        shadowSprite->setVisible(false);
        borderSprite->setVisible(false);
    }
}

void ppPuzzleTile::createPicture() {
    const float side = cutSideFor(g_pppConfig->puzzleColumns());
    // Written before the cuts are made, because the picture and the overlays read both values back
    // from the configuration.
    g_pppConfig->tilePictureSize = {side, side};
    // A cut of 75 pixels gets a scale of 2 if the standard side is 150. A side of zero gets scale
    // 0 instead of a division by zero.
    g_pppConfig->tilePictureScale = side > 0 ? kStandardCutSide / side : 0;

    // Levels count from 1, the list from 0.
    pictureSprite = getTileSpriteFromBKTexture(g_levelsCfgArr.at(level - 1).picture, g_pppConfig->puzzleSize,
                                               g_pppConfig->tilePictureSize, tileIndex, false);
    pictureSprite->setScale(g_pppConfig->tilePictureScale * kPictureZoom);
    shapeAsTileFace(*pictureSprite);
    addChild(pictureSprite);

    if (g_slidingTest == kGroupFramed)
        frameSprite = addOverlay("frame.png", 1);
    if (g_slidingTest == kGroupNumbered) {
        numberCover = addOverlay("numberBk.png", 2);
        numberCoverBack = addOverlay("numberBk1.png", 1);
    }
    placePicture(getSPPBKOffSet());
}

Ref<Sprite> ppPuzzleTile::addOverlay(const std::string& file, int zOrder) {
    const Ref<Sprite> overlay =
        getTileSpriteFromBKTexture(file, g_pppConfig->puzzleSize, g_pppConfig->tilePictureSize, tileIndex, true);
    overlay->setName(file);
    overlay->setScale(g_pppConfig->tilePictureScale * kOverlayZoom);
    addChild(overlay, zOrder);
    return overlay;
}

Ref<Sprite> ppPuzzleTile::addToBoardLayer(const std::string& image, int zOrder) {
    const auto sprite = make<Sprite>();
    setSpriteU(sprite, image);
    sprite->setScale(kBorderScale);
    sprite->setPosition(position());
    board->gameLayer()->addChild(sprite, zOrder);
    return sprite;
}

// The cell's column and row are multiplied by the cut size: cell (1, 2) with cuts of 150 starts
// 150 across and 300 down from the start point. A number outside the grid gets the first cell.
Ref<Sprite> ppPuzzleTile::getTileSpriteFromBKTexture(const std::string& file, Size gridSize, Size cutSize, int number,
                                                     bool isTemplate) const {
    const bool inGrid = number >= 1 && number <= static_cast<int>(gridSize.width * gridSize.height);
    const Vec2 cell = inGrid ? homeCellOf(number, static_cast<int>(gridSize.width)) : Vec2{};
    const Vec2 start = isTemplate ? Vec2{} : board->getImageStartPosLeftUp();
    return cutFromImage(file, {start + Vec2{cell.x * cutSize.width, cell.y * cutSize.height}, cutSize});
}

Vec2 ppPuzzleTile::getSPPBKOffSet() const {
    return leanAt(g_pppConfig->gridWidth(), getTpos());
}

// Starts from the cell's centre and not from the tile's position, so a drag or an easing under way
// does not change the result. The box is taken in the parent, which counts the picture's scale.
Vec2 ppPuzzleTile::restingPictureCorner() const {
    const Vec2 half = pictureSprite->boxInParent().size.center();
    return cellCenter() + getSPPBKOffSet() + Vec2{-half.x, half.y};
}

bool ppPuzzleTile::castsVariantShadow() const {
    return std::ranges::count(g_pppConfig->shadowVariantValues, getValue()) > 0;
}

std::string ppPuzzleTile::getSPPBKYinName(bool moving, AxisLock axisLock) const {
    return shadowImageAt(g_pppConfig->gridWidth(), getTpos(), castsVariantShadow(), moving, axisLock);
}

std::string ppPuzzleTile::shadowImage(bool moving, AxisLock axisLock) const {
    return cachedOr(getSPPBKYinName(moving, axisLock), kPlainShadow);
}

// The new cell must be recorded before this call. The picture stays where it is for now, while
// border and shadow are set off from the tile by the same gap, to close in along with it.
void ppPuzzleTile::setFrameAndPosOFYinBk(AxisLock axisLock) {
    const int width = g_pppConfig->gridWidth();
    borderSprite->setFrameNamed(cachedOr(borderImageAt(width, getTpos()), kPlainBorder));
    borderSprite->setZOrder(borderZOrderAt(width, getTpos()));
    shadowSprite->setFrameNamed(shadowImage(true, axisLock));

    pictureOffset = getSPPBKOffSet() - pictureSprite->position();
    // Clears the step of the last change, so that the next call of `proOffsetAboutYinBk` works out
    // a new one from the new gap.
    offsetStep = {};
    placeBorderAndShadow(position() - pictureOffset);
}

void ppPuzzleTile::proOffsetAboutYinBk() {
    // The step is fixed once, as a quarter of the whole gap, so the easing runs evenly and ends
    // after four calls. A gap of (-4, 0) goes to -3, -2, -1 and then 0.
    if (offsetStep == Vec2{})
        offsetStep = pictureOffset * kEasingShare;
    // When no more than one step is left, the gap is set to zero, so the picture lands exactly and
    // cannot overshoot.
    if (pictureOffset.lengthSquared() > offsetStep.lengthSquared())
        pictureOffset -= offsetStep;
    else
        pictureOffset = {};
    placePicture(getSPPBKOffSet() - pictureOffset);
    placeBorderAndShadow(position() - pictureOffset);
}

void ppPuzzleTile::setFrameAndPosOFYinBkFreeze(bool moving, AxisLock axisLock) {
    shadowSprite->setFrameNamed(shadowImage(moving, axisLock));
    // At rest, an easing that has not finished is cut short and everything goes to its final
    // place. While moving, only the shadow's frame changes here.
    if (!moving) {
        pictureOffset = offsetStep = {};
        placePicture(getSPPBKOffSet());
        setSPPBKYINPos();
    }
    // Rows count from 0 and the width serves as the number of rows, so in a grid of 5 this is row
    // 4.
    if (row() == g_pppConfig->gridWidth() - 1)
        swapShadowWithBackCover(moving);
    else
        shadowSprite->setVisible(true);
}

// In the last row, a resting tile hides its own shadow and shows the back cover of its column
// instead; a moving one does the reverse. Without a cover, the shadow's visibility stays as it
// was.
void ppPuzzleTile::swapShadowWithBackCover(bool moving) {
    Sprite* cover = board->backCover(column());
    if (!cover)
        return;
    if (!moving)
        cover->setFrameNamed(backCoverImage(g_pppConfig->gridWidth(), column(), castsVariantShadow()));
    cover->setVisible(!moving);
    shadowSprite->setVisible(moving);
}

void ppPuzzleTile::setSPPBKYINPos() {
    placeBorderAndShadow(position());
}

void ppPuzzleTile::placePicture(Vec2 offset) {
    pictureSprite->setPosition(offset);
    // Which overlays exist depends on the user group, and the number cover can be taken off later,
    // so null entries are normal.
    for (Sprite* overlay : overlays())
        if (overlay)
            overlay->setPosition(offset);
}

void ppPuzzleTile::placeBorderAndShadow(Vec2 point) {
    shadowSprite->setPosition(point);
    borderSprite->setPosition(point);
}

// The cell is recorded at once, so the tile belongs to its new cell while it is still on its way.
// Three steps at the default 0.05 seconds take 0.15 seconds.
void ppPuzzleTile::moveTo(const Vec2& cell, int steps, MoveDone done) {
    setTpos(cell);
    const float seconds = static_cast<float>(steps) * g_pppConfig->moveStepDuration;
    run(act::sequence(act::moveTo(seconds, cellCenter()), done ? act::call(std::move(done)) : nullptr));
}

void ppPuzzleTile::moveToBySelf(int steps, MoveDone done) {
    const Vec2 target = cellCenter();
    // Measured before the move starts. An id of 0 means that no sound plays, so a way of 4 pixels
    // neither starts nor stops one.
    const int soundId = position().distanceTo(target) >= kAudibleSlide ? g_snd->playEFSound(kSlideSound) : 0;
    moveTo(getTpos(), steps, [soundId, done = std::move(done)] {
        if (soundId != 0)
            g_snd->stopEFSound(soundId);
        if (done)
            done();
    });

    // Border and shadow start from the tile's present position and take the same time to the same
    // target, which keeps them under the tile all the way.
    setSPPBKYINPos();
    for (Sprite* follower : {shadowSprite.get(), borderSprite.get()})
        follower->run(act::moveTo(static_cast<float>(steps) * g_pppConfig->moveStepDuration, target));
}

void ppPuzzleTile::takeOffNumberCover() {
    if (!numberCover)
        return;
    numberCover->removeFromParent();
    // Without the reset, `overlays` would still hand out the removed sprite and `drawOverlay`
    // would go on drawing it. The empty field also makes a second call return early.
    numberCover.reset();
    hasNumberCover = true;
}

json11::Json ppPuzzleTile::serialize() const {
    json11::Json::object record = tileRecord(tileIndex, getTpos());
    record["hasNumberCover"] = hasNumberCover;
    return record;
}

void ppPuzzleTile::drawWithChildren(Renderer& renderer, const Affine& toWorld) {
    pictureSprite->drawTree(renderer, toWorld);
}

// The index runs from 0 to 2, in the order of `overlays`. This drawing does not pass through the
// tile itself, so the tile's visibility and its transform are applied here.
void ppPuzzleTile::drawOverlay(int index, Renderer& renderer, const Affine& layerToWorld) {
    if (Sprite* overlay = overlays().at(index); overlay && isVisible())
        overlay->drawTree(renderer, layerToWorld * transformToParent());
}

void ppPuzzleTile::ctrlAllSchedule(bool pause) {
    pausedFlag = pause;
    // Lifting the pause does not start this timer again.
    if (pause)
        cancelTimer("catchWithBallMoveUpdate");
    setPaused(pause);
}

// With the default sizes the border is (166 - 158) / 2 = 4 pixels wide. An anchor 79 pixels to the
// right of the centre therefore gives (4, 0), and the centre gives zero.
Vec2 ppPuzzleTile::getNewBKBorderOffSet(ppPuzzleConfig::pushpeTileAnchor anchor) const {
    const float border = (g_pppConfig->borderTileSize.width - g_pppConfig->tileSize.width) / 2;
    const Vec2 towardAnchor = position(getTpos(), anchor) - cellCenter();
    return towardAnchor * (border / g_pppConfig->tileSize.center().x);
}

Vec2 ppPuzzleTile::getHoleCenterBKOffSet() const {
    // The value less 7 is the index of a direction, so 9 gives 2. Other values have no hole and
    // get a zero offset.
    const int side = getValue() - kFirstHoleValue;
    if (side < kDirUp || side > kDirLeft)
        return {};
    // Grid rows count downward while y in the scene grows upward, hence the changed sign.
    const Vec2 step = TileGrid::dirDeltaArr[side];
    return Vec2{step.x, -step.y} * kHoleOffset;
}
