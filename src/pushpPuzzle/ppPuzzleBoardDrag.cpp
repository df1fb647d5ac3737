// Dragging one tile along its row or column, and the sounds of that.
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "pushpPuzzle/ppPuzzleBoard.h"
#include "pushpPuzzle/ppPuzzleTile.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

#include <algorithm>

using namespace engine;

namespace {

/// This near its cell's centre, a tile may turn onto the other axis.
constexpr float kTurnRadius = 30;
/// A finger counts as far from its tile beyond this many cells.
constexpr float kFarCells = 0.75f;
/// In window widths: how far such a finger must go in a new direction before the tile follows.
constexpr float kFarTurnShare = 0.02f;
/// In window widths: a tile released this far from its cell goes on into the next.
constexpr float kFlickShare = 0.055f;
/// A tile released nearer than this to its cell's centre needs no animation.
constexpr float kSnapDistance = 2;

/// The front cover has faded once the tile has risen this many points.
constexpr float kCoverFadeDistance = 50;
// Opacity starts at 240 + 10 = 250 for a tile that has not risen and sinks towards 10 as the fade
// ends.
constexpr float kCoverOpacityRange = 240;
constexpr int kCoverLeastOpacity = 10;
constexpr float kCoverStretch = 0.1f;

constexpr const char* kDragSoundKey = "playMoveingEffectSoundSchedul";
constexpr float kDragSoundCheckSeconds = 0.05f;

// A tie, a zero delta included, counts as movement along the row.
AxisLock axisOf(Vec2 delta) {
    return std::abs(delta.x) < std::abs(delta.y) ? kAxisColumn : kAxisRow;
}

eDir directionAlong(AxisLock axis, Vec2 delta) {
    if (axis == kAxisRow)
        return delta.x < 0 ? kDirLeft : kDirRight;
    return delta.y < 0 ? kDirDown : kDirUp;
}

/// In the board layer, where y runs against the rows.
Vec2 unitVector(eDir dir) {
    // Without a direction the vector is zero, so isFlicked() finds no advance.
    if (!isStepDir(dir))
        return {};
    const Vec2 step = TileGrid::dirDeltaArr[dir];
    return {step.x, -step.y};
}

float windowWidth() {
    return director().windowSize().width;
}

} // namespace

// A tile already being dragged blocks a second touch. While the guide runs, its tile is the only
// one that can be picked up. A touch on an empty cell is accepted, but leaves `dragTile` null, so
// the later events do nothing.
bool ppPuzzleBoard::onTouchBegan(const Touch& touch) {
    if (boardLocked || levelWon || dragTile)
        return false;
    const Vec2 cell = touchAt(touch).first;
    if (!grid().beValidLoc(cell) || isBlockerCell(g_slidingTest, cell))
        return false;
    ppPuzzleTile* tile = puzzleTileAt(cell);
    if (tile && !g_guideOver && guideTile && tile != guideTile)
        return false;

    touchStartLocation = touch.position;
    touchStartCell = cell;
    dragTile = tile;
    if (dragTile)
        dragStartPosition = dragTile->position();
    moveEventCount = 0;
    axisLock = kAxisOpen;
    dragMoved = false;
    dragDir = lastFarDir = kNoDir;
    playMoveingEffectSound();
    return true;
}

void ppPuzzleBoard::onTouchMoved(const Touch& touch) {
    // The first move event only counts and moves nothing.
    if (!dragTile || !g_pppConfig->slideEnabled || ++moveEventCount == 1)
        return;
    // Measured straight from the starting point, so the tile also stops following when the finger
    // comes back within the threshold.
    if (touch.position.distanceTo(touchStartLocation) <= static_cast<float>(g_pppConfig->dragThreshold))
        return;

    // Converts from screen to layer units: 8 points at scale 0.8 move the tile by 10.
    const Vec2 delta = touch.delta() / gameLayer()->scale();
    // The axis has to be settled first, since it decides the direction, and both the wait for a
    // far finger and the move depend on that direction.
    lockAxis(delta);
    dragDir = directionAlong(axisLock, delta);
    if (waitsForFarFinger(touch.position) || !followFinger(delta))
        return;
    lastFarDir = dragDir;

    if (!dragTile->movingFlag && dragTile->position().distanceTo(dragStartPosition) > 1) {
        dragTile->movingFlag = true;
        dragTile->setFrameAndPosOFYinBkFreeze(true, axisLock);
    }
    // Past a third of the picture's width, 50 for one of 150, the tile changes cells while still
    // being dragged. The next events then measure from the new cell, which lets one drag cross
    // several cells.
    const Vec2 center = dragTile->cellCenter();
    if (dragTile->position().distanceTo(center) > dragTile->pictureSprite->size().width / 3 &&
        grid().dirBetweenPos(dragTile->position(), center) == dragDir)
        enterNeighbour(axisLock);
    dragTile->proOffsetAboutYinBk();
    updateFrontCover();
    dragMoved = true;
}

