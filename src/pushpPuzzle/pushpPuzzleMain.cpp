/*
 * Runs the layer of the sliding puzzle, from choosing a level to passing touches to its board.
 * Every entry goes through `enterFromWall` to `loadCCBFinish`, which swaps the picture, and on to
 * `startGameMain`, which builds a new board and fills it from the guide, a saved state or a new
 * set of tiles. Touches stay locked until `beginPlay` runs after a short delay. The user group and
 * the state of the guide are globals that decide which of these ways is taken.
 */
#include "pushpPuzzle/pushpPuzzleMain.h"

#include "data/CDataCenter.h"
#include "data/PictureList.h"
#include "data/PieceCutting.h"
#include "engine/audio/Audio.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "framework/CGConst.h"
#include "framework/PzCoreAudio.h"
#include "framework/PzCoreButton.h"
#include "framework/util/Layouts.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"
#include "pushpPuzzle/GuideSteps.h"
#include "pushpPuzzle/SavedBoard.h"
#include "pushpPuzzle/ppPuzzleBoard.h"

#include <algorithm>

using namespace engine;
using json11::Json;

namespace {

constexpr const char* kStartKey = "gamebeginandshowpicture2second377";
constexpr float kStartDelaySeconds = 0.2f;
constexpr Size kFifteenGrid{4, 4};

// Set on each entry, so it names the layer entered last. Being weak, it does not keep that layer
// alive.
Weak<ppPuzzleMain> latestLayer;

} // namespace

Ref<ppPuzzleMain> ppPuzzleMain::Layer(int level) {
    const Ref<ppPuzzleMain> layer = loadFromCCB("gameMainLayer7.ccbi").as<ppPuzzleMain>();
    if (layer)
        layer->enterFromWall(level);
    return layer;
}

ppPuzzleMain* ppPuzzleMain::getInstance() {
    return latestLayer;
}

Ref<Scene> startppPuzzleGame() {
    return make<Scene>(ppPuzzleMain::Layer(1).get());
}

ppPuzzleMain::ppPuzzleMain() {
    events().listen(this, CGConst::instance()->evtEnterBackground, [this](const Payload&) {
        // The event can arrive before a level has been loaded, when there is nothing to save.
        if (board)
            saveWhenAppTerminate();
    });
}

ppPuzzleMain::~ppPuzzleMain() {
    // The listener captures `this`, so it must be gone before the layer is.
    events().removeAll(this);
    if (!board)
        return;
    // When the player has left, the tracks that play now are those of the next scene.
    if (!leaving)
        g_snd->stopAllBG();
    // The board goes before the picture from which its tiles were cut.
    discardBoard();
    releasePicture();
}

void ppPuzzleMain::onLayerDidLoad() {
    // A level that is missing or is not a number reads as 0, which `enterFromWall` raises to 1.
    enterFromWall(params["level"].int_value());
}

void ppPuzzleMain::enterFromWall(int firstLevel) {
    // An empty list must stop here: `std::clamp` is undefined when its upper bound, 0, lies below
    // its lower bound, 1.
    if (g_levelsCfgArr.empty())
        return;
    setMainGlobalOption();
    latestLayer = this;
    loadCCBFinish(std::clamp(firstLevel, 1, static_cast<int>(g_levelsCfgArr.size())), true);
}

// Returns true only for the three button names. A node of the wrong type still counts as bound,
// but its field is null and the error is logged, so users of these fields check them first.
bool ppPuzzleMain::bindMember(const std::string& name, Node& node) {
    QCoreLayer::bindMember(name, node);
    const std::map<std::string, Weak<PzCoreButton>*> buttons{{"btnOverJigsawnext", &btnOverJigsawnext},
                                                             {"btnBackJigsaw", &btnBackJigsaw},
                                                             {"btnreplaygame", &btnreplaygame}};
    const auto button = buttons.find(name);
    if (button == buttons.end())
        return false;
    *button->second = dynamic_cast<PzCoreButton*>(&node);
    if (!*button->second)
        logError("The member %s is a %s, not a PzCoreButton", name.c_str(), node.className().c_str());
    return true;
}

// The layer's own handlers win over those of the base class with the same name.
ControlHandler ppPuzzleMain::findSelector(const std::string& name) {
    const ControlHandler own = selectorFrom<ppPuzzleMain>(name, {
                                                                    {"onTipClose", &ppPuzzleMain::onNextTipClose},
                                                                    {"onTipOk", &ppPuzzleMain::onNextTipOk},
                                                                });
    return own ? own : QCoreLayer::findSelector(name);
}

void ppPuzzleMain::setMainGlobalOption() {
    addSingleTouchListener(this, std::bind_front(&ppPuzzleMain::onTouchBegan, this),
                           std::bind_front(&ppPuzzleMain::onTouchMoved, this),
                           std::bind_front(&ppPuzzleMain::onTouchEnded, this),
                           std::bind_front(&ppPuzzleMain::onTouchCancelled, this), true);
    // Set before the loop, which hands this same handler to each button that was found.
    onClick = std::bind_front(&ppPuzzleMain::CoreClickButton1, this);
    for (PzCoreButton* button : {btnOverJigsawnext.get(), btnBackJigsaw.get(), btnreplaygame.get()})
        if (button)
            button->onClick = onClick;
}

void ppPuzzleMain::loadCCBFinish(int newLevel, bool fromMap) {
    // Has to come before `_picture` is replaced, because it reads there which plists, frame and
    // music to let go.
    releasePicture();
    level = newLevel;
    _picture = g_levelsCfgArr.at(level - 1);
    cachePlists(_picture->plists, true);
    dealSplitJigsawPieces(*_picture);
    startGameMain(fromMap, _picture->music);
}

