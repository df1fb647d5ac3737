// What follows a drop: new tiles, cleared lines and points.
#include "blocks/CVossaBoard3D.h"

#include "blocks/CVossaGameLayer3D.h"
#include "blocks/Points.h"
#include "blocks/pieceSprite3D.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace blocks;
using namespace engine;

namespace {

// Turns a dropped shape into tiles, clears the lines that it completes and pays out the points.
// completePlacement runs once the shape has settled; it adds the tiles and their points, then
// passes to checkErases, which finds the lines on the real board and has clearLines take them off.
// Grid, score and coin counts change at once, while the animations, the score display and the
// coins shown catch up later. The delays returned on the way tell checkErases how long to wait
// before the guide goes on or the game's end is checked.
constexpr float kClearDelay = 0.03f;
constexpr float kScoreDisplayDelay = 0.5f;
constexpr float kScoreLabelMargin = 25;

/// For the first, second and third tile beside a cleared line.
constexpr float shakeLen3D[] = {8, 4, 2};
// Added to a scale of 1: the nearest tile swells to 1.1, and the two behind it keep their size.
constexpr float shakeScaleAdd3D[] = {0.1f, 0, 0};
/// On the screen, by direction.
constexpr Vec2 kShakeOffsets[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {0, 1}, {0, -1}, {0, -1}};

// With the switch on, a single line draws one of the "wood" sounds at random, two lines play
// "woodm2.mp3", and seven play "woodm5.mp3", since the number stops at 5.
std::string clearingSound(int lines) {
    if (!test_efx_telmMode)
        return g_bCfg->sndWood;
    return lines == 1 ? formatText("wood%d.mp3", rng().between(1, 3)) : formatText("woodm%d.mp3", std::min(lines, 5));
}

// A cell at distance 3 with a step of 0.05 starts 0.15 seconds after one at distance 0.
float waveDelay(LineCell member) {
    return static_cast<float>(member.distance) * g_bCfg->waveStepDelay;
}

} // namespace

void CVossaBoard3D::completePlacement(Cell drop) {
    // Shape and preview are taken out of slot and drag first, as both are needed after
    // removeCurShape.
    const Ref<CVossaShape3D> shape = _slots[_drag->slot];
    const EraseResult preview = std::move(_drag->preview);
    removeCurShape();
    clearTipInfo();

    // From here on `_images` falls back to this value whenever no drag is under way.
    _lastTileValue = shape->tileValue();
    _lastPlaced = field().coveredCells(shape->cells(), drop);
    Vec2 sum;
    float onLines = 0;
    // Coins are matched by position, so the covered cells must come in the same order as the
    // shape's own cells.
    for (int index = 0; const Cell cell : _lastPlaced) {
        CVossaTile3D* tile = createTile(cell, _lastTileValue, true, shape->coinAt(index++));
        if (posInEraseRange(cell, preview)) {
            tile->chgStatus(kTileLit);
            sum += centreOf(cell);
            ++onLines;
        }
    }

    const int points = g_bCfg->scoreFactors.at(g_bCfg->scoreMode) * static_cast<int>(_lastPlaced.size());
    updateScoreUI(addScoreKernal(points, false));
    // The label goes to the mean of the new cells that lie on completed lines: centres at x 10 and
    // 30 put it at 20.
    checkErases(onLines > 0 ? _container->toWorld(sum / onLines) : Vec2(), kClearDelay);
    _scene.tmpHideTeachLayer();
}

void CVossaBoard3D::checkErases(Vec2 labelPosition, float step) {
    const EraseResult result = getEraseStatic(field(), _lastPlaced);
    const float lastStart = result.lines.empty() ? 0 : clearLines(result, labelPosition, step);
    // Covers the last tile's start and its animation: a start at 0.23 and an erase time of 0.4
    // give 0.63 seconds. Without lines there is no wait.
    const float wait = lastStart > 0 ? lastStart + g_bCfg->eraseTime : 0;
    if (_guided) {
        once("checkGuideNext", wait, [this] {
            onLvlFinish();
            _scene.onNextGuide();
        });
        return;
    }
    // The cleared tiles have left the grid by now, even if they are still falling, so new shapes
    // are judged against the board as it will look.
    checkRefreshShapes();
    checkShapesCanPut();
    scheduleGameOverCheck(wait);
}