void ppPuzzleBoard::lockAxis(Vec2 delta) {
    const AxisLock axis = axisOf(delta);
    if (axisLock == kAxisOpen) {
        axisLock = axis;
    } else if (axis != axisLock && dragTile->position().distanceTo(dragTile->cellCenter()) < kTurnRadius) {
        // Turning is allowed only near the centre, and the tile is put exactly there first;
        // otherwise it would slide along the new axis up to 30 points off its line.
        dragTile->setPosition(dragTile->cellCenter());
        dragTile->setSPPBKYINPos();
        axisLock = axis;
    }
}

/// A finger that has run ahead of a blocked tile would otherwise shake it with every tremor.
bool ppPuzzleBoard::waitsForFarFinger(Vec2 finger) {
    const float scale = gameLayer()->scale();
    if (finger.distanceTo(gameLayer()->toWorld(dragTile->position())) <=
        g_pppConfig->tileSize.width * kFarCells * scale) {
        // With the anchor at the origin, a finger that next runs ahead in the same direction is
        // normally beyond the distance tested below and need not wait.
        farAnchorPoint = {};
        return false;
    }
    // A turn sets the anchor and holds the tile. In a window 750 wide at scale 1, the finger must
    // then get 15 points away before the tile follows.
    if (dragDir != lastFarDir) {
        farAnchorPoint = finger;
        lastFarDir = dragDir;
        return true;
    }
    return finger.distanceTo(farAnchorPoint) < windowWidth() * kFarTurnShare * scale;
}

bool ppPuzzleBoard::followFinger(Vec2 delta) {
    // Only the coordinate on the locked axis is replaced, so the tile stays on its line.
    Vec2 target = dragTile->position();
    (axisLock == kAxisRow ? target.x : target.y) = getCanMoveNextTilePos(dragDir, dragTile->getTpos(), delta);
    // The knock depends on the distance still to go. A tile already resting at the end has 0 left
    // and stays silent, however long the finger pushes.
    if (atRunEnd)
        playMoveingToBorderSound(target - dragTile->position(), false);
    // Against the guide's direction the tile stays put, and the caller does not count the event as
    // a move.
    if (!g_guideOver && dragDir != guideDir)
        return false;
    dragTile->setPosition(target);
    return true;
}

bool ppPuzzleBoard::isFree(Vec2 cell) const {
    // The bounds are tested first, so isBlankAt() is not asked about a cell off the grid.
    return grid().beValidLoc(cell) && isBlankAt(cell);
}

float ppPuzzleBoard::getCanMoveNextTilePos(ppPuzzleConfig::pushpeDir dir, Vec2 cell, Vec2 delta) {
    if (!dragTile || dir < kDirUp || dir > kDirLeft)
        return 0;
    const bool horizontal = dir == kDirLeft || dir == kDirRight;
    const auto along = [horizontal](Vec2 point) { return horizontal ? point.x : point.y; };

    const Vec2 neighbour = grid().tposAtTpos(cell, dir);
    // One event takes the tile to the neighbour's centre at most, or to its own if the neighbour
    // is taken. From x = 100 with a free neighbour at 250, a delta of 30 reaches 130 and one of
    // 200 reaches 250; with the neighbour taken, both stay at 100.
    const float limit = along(position(isFree(neighbour) ? neighbour : cell, kAnchorCenter));
    const float wanted = along(dragTile->position() + delta);
    const float reached = along(unitVector(dir)) > 0 ? std::min(limit, wanted) : std::max(limit, wanted);

    // Exact comparison works because a tile stopped by the limit takes over the centre's
    // coordinate unchanged.
    atRunEnd = reached == along(position(findFarthestPosition(cell, dir).farthest, kAnchorCenter));
    return reached;
}

void ppPuzzleBoard::enterNeighbour(AxisLock lock) {
    const Vec2 neighbour = grid().tposAtTpos(dragTile->getTpos(), dragDir);
    if (!isFree(neighbour) || isBlockerCell(g_slidingTest, neighbour))
        return;
    // The tile leaves its old cell on the grid before it is entered in the new one and told its
    // new place.
    removeTile(dragTile);
    insertTile(dragTile, neighbour);
    dragTile->publicSetPos(neighbour);
    dragTile->setFrameAndPosOFYinBk(lock);
}

void ppPuzzleBoard::updateFrontCover() {
    // The tile may have changed columns since the last event, so the previous cover is hidden
    // before the current one is looked up.
    if (shownBottomCover)
        shownBottomCover->setVisible(false);
    shownBottomCover = frontCover(dragTile->column());
    if (!shownBottomCover || dragTile->row() != g_pppConfig->gridWidth() - 1 || axisLock != kAxisColumn)
        return;

    const float scale = gameLayer()->scale();
    const float rise = dragTile->y() - dragTile->cellCenter().y;
    // Turns 50 screen points into layer units: 62 at scale 0.8. A rise of 31 then gives strength
    // 0.5 and opacity 130. The range test below keeps the strength above 0 and at most 1.
    const float fadeDistance = std::trunc(kCoverFadeDistance / scale);
    if (rise < 0 || rise >= fadeDistance)
        return;
    const float strength = 1 - rise / fadeDistance;
    shownBottomCover->setVisible(true);
    shownBottomCover->setScaleY(strength * (1 + kCoverStretch) / (scale + kCoverStretch));
    shownBottomCover->setOpacity(static_cast<int>(kCoverOpacityRange * strength) + kCoverLeastOpacity);
}

