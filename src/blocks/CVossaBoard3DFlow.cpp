// Hints, the end of a game, and what analytics hear of a game.
#include "blocks/CVossaBoard3D.h"

#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "blocks/CVossaGameLayer3D.h"
#include "blocks/GameCount.h"
#include "data/CbCfg.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "framework/Analytics.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"

using namespace blocks;
using namespace engine;

namespace {

constexpr int kAnalyticsMode = 1;
constexpr int kGamesCounter = 502;
constexpr const char* kLevelTypeSuffixes[] = {"", "_guide", "_first", "_normal"};

enum OverReason { kNothingFits = 0, kLingering = 1 };
constexpr float kLingerSeconds = 2.2f;

constexpr float kGreyWaveDelay = 5.0f / 6;
constexpr float kGreyWaveRowSeconds = 7.0f / 48;

} // namespace

// Two placements are enough to tell a finished game, a forced move and a free choice apart, so the
// search stops there unless all is set. The limit handed on shrinks as placements are found: after
// one from the first shape, the next shape is asked for at most one more.
std::vector<Placement> CVossaBoard3D::getPutInfoArr(bool all) const {
    const Field now = field();
    const std::size_t limit = all ? std::numeric_limits<std::size_t>::max() : 2;
    std::vector<Placement> placements;
    for (const CVossaShape3D* shape : _slots)
        if (shape)
            for (const Cell drop : now.dropCells(shape->cells(), limit - placements.size()))
                placements.push_back({shape->cells(), drop});
    return placements;
}

void CVossaBoard3D::initTipLayer() {
    _tipLayer = make<Node>();
    _container->addChild(_tipLayer, -1);
}

void CVossaBoard3D::clearTipInfo() {
    _tipLayer->removeChildren();
}

// Adds to whatever the layer already shows. A caller that wants the old hint gone clears it first,
// as autoTishi does.
void CVossaBoard3D::showTipPoses(const Placement& placement) {
    if (!g_bCfg->tipOn)
        return;
    for (const Cell cell : field().coveredCells(placement.cells, placement.drop)) {
        const Ref<Sprite> hint = getSpriteU(_images.hintImage());
        hint->setPosition(centreOf(cell));
        _tipLayer->addChild(hint);
    }
    ctrlTipLayerVisible(true);
}

void CVossaBoard3D::ctrlTipLayerVisible(bool visible) {
    if (g_bCfg->tipOn)
        _tipLayer->setVisible(visible);
}

// With the idle hint switched on, a random placement is shown again and again at the configured
// interval.
void CVossaBoard3D::startTishi() {
    if (g_bCfg->idleTipOn)
        every("autoTishi", static_cast<float>(g_bCfg->idleTipDelay), [this] { autoTishi(); });
}

void CVossaBoard3D::autoTishi() {
    const std::vector<Placement> placements = getPutInfoArr(true);
    // A forced move has its hint already, from checkGameOver or startFromStateData, and must not
    // be cleared here. With no placement at all there would be nothing to pick from.
    if (placements.size() < 2)
        return;
    clearTipInfo();
    showTipPoses(placements[rng().below(static_cast<int>(placements.size()))]);
}

// The verdict falls at once and only the reaction waits for the delay. progress.over has to be set
// before keepWinnings, because the state stored there includes the progress.
void CVossaBoard3D::scheduleGameOverCheck(float delay) {
    progress.over = getPutInfoArr(false).empty();
    if (progress.over)
        keepWinnings();
    once("checkGameOver", delay, [this] { checkGameOver(); });
}

void CVossaBoard3D::keepWinnings() {
    // The game is over from the moment that its last shape lands, and a board stored from then on is never played
    // again: what the game won goes to the store in the same transaction as that board, before the popup shows it.
    if (progress.newRecord)
        engine::store().setString(getHighScoreProfileKey(), json11::Json(_best.score).dump());
    if (!_guided)
        engine::store().setString(getGameProfileKey(), getStateData().dump());
    holdGameNumber(currentGameNumber() + 1);
    const std::optional<PieceBooking> pieces = _scene.keepWonPieces(progress);
    g_data->saveData();
    if (pieces)
        g_data->reportOpening(*pieces);
}

void CVossaBoard3D::checkGameOver() {
    const std::vector<Placement> placements = getPutInfoArr(false);
    // Follows the verdict of scheduleGameOverCheck rather than the list just made, since the
    // winnings were stored on the strength of that verdict.
    if (progress.over)
        gameOver(kNothingFits);
    else if (placements.size() == 1)
        showTipPoses(placements.front());
    else
        startTishi();
    ++progress.step;
}

void CVossaBoard3D::gameOver(int reason) {
    onTouchCancelled();
    _scene.reportTodayScore();
    _scene._ctrlMusic(false, "", QGameLayer::kButtonMusicVolume);
    g_snd->playEFSound(g_bCfg->sndOver);
    // The best score, the game's number and the pieces were stored when the last shape landed.
    reportLvlFinish();
    // Only kLingering holds the popup back, by 2.2 seconds. The inner timer adds no delay of its
    // own.
    once("tilesAniDelay", reason == kLingering ? kLingerSeconds : 0, [this] { openOver(0, "overDelay"); });
}

void CVossaBoard3D::openOver(float delay, const std::string& key) {
    once(key, delay, [this] { _scene.openOver(); });
}

// Sends a wave over the board, one step later for each new row. The first row met starts after 5/6
// of a second, about 0.83, and the third after 0.83 + 2 * 7/48, about 1.13.
void CVossaBoard3D::playTilesOver() {
    float delay = kGreyWaveDelay;
    std::optional<int> lastRow;
    for (CVossaTile3D* tile : allTiles()) {
        const int row = tile->boardCell().y;
        // The delay grows whenever the row differs from that of the tile before, so the wave is
        // even only if allTiles goes row by row. A row without tiles adds no pause.
        if (lastRow && row != lastRow)
            delay += kGreyWaveRowSeconds;
        lastRow = row;
        tile->once("playDieAni", delay, [tile] { tile->playDieAni(); });
    }
    once("overDelay", 0, [this] { _scene.playPreOverAni(); });
}

void CVossaBoard3D::onLvlBegin() {
    onEvent_startLevel(kAnalyticsMode, _levelCount);
    onEvent(formatText("lvlBegin%d", _levelCount));
}

// Moves the game number on itself. gameOver calls reportLvlFinish directly instead, because
// keepWinnings has dealt with the number by then.
void CVossaBoard3D::onLvlFinish() {
    setGameNumber(currentGameNumber() + 1);
    reportLvlFinish();
}

void CVossaBoard3D::reportLvlFinish() const {
    onEvent_finishLevel(kAnalyticsMode, _levelCount, "", "", progress.step, progress.score, 0, 0, 0);
    // The events carry the level just finished, while this counter takes the current game number,
    // which onLvlFinish has already raised.
    gtuser2::GTUser::getInstance()->updateCustomIntDic(kGamesCounter, currentGameNumber());
    onEvent(formatText("lvlFinish%d", _levelCount));
}

// The index picks a suffix and must lie between 0 and 3, as nothing checks it. Index 0 leaves just
// the board and mode names, which is what _onStart reports.
std::string CVossaBoard3D::getLvlType(int index) const {
    return g_data->_boardNames[_boardType] + "_" + g_data->_modeNames[_gameMode] + kLevelTypeSuffixes[index];
}