// Undoes what `loadCCBFinish` loaded. The record is empty afterwards, so a second call does
// nothing.
void ppPuzzleMain::releasePicture() {
    if (!_picture)
        return;
    unCachePlists(_picture->plists, true);
    spriteFrames().remove(_picture->picture);
    // What the picture's pack brought plays with its puzzle alone: its music, by whatever name it came.
    if (!_picture->name.empty())
        audio().unloadBeneath(files().writablePath() + _picture->name);
    dealRleaseJigsawPieces(*std::exchange(_picture, std::nullopt));
}

void ppPuzzleMain::startGameMain(bool fromMap, const std::string& music) {
    // Has to be set before the board is made, because tiles read the grid's width as they are
    // built.
    if (g_slidingTest == kGroupFifteen)
        g_pppConfig->mapSize = kFifteenGrid;
    // A group without guide steps counts as having finished the guide, so `fillBoard` does not
    // start one and the music plays at once.
    if (guideStepsFor(g_slidingTest).empty())
        g_guideOver = true;
    if (!g_snd->bgMusicOn)
        g_snd->switchBGMusic();

    touchEnabled = false;
    // A restart within the delay would otherwise let the earlier start run on the new board.
    cancelTimer(kStartKey);
    discardPreview();
    discardBoard();
    board = make<ppPuzzleBoard>(this, level);
    fillBoard(fromMap);
    addChild(board);

    // A finished level opens its closing layer at once. `beginPlay` is not scheduled, so the board
    // is not shuffled and touches stay locked.
    if (isLevelFinished()) {
        _awaitsShuffle = false;
        openOverLayer();
    } else {
        playAnimation("reset");
        showThumbnailFrame(true);
        once(kStartKey, kStartDelaySeconds, [this](float) { beginPlay(); });
    }

    g_snd->stopAllBG();
    // While the guide is still to be done, the level stays without background music.
    if (g_guideOver) {
        g_snd->playBGMusic(music, true);
        g_snd->fadeInAllMusic();
    }
    showBackgrounds();
}

void ppPuzzleMain::discardBoard() {
    // The field is already null while the old board is taken apart, so code that runs meanwhile
    // finds no board instead of half of one.
    if (const Ref<ppPuzzleBoard> old = std::exchange(board, nullptr)) {
        old->removeAllTilesForNewKeyWord();
        old->removeAllTiles();
        old->removeFromParent();
    }
}

void ppPuzzleMain::fillBoard(bool fromMap) {
    const bool guided = !g_guideOver && !testMood_guide;
    setPzNodeVisible("guideCover", guided);
    // Needed before the saved state is read below, which is looked up under this key.
    saveKey = levelSaveKey(level);
    _awaitsShuffle = false;
    if (guided) {
        fingerBegin();
        guideBegin();
    } else if (!fromMap || testMood_guide || !startFromStateData(Json::parse(store().getString(saveKey)))) {
        // Reached on a restart, in the guide's test mode, or when the saved state cannot be used.
        // The shuffle is left to `beginPlay`.
        board->createBeginTilesEx();
        _awaitsShuffle = true;
    }
}

void ppPuzzleMain::beginPlay() {
    // Reading the flag also clears it, so a board is shuffled at most once. A restored or guided
    // board never sets it and keeps its order.
    if (std::exchange(_awaitsShuffle, false))
        board->randomBoardTilesBeginGame();
    showThumbnail();
    touchEnabled = true;
}

void ppPuzzleMain::showBackgrounds() {
    // The walled group has a background of its own in place of the other two. The group of fifteen
    // keeps only `boardBk`.
    const bool walled = g_slidingTest == kGroupWalled;
    setPzNodeVisible("gameBackLat", !walled && g_slidingTest != kGroupFifteen);
    setPzNodeVisible("gameBackLat1", walled);
    setPzNodeVisible("boardBk", !walled);
}

bool ppPuzzleMain::isLevelFinished() const {
    // A level without an entry counts as unfinished, just like one whose state is 0. The lookup
    // with `find` adds no entry.
    const auto state = g_data->_finishedJigsawDic.find(std::to_string(level));
    return state != g_data->_finishedJigsawDic.end() && state->second != 0;
}

void ppPuzzleMain::restartUnfinished() {
    // The state is cleared first, or `startGameMain` would take the level for finished and open
    // the closing layer again. The false below makes `fillBoard` pass over the saved state.
    g_data->setJigsawState(level, 0, false);
    loadCCBFinish(level, false);
}

bool ppPuzzleMain::onTouchBegan(const Touch& touch) {
    // One finger at a time: a second touch is refused until the first has ended or been cancelled.
    if (!touchEnabled || !board || _fingerDown)
        return false;
    logInfo("onTouchBegan");
    // If the board refuses the touch, the flag stays false and the next touch can try again.
    _fingerDown = board->onTouchBegan(touch);
    return _fingerDown;
}

void ppPuzzleMain::onTouchMoved(const Touch& touch) {
    board->onTouchMoved(touch);
}

void ppPuzzleMain::onTouchEnded(const Touch& touch) {
    logInfo("onTouchEnded");
    // Cleared before the board is told, so whatever the board sets off in reply finds the finger
    // already up.
    _fingerDown = false;
    board->onTouchEnded(touch);
}

void ppPuzzleMain::onTouchCancelled(const Touch& touch) {
    logInfo("onTouchCancelled");
    // A cancelled touch must free the flag as well, or no later touch would be accepted.
    _fingerDown = false;
    board->onTouchCancelled(touch);
}