void ppPuzzleBoard::onTouchEnded(const Touch&) {
    endDrag(true);
}

void ppPuzzleBoard::onTouchCancelled(const Touch&) {
    endDrag(false);
}

void ppPuzzleBoard::endDrag(bool allowFlick) {
    if (!g_pppConfig->slideEnabled)
        return;
    // The timer must end before `dragTile` is cleared, because checkDragSound() uses it untested.
    stopDragSound();
    if (!dragTile)
        return;

    // A touch that never moved the tile skips settling, the win check and saving.
    if (dragMoved) {
        // A flick changes the cell first, so that settle() heads for the new centre.
        if (allowFlick && isFlicked())
            enterNeighbour({});
        settle();
        if (dragTile->getTpos() != touchStartCell)
            dealCheckPathFinish();
        if (g_guideOver)
            g_pppConfig->boardDirty = true;
        // An older save of this level would take the win back when it is restored.
        if (g_guideOver && levelWon)
            mainLayer->saveWhenAppTerminate();
    }
    // Until this is null, onTouchBegan() turns new touches down.
    dragTile = nullptr;
    if (!g_guideOver)
        checkGuideStep();
}

bool ppPuzzleBoard::isFlicked() const {
    // Only the distance beyond the cell's centre in the drag's direction counts; a tile on its way
    // back gives a negative value. In a window 750 wide the limit is 41.25, so 42 points are
    // enough. A tile that has already changed cells is not sent on.
    const float advance = (dragTile->position() - dragTile->cellCenter()).dot(unitVector(dragDir));
    return dragTile->getTpos() == touchStartCell && std::trunc(advance) > windowWidth() * kFlickShare;
}

void ppPuzzleBoard::settle() {
    // Measured before the tile moves, so the knock at the end matches the distance it travels.
    const Vec2 way = dragTile->cellCenter() - dragTile->position();
    if (std::max(std::abs(way.x), std::abs(way.y)) >= kSnapDistance) {
        if (!isFree(grid().tposAtTpos(dragTile->getTpos(), dragDir)))
            atRunEnd = true;
        dragTile->moveToBySelf(1, whileAlive(this, [this, way] {
                                   if (atRunEnd)
                                       playMoveingToBorderSound(way, true);
                               }));
    } else {
        // With under 2 points left on each axis, the knock is the weakest or none.
        dragTile->setPosition(dragTile->cellCenter());
        playMoveingToBorderSound(way, true);
    }

    if (shownBottomCover)
        shownBottomCover->setVisible(false);
    dragTile->movingFlag = false;
    dragTile->setFrameAndPosOFYinBkFreeze(false, {});
    // The cell is final by now, a flick included.
    uncoverIfHome(*dragTile);
}

void ppPuzzleBoard::playMoveingEffectSound() {
    if (!dragTile)
        return;
    soundCheckPosition = dragTile->position();
    every(kDragSoundKey, kDragSoundCheckSeconds, [this](float) { checkDragSound(); });
}

void ppPuzzleBoard::checkDragSound() {
    const float distance = soundCheckPosition.distanceTo(dragTile->position());
    soundCheckPosition = dragTile->position();
    // A tile held still pauses the sound instead of stopping it, so the same sound can resume on
    // the next movement.
    if (distance == 0)
        return audio().pause(dragSoundId);

    // Started at the first movement, so merely touching a tile makes no sound.
    if (dragSoundId == kNoSound && g_snd->efSoundOn)
        dragSoundId = audio().play(kSlideSound, true, g_snd->efSoundVolume);
    audio().resume(dragSoundId);
    if (g_snd->efSoundOn)
        audio().setVolume(dragSoundId, dragSoundVolume(distance));
}

void ppPuzzleBoard::stopDragSound() {
    cancelTimer(kDragSoundKey);
    // Forgetting the id lets the next drag start a new sound and makes a repeated call harmless to
    // a sound started later.
    audio().stop(std::exchange(dragSoundId, kNoSound));
}

void ppPuzzleBoard::playMoveingToBorderSound(Vec2 distance, bool released) {
    const int number = borderSoundNumber(distance.length(), released);
    // The number is at most 7, so one leading zero is enough: knock 3 plays "B_03.mp3".
    if (number > 0 && g_snd->efSoundOn)
        borderSoundId = audio().play("B_0" + to_string_pushp(number) + ".mp3");
}
