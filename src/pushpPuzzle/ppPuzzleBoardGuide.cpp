// The finger that shows the guide's moves.
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "framework/util/Nodes.h"
#include "pushpPuzzle/ppPuzzleBoard.h"
#include "pushpPuzzle/ppPuzzleTile.h"

using namespace engine;

namespace {

// The point of the finger picture that is pinned to the tile, as shares of its width and height.
constexpr Vec2 kFingertip{0.27f, 0.73f};
constexpr int kFingerZOrder = 10002;
constexpr int kDotZOrder = 10003;
constexpr float kPixelsPerSecond = 500;

constexpr float kLiftedFingerScale = 1.2f;
constexpr float kSmallDotScale = 0.5f;
constexpr float kPressedDotScale = 0.9f;
constexpr float kDotOpacity = 111;

// The beats of one showing, which finger and dot share.
constexpr float kBeat = 1.0f / 30;
constexpr float kApproachSeconds = 10 * kBeat;
constexpr float kPressSeconds = 4 * kBeat;
constexpr float kLiftSeconds = 6 * kBeat;
constexpr float kHoverSeconds = 5 * kBeat;
constexpr float kReturnSeconds = 18 * kBeat;
constexpr float kReturnEasing = 3;

ActionRef setScale(float scale) {
    return act::callWithNode([scale](Node& node) { node.setScale(scale); });
}

// The finger and the dot both drag with this one action, so they stay together. The wait comes
// first and lasts as long as a press; a way of 250 pixels then takes half a second.
ActionRef dragBy(Vec2 way) {
    return act::sequence(act::delay(kPressSeconds), act::moveBy(way.length() / kPixelsPerSecond, way));
}

ActionRef fingerCycle(Vec2 start, Vec2 way) {
    return act::forever(act::sequence(setScale(kLiftedFingerScale), act::moveTo(kApproachSeconds, start),
                                      act::scaleTo(kPressSeconds, 1), dragBy(way),
                                      act::scaleTo(kLiftSeconds, kLiftedFingerScale), act::delay(kHoverSeconds),
                                      act::easeOut(act::moveTo(kReturnSeconds, start), kReturnEasing)));
}

// One round must last as long as the finger's, or the two drift apart as they repeat. Both come to
// 47 beats plus the time of the drag: here 9 + 1 + 4 + 4 + 6 + 1 + 22, there 10 + 4 + 4 + 6 + 5 +
// 18.
ActionRef dotCycle(Vec2 start, Vec2 way) {
    return act::forever(act::sequence(act::place(start), setScale(kSmallDotScale), act::delay(kApproachSeconds - kBeat),
                                      act::fadeTo(kBeat, kDotOpacity), act::scaleTo(kPressSeconds, kPressedDotScale),
                                      dragBy(way), act::scaleTo(kLiftSeconds, kSmallDotScale), act::fadeOut(kBeat),
                                      act::delay(kHoverSeconds + kReturnSeconds - kBeat)));
}

// Empties the field before the sprite leaves its parent. A field that is already empty is left
// alone, and `addGuideSprites` takes an empty one as the sign to make a new sprite.
void discard(Ref<Sprite>& sprite) {
    if (const Ref<Sprite> held = std::exchange(sprite, nullptr))
        held->removeFromParent();
}

} // namespace

void ppPuzzleBoard::addGuideSprites() {
    if (!guideFinger) {
        guideFinger = addDecoration("teachfinger.png", kFingerZOrder);
        guideFinger->setAnchor(kFingertip);
    }
    if (!guideDot)
        guideDot = addDecoration("zhi_di.png", kDotZOrder);
}

void ppPuzzleBoard::fingerStart(int step) {
    const ppPuzzleConfig& config = *g_pppConfig;
    const int number = config.guideTileIds.at(step);
    // A tile that is already chosen is kept, so a step that the player left halfway goes on from
    // the tile's present cell.
    if (!guideTile)
        guideTile = puzzleTileAt(config.guideStartCells.at(number));
    const Vec2 start = guideTile->cellCenter();

    // A way round a corner is shown one leg at a time, the horizontal one first.
    Vec2 way = position(config.guideTargetCells.at(number), kAnchorCenter) - start;
    // With 300 across and 158 up still to go, this shows (300, 0). Once the tile is in the right
    // column, the next call shows (0, 158).
    if (way.x != 0)
        way.y = 0;
    // A way of no length has no direction, so `guideDir` then keeps its last value.
    if (way != Vec2{})
        guideDir = grid().dirBetweenPos(way, {});

    addGuideSprites();
    const Vec2 halfTile = config.tilePictureSize.center();
    // The finger comes in from the lower right in the first round. Later rounds begin where the
    // return has left it, at the start.
    guideFinger->setPosition(start + Vec2{halfTile.x, -halfTile.y});
    guideDot->setOpacity(0);
    runActionNew(guideDot, dotCycle(start, way));
    runActionNew(guideFinger, fingerCycle(start, way));
}

void ppPuzzleBoard::checkGuideStep() {
    const ppPuzzleConfig& config = *g_pppConfig;
    discard(guideFinger);
    // An unfinished step falls through to `fingerStart` with the same tile and step number.
    if (guideTile && guideTile->getTpos() == config.guideTargetCells.at(guideTile->tileIndex)) {
        guideTile = nullptr;
        // The index counts finished steps: with three steps, the third success makes it 3 and ends
        // the guide.
        if (++guideStepIndex >= config.guideStepCount)
            return onGuideOver();
        g_guideStep = guideStepIndex;
    }
    fingerStart(g_guideStep);
}

void ppPuzzleBoard::onGuideOver() {
    guideTile = nullptr;
    discard(guideFinger);
    discard(guideDot);
}
