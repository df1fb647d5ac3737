// The sliding scene's ways into a level. Playing the tiles is in tests/e2e/test_sliding.py.
#include "pushpPuzzle/pushpPuzzleMain.h"

#include "app/StartGame.h"
#include "data/CDataCenter.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "pushpPuzzle/ppPuzzleConfig.h"
#include "support/OnStage.h"

using namespace engine;
using test::runFor;
using test::runFrames;

namespace {

// Starts the game in a chosen group and opens levels directly, past the wall. The layer is held by
// a reference of its own, so the helpers can go on asking it after it has been handed to the
// scene.
class SlidingScene : public test::OnStage {
protected:
    void startGroup(int group) {
        store().setBool("already_open", true);
        store().setInt("user_group", group);
        // Marks the guide as over, so that levels open on an ordinary board and not on a guide
        // board.
        store().setBool(kGuideOverKey, true);
        startGame();
        // Set after the start, because it belongs to the data of the running game.
        g_data->_openedJigsawCnt = 3;
    }

    ppPuzzleMain& open(int level) {
        layer = ppPuzzleMain::Layer(level);
        director().replaceScene(make<Scene>(layer.get()));
        runFrames();
        return *layer;
    }

    // Gives null while there is no thumbnail, so callers assert it before they ask for its size.
    Node* preview() const { return layer->member("nodepreview")->childNamed("previewSprite"); }
    bool shows(const char* member) const { return layer->member(member)->isShown(); }

    void press(const char* button) {
        tap(layer->member(button)->boxInWorld().center());
        runFor(0.1);
    }

    Ref<ppPuzzleMain> layer;
};

TEST_F(SlidingScene, AFinishedLevelOpensOnItsPictureAndReplayPutsItBackInPlay) {
    startGroup(2);
    g_data->setJigsawState(1, 1, false);
    open(1);
    runFor(0.5);
    // The finished picture takes no touches until replay puts the level back in play.
    EXPECT_FALSE(layer->touchEnabled);
    ASSERT_TRUE(preview());
    EXPECT_NE(layer->animManager->runningName(), "reset");

    press("btnreplaygame");
    runFor(0.5);
    EXPECT_EQ(g_data->_finishedJigsawDic["1"], 0);
    EXPECT_TRUE(layer->touchEnabled);
    const json11::Json saved = json11::Json::parse(store().getString("1pushFile"));
    // Compared with a false value and not read as a bool, since a missing key would read as false
    // too.
    EXPECT_EQ(saved["finish"], json11::Json(false));
    // One record for each tile of the 4 × 5 puzzle that group 2 plays.
    EXPECT_EQ(saved["boardInfo"].array_items().size(), 20u);
}

TEST_F(SlidingScene, ReplayDoesNothingBeforeTheBoardIsShuffled) {
    startGroup(2);
    open(1);
    // open() has run a few frames at most, so the press comes before the shuffle.
    press("btnreplaygame");
    runFor(0.5);
    EXPECT_TRUE(store().getString("1pushFile").empty()) << "a replay saves its new board";
    EXPECT_TRUE(layer->touchEnabled);
}

TEST_F(SlidingScene, StartingALevelSwitchesTheMusicOnForGood) {
    startGroup(2);
    // Switches the music off first, which the assertion confirms. Otherwise the test would pass
    // without the level doing anything.
    g_snd->switchBGMusic();
    ASSERT_FALSE(g_snd->bgMusicOn);
    open(1);
    EXPECT_TRUE(g_snd->bgMusicOn);
    director().clearStage();
    // Starting the game once more shows that the music setting outlasts the level that changed it.
    startGroup(2);
    EXPECT_TRUE(g_snd->bgMusicOn);
}

TEST_F(SlidingScene, TheGroupsChooseTheirBackgroundsGridsAndThumbnails) {
    // The thumbnail is 600 wide and as high as the puzzle's shape demands: 4 × 5 gives 600 × 5 / 4
    // = 750, and 3 × 4 gives 800. Group 7 has its thumbnail too, but hidden.
    const struct {
        int group, level;
        bool backLat, backLat1, boardBk;
        Size grid, thumbnail;
        float scale;
        bool thumbnailShown;
    } cases[] = {
        {2, 1, true, false, true, {5, 5}, {600, 750}, 0.35f, true},
        {9, 2, false, true, false, {5, 5}, {600, 750}, 0.35f, true},
        {3, 1, true, false, true, {5, 5}, {600, 600}, 0.4f, true},
        {3, 5, true, false, true, {5, 5}, {600, 800}, 0.32f, true},
        {7, 1, true, false, true, {5, 5}, {600, 750}, 0.35f, false},
        // Last: nothing gives the grid back its fifth column within a process.
        {8, 1, false, false, true, {4, 4}, {600, 600}, 0.43f, true},
    };
    for (const auto& want : cases) {
        startGroup(want.group);
        open(want.level);
        runFor(0.3);
        const std::string label = "group " + std::to_string(want.group) + ", level " + std::to_string(want.level);
        EXPECT_EQ(std::tuple(shows("gameBackLat"), shows("gameBackLat1"), shows("boardBk")),
                  std::tuple(want.backLat, want.backLat1, want.boardBk))
            << label;
        EXPECT_EQ(g_pppConfig->mapSize, want.grid) << label;
        ASSERT_TRUE(preview()) << label;
        EXPECT_EQ(preview()->size(), want.thumbnail) << label;
        EXPECT_FLOAT_EQ(preview()->scale(), want.scale) << label;
        EXPECT_EQ(preview()->isVisible(), want.thumbnailShown) << label;
        // Clears the level away before the next group starts, so that the next round builds its
        // scene from nothing.
        director().clearStage();
    }
}

} // namespace