float CVossaBoard3D::clearLines(const EraseResult& result, Vec2 labelPosition, float step) {
    float lastStart = 0;
    int cellCount = 0;
    for (const EraseObj& line : result.lines) {
        for (const LineCell member : line.cells) {
            lastStart = std::max(lastStart, disappearTileAt(member, step));
            for (const std::optional<Step>& side : {line.sideDirLow, line.sideDirHigh})
                if (side)
                    shakeAni(member, static_cast<eDir>(*side));
            // A cell where two lines cross counts once for each line, though its tile goes only
            // once: two crossing lines of 8 cells score 16 cells and remove 15 tiles.
            ++cellCount;
        }
    }
    const int lineCount = static_cast<int>(result.lines.size());
    g_snd->playEFSound(clearingSound(lineCount));
    _addScoreFlowLabel(labelPosition, linePoints(g_bCfg->scoreMode, lineCount, cellCount), lineCount);
    return lastStart;
}

ScoreChange CVossaBoard3D::addScoreKernal(int points, bool fromLines) {
    const bool levelUp = addPoints(progress, _best, points);
    if (levelUp)
        _source.createLvlSpecies(progress.lvl);
    return {levelUp, progress.score, fromLines};
}

void CVossaBoard3D::updateScoreUI(ScoreChange change) {
    _scene.updateScore();
    _scene.playScorePluseAni(change.levelUp);
}

float CVossaBoard3D::disappearTileAt(LineCell member, float baseDelay) {
    const float delay = baseDelay + waveDelay(member);
    // Null when a crossing line has already taken the tile, so its coin isn't counted twice. The
    // Ref keeps the tile for the calls after removeTile.
    if (const Ref<CVossaTile3D> tile = blockAt(member.cell)) {
        removeTile(tile);
        updateAroundTileSplitShadow(member.cell);
        countCoin(tile->coinType());
        tile->coinFlies = true;
        tile->dropAndRemoveAni(delay, {}, kDirNone);
    }
    return delay;
}

void CVossaBoard3D::countCoin(eTileYinfuType coin) {
    // With the tile that leaves the board, so that no board is stored without both.
    if (coin == kCoinNone)
        return;
    ++(coin == kCoinStory ? progress.coins2 : progress.coins);
    // Keeps coinsShown steady for now: with 5 shown, clearing two coins makes the total 7 with 2
    // still to fall, and coinFalls then raises it to 6 and 7.
    ++_coinsToFall;
}

int CVossaBoard3D::coinFalls() {
    _coinsToFall = std::max(_coinsToFall - 1, 0);
    return coinsShown();
}

void CVossaBoard3D::shakeAni(LineCell member, eDir direction) {
    if (!g_bCfg->shakeOn)
        return;
    // A third of the erase time goes out and two thirds come back, so the shake lasts as long as
    // an erasure.
    const float out = g_bCfg->eraseTime / 3;
    Vec2 cell = toPoint(member.cell);
    for (std::size_t rank = 0; rank < std::size(shakeLen3D); ++rank) {
        cell = grid().tposAtTpos(cell, direction);
        CVossaTile3D* tile = blockAt(toCell(cell));
        // The push doesn't jump a gap: the first empty cell ends it for the tiles beyond.
        if (!tile)
            return;
        const auto push = act::sequence(act::moveBy(out, kShakeOffsets[direction] * shakeLen3D[rank]),
                                        act::moveBy(2 * out, kShakeOffsets[gDirOp[direction]] * shakeLen3D[rank]));
        const auto swell = act::sequence(act::scaleTo(out, 1 + shakeScaleAdd3D[rank]), act::scaleTo(2 * out, 1));
        tile->run(act::sequence(act::delay(waveDelay(member)), act::together(push, swell)));
    }
}

void CVossaBoard3D::_addScoreFlowLabel(Vec2 position, int points, int lineCount) {
    // The points are booked before the label appears, and only their display waits for it.
    const ScoreChange change = addScoreKernal(points, true);
    if (!g_bCfg->scoreLabelOn) {
        updateScoreUI(change);
        return;
    }
    const auto label = make<pieceSprite3D>();
    setSpriteU(label, formatText("fenshu_%d.png", lineCount));
    // The margin includes half the label's width, so the image must be set before: a label 100
    // wide keeps its centre 75 from the edge.
    position.x = _scene.keepOnScreen(position.x, label->size().width / 2 + kScoreLabelMargin);
    label->setPosition(position);
    label->toss(rng().between(15, 18), 10);
    _scene.addChild(label);
    once("addscoreflow", kScoreDisplayDelay, [this, change] { updateScoreUI(change); });
    _scene.playEraseTip(position, lineCount);
}
