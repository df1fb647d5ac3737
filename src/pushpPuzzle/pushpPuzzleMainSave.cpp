// Each level keeps its board in the store, as one JSON text.
#include "data/CDataCenter.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "pushpPuzzle/SavedBoard.h"
#include "pushpPuzzle/ppPuzzleBoard.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

using namespace engine;
using json11::Json;

Json::array ppPuzzleMain::tileRecords() const {
    Json::array records;
    for (const pushpEntity* tile : board->tilesArr())
        records.push_back(tile->serialize());
    return records;
}

// One format serves both the wall's argument and the save. `finish` is left to the caller: a
// number for the wall, a bool for the save.
Json::object ppPuzzleMain::wallArgument(int pictureIndex, Json finish, Json::array boardInfo) const {
    return {{"type", "back"},
            {"curPlayIdx", pictureIndex},
            {"finish", std::move(finish)},
            {"evenFinish", evenFinish},
            {"boardInfo", std::move(boardInfo)}};
}

Json ppPuzzleMain::getStateData() const {
    Json::array records = tileRecords();
    if (records.empty())
        return {};
    // `finish` must be a bool here, since `bool_value` gives false for a number and a finished
    // level would come back unfinished.
    Json::object state = wallArgument(level - 1, isLevelFinished(), std::move(records));
    state["hasSaveData"] = hasSaveData;
    return state;
}

void ppPuzzleMain::saveWhenAppTerminate() {
    // Before its shuffle a board is solved, and would come back so.
    if (!std::exchange(g_pppConfig->boardDirty, false) || _awaitsShuffle)
        return;
    // The dirty mark is already cleared at this point, even when the shuffle made the call return,
    // which is why `saveNow` raises it again each time.
    saveKey = levelSaveKey(level);
    store().setString(saveKey, getStateData().dump());
    store().flush();
}

void ppPuzzleMain::saveNow() {
    g_pppConfig->boardDirty = true;
    saveWhenAppTerminate();
}

// The whole state is checked before the level's state or the board is touched, so a refused save
// leaves both alone.
bool ppPuzzleMain::startFromStateData(const Json& state) {
    const auto saved = readSavedBoard(state, g_slidingTest, g_pppConfig->puzzleSize, g_pppConfig->mapSize);
    if (!saved)
        return false;
    g_data->setJigsawState(level, state["finish"].bool_value() ? 1 : 0, false);
    board->restoreTiles(*saved);
    return true;
}
