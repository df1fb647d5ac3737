// Saving and restoring a game.
#include "blocks/CVossaBoard3D.h"

#include "blocks/GameCount.h"
#include "data/CGuide.h"
#include "data/CbCfg.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "framework/GameConfig.h"
#include "framework/PzCoreAudio.h"

using namespace blocks;
using namespace engine;

// Each pair of board type and mode has its own keys. Changing a name or the pattern would cut
// players off from the games and records stored under the old key.
std::string CVossaBoard3D::storageKey(const std::string& base) const {
    return base + "_block" + g_data->_boardNames[_boardType] + "_mode" + g_data->_modeNames[_gameMode];
}

std::string CVossaBoard3D::getGameProfileKey() const {
    return storageKey(g_bCfg->gameSaveKey);
}

std::string CVossaBoard3D::getHighScoreProfileKey() const {
    return storageKey(g_bCfg->highScoreKey);
}

// Empty when the app has no table. A table is indexed by mode first and then by board type, and an
// index outside it throws.
std::string CVossaBoard3D::getLeaderBoardKey() const {
    const auto table = g_bCfg->leaderboardIds.find(g_gameCfg.appId);
    return table == g_bCfg->leaderboardIds.end() ? "" : table->second.at(_gameMode).at(_boardType);
}

json11::Json CVossaBoard3D::getStateData() {
    // The sound switch lives in the audio core, so it is copied into the progress just before
    // saving. This is why the method is not const.
    progress.isPlayMusic = g_snd->efSoundOn;
    SavedGame game{progress, {}, {}};
    for (const CVossaTile3D* tile : allTiles())
        if (tile->saved().value != kBlocked)
            game.tiles.push_back(tile->saved());
    // An empty slot is saved as an empty entry, so that a position in the list remains the slot
    // number when the game is restored.
    for (const CVossaShape3D* shape : _slots)
        game.slots.push_back(shape ? std::optional(shape->offer()) : std::nullopt);
    return toJson(game);
}

// Also runs when the scene leaves for the wall. A guided game is not stored, and the flush keeps
// the write from waiting for a later one.
void CVossaBoard3D::saveWhenAppTerminate() {
    if (_guided)
        return;
    engine::store().setString(getGameProfileKey(), getStateData().dump());
    engine::store().flush();
}

// Only the guide levels have a prepared game. Board type 1 and level 2 look up "step12".
std::optional<SavedGame> CVossaBoard3D::preparedGame() const {
    if (_levelCount > g_bCfg->guideLevels)
        return std::nullopt;
    return parseSavedGame(g_guide->stepTexts[formatText("step%d%d", _boardType, _levelCount)]);
}

// Tiles are restored before the shapes are checked, because what fits depends on the filled field.
void CVossaBoard3D::startFromStateData(const SavedGame& game) {
    progress = game.progress;
    if (_levelCount <= g_bCfg->guideLevels)
        progress.isPlayMusic = true;
    // This mode deals no coins, as considerCoin shows, so those in the saved state are dropped
    // here and from the offers below.
    if (playsOnlyBlocks())
        progress.coins = progress.coins2 = 0;
    for (const SavedTile& tile : game.tiles)
        restoreTile(tile);

    // The second guided game offers just the middle shape, the one that the guide's hand drags.
    const bool middleOnly = _guided && _levelCount == 2;
    for (int slot = 0; slot < std::ssize(_slots) && slot < std::ssize(game.slots); ++slot) {
        std::optional<Offer> offer = game.slots[slot];
        if (!offer || (middleOnly && slot != kMiddleSlot))
            continue;
        if (playsOnlyBlocks())
            offer->coin = kCoinNone;
        createShape(slot, *offer, false);
    }

    checkShapesCanPut();
    if (const auto placements = getPutInfoArr(false); placements.size() == 1)
        showTipPoses(placements.front());
    // switchEFSound takes no target state, so it is called only when the present setting differs
    // from the saved one.
    if (g_snd->efSoundOn != progress.isPlayMusic)
        g_snd->switchEFSound();
}

void CVossaBoard3D::restoreTile(SavedTile tile) {
    // A negative value would read as a blank or a blocked cell.
    if (tile.value > g_bCfg->tileColorCnt || tile.value < 0)
        tile.value = rng().between(1, g_bCfg->tileColorCnt);
    // A cell that is already taken keeps its tile, so of two entries for one cell the first wins.
    if (isBlankAt({tile.cell.x, tile.cell.y}))
        createTile(tile.cell, tile.value, false, tile.coin);
}
