// The scene's buttons and popups, and the modes for developers.
#include "JigsawFixture.h"
#include "engine/core/Events.h"
#include "framework/BuildSwitches.h"

using namespace engine;
using namespace test;
using json11::Json;

namespace {

class JigsawScene : public JigsawFixture {
protected:
    // Piece 48 goes home to (5, 0) and completes the other 47; the wait lets the win popup come
    // up.
    static void win() {
        openWith(block(1, 47));
        drop(48, {5, 0});
        runFor(1.2);
    }
    // For scenes other than the jigsaw, on which the cast in layer() would fail.
    static const QCoreLayer& running() { return dynamic_cast<QCoreLayer&>(*director().scene()->children().front()); }
    static std::string textOf(const char* member) { return *layer().member(member)->shownText(); }
    // Takes any Json, so that a test can also send a percentage of the wrong type.
    static void report(Json percent) {
        events().send("VMPercent", Payload::ofJson(Json::object{{"percent", percent}}));
    }
};

TEST_F(JigsawScene, APictureThatIsNotThereIsNotStarted) {
    g_levelsCfgArr[2].isLocal = false;
    g_data->_lvlsPlaying[g_data->getLevelKey(g_data->getCurModeCfg())] = 5;
    // The stored 5 counts only when the argument is empty. Picture 3 is not local, 999 does not
    // exist, "2" is a string and the last case asks for the story mode: these fall back to picture
    // 1.
    const std::pair<Json::object, int> cases[] = {{{}, 5},
                                                  {{{"playLvl", 3}}, 1},
                                                  {{{"playLvl", 999}}, 1},
                                                  {{{"playLvl", "2"}}, 1},
                                                  {{{"playLvl", 2}, {"storyMode", 1}}, 1}};
    for (const auto& [argument, level] : cases) {
        open(argument);
        EXPECT_EQ(board().level(), level) << Json(argument).dump();
    }

    // After picture 2 comes 3, which is not local, so the finished board stays and offers a
    // restart.
    g_data->_openedJigsawCnt = 9;
    win();
    press("btnNextGame");
    EXPECT_EQ(board().level(), kPicture);
    EXPECT_TRUE(shows("btnRestartOver"));
}

TEST_F(JigsawScene, ATouchOnTheBoardEndsThePauseAndStillLiftsAPiece) {
    openWith({{20, {0, 7}}});
    press("btnPause");
    ASSERT_TRUE(shows("btnResume"));
    drag(at({0, 7}), at({3, 3}));
    EXPECT_FALSE(shows("btnResume"));
    EXPECT_EQ(groupOf(20)->getTpos(), Vec2(3, 3));
}

TEST_F(JigsawScene, TheGuideNeitherPausesNorSavesAndReturnsWithEachRestart) {
    open(1);
    press("btnPause");
    press("btnHint");
    AppShell().onBackground();
    AppShell().onForeground();
    EXPECT_FALSE(shows("btnResume") || files().exists(stateFile(1)));
    EXPECT_EQ(board().hintsTaken(), 0);

    // A state file, even one with an empty object, is enough to open without the guide; the
    // restart from the pause popup brings it back.
    files().write(stateFile(1), "{}");
    open(1);
    EXPECT_FALSE(board().isGuiding());
    press("btnPause");
    press("btnRestartPop");
    drag(at({4, 1}), {300, kTrayY});
    EXPECT_TRUE(board().isGuiding() && shows("spFinger"));
    EXPECT_EQ(groupCount(), 3u);
}

TEST_F(JigsawScene, BackTellsTheWallWhetherThePictureWasJustFinished) {
    g_data->_openedJigsawCnt = 9;
    win();
    press("btnBack");
    EXPECT_EQ(running().params.dump(), R"({"bookIdx":-1,"curPlayIdx":1,"finish":1,"storyMode":0,"type":"back"})");

    // The finished picture opens for viewing, with all 48 pieces joined. Going back from it
    // reports finish 0, and the event of the first finish is not sent again.
    open();
    runFor(1);
    EXPECT_EQ(board().mode(), kJigsawSceneView);
    EXPECT_EQ(groupOf(1)->pieceCount(), 48);
    press("btnBack");
    EXPECT_EQ(running().params["finish"], 0);
    EXPECT_EQ(javaSide().count("onEvent_finishLevel"), 1);
}

TEST_F(JigsawScene, TheWinPopupRestartsGoesOnOrLeadsToTheBlockGame) {
    win();
    press("btnRestartOver");
    EXPECT_EQ(tray().size(), 48u);
    EXPECT_EQ(g_data->_finishedJigsawDic["2"], 0);

    g_data->_openedJigsawCnt = 2;
    win();
    press("btnNextGame");
    press("btnTipClose");
    press("btnNextGame");
    // After only 0.05 seconds comes a tap on close, which is too late to undo the OK.
    press("btnTipOk", 0.05);
    press("btnTipClose");
    EXPECT_EQ(running().className(), "CVossaGameLayer3D");

    // Of three pictures, 3 is the last and is marked as finished; open() starts with 2, which was
    // won above.
    g_data->_openedJigsawCnt = 3;
    g_bCfg->jigsawCnt = 3;
    g_data->setJigsawState(3, 1, false);
    open();
    runFor(1);
    press("btnNextGame", 2);
    EXPECT_EQ(board().level(), 3);
    EXPECT_TRUE(shows("btnRestartOver") && !shows("btnNextGame")) << "the last picture, already finished";
}

TEST_F(JigsawScene, ReplacedBoardsLeaveNothingBehind) {
    // The first round may create objects that stay for good, so its count is the baseline; a
    // second round that ends with more means that a board left something behind.
    const auto liveAfterRestart = [] {
        drag(slot(0), at({2, 2}));
        press("btnShare");
        press("btnShareBack");
        layer()._onStart(true, kPicture);
        runFor(1);
        return Object::liveCount();
    };
    open();
    const int live = liveAfterRestart();
    EXPECT_EQ(liveAfterRestart(), live);
}

TEST_F(JigsawScene, AVideoOfNoPiecesEndsAndOnlyItsOwnEndSignalCounts) {
    g_levelsCfgArr[kPicture - 1].spineAniFiles.clear();
    open();
    press("btnShare");
    // No video has been asked for yet, and the next 100 comes at once after the button: neither
    // may end the video.
    report(100);
    press("btnShareVido", 0);
    report(100);
    runFor(0.3);
    EXPECT_EQ(javaSide().argumentsOf("createShareMp4"),
              Json(Json::array{Json::array{files().writablePath(), "frame", 0}}));

    // The number 40 shows as 70%. The string "60" does not change that, and the back button does
    // not end the wait.
    report(40);
    report("60");
    press("btnShareBack");
    EXPECT_EQ(textOf("lbShareVMPercent"), "70%");

    // After the failure, reported as -1, a late 100 must not turn the result into a success.
    report(-1);
    report(100);
    EXPECT_EQ(textOf("lbShareResult"), "The video could not be made.");
    press("btnShareBack");
    EXPECT_FALSE(shows("btnShareBack"));
}

TEST_F(JigsawScene, AutoplayAssemblesPicturesOfEverySizeInWaves) {
    g_bCfg->autoPlay = true;
    g_bCfg->armMoveFactor = 20;
    for (const int sizeType : {0, 1, 2, 3}) {
        test_jigsaw_sizeType = sizeType;
        open();
        press("btnPause", 1.5);
        // The limit of 40 seconds turns a board that never ends into a failed check instead of an
        // endless loop.
        for (int second = 0; second < 40 && !board().isOver(); ++second)
            runFor(1);
        EXPECT_TRUE(board().isOver()) << sizeType;
        for (const Json& entry : journal().take())
            EXPECT_TRUE(entry["missing"].is_null()) << sizeType << ": " << entry.dump();
    }
    EXPECT_THAT(*files().read(files().writablePath() + "jigsawLog.txt"), testing::StartsWith("-------------\n2026/3/"));
    EXPECT_EQ(g_data->_finishedJigsawDic["2"], 0);
}

TEST_F(JigsawScene, TheEditorAddsSkeletonsAndReadsCells) {
    g_bCfg->jigsawEditor = true;
    g_bCfg->sceneTest = false;
    const std::string name = g_levelsCfgArr[kPicture - 1].spineAniFiles.at(0);
    g_levelsCfgArr[kPicture - 1].spineAniFiles = {name + "|1"};
    for (const bool fromRecords : {true, false}) {
        g_bCfg->editorSpineA = g_bCfg->editorFrameClip = fromRecords;
        open();
        EXPECT_EQ(textOf("lbEditorStatus"), "添加模式: " + name);
    }
    // The only skeleton is used up by the tap on (1, 1). Cell (3, -1) lies outside the grid and
    // switches to reading cells, and later back to adding. A cell's number is (7 - y) × 6 + x + 1:
    // for (3, -1) that is 48 + 4 = 52.
    const std::pair<Vec2, const char*> taps[] = {{{1, 1}, "全部添加了!"},
                                                 {{3, -1}, "取坐标模式: (3,-1) => 52 "},
                                                 {{0, 7}, "取坐标模式: (0,7) => 1 "},
                                                 {{3, -1}, "添加模式"}};
    for (const auto& [cell, status] : taps) {
        tap(at(cell));
        EXPECT_EQ(textOf("lbEditorStatus"), status);
    }
}

TEST_F(JigsawScene, TheActionTestPicksItsImagesInTheOrderOfCreation) {
    open();
    const auto test =
        make<CJigsawBoard>(&layer(), true, kPicture, kJigsawActionTest, board().levelCfg(), kAppearClassic);
    const Node* later = layer().boardNode()->childNamed("scene4_action_20_21_bg.png");
    const Node* first = layer().boardNode()->childNamed("scene4_action_13_32_bg.png");
    const Vec2 point = later->boxInWorld().center();
    ASSERT_TRUE(test->onTouchBegan({0, point, point, point}));
    // The touch is at the centre of the later image, yet the one created first is to move. The
    // scale turns 100 units of the board into the distance on the screen.
    test->onTouchMoved({0, point + Vec2{0, 100 * test->getBoardScale()}, point, point});
    EXPECT_TRUE(near(first->position(), {52.67, 461.31}));
    for (const Json& entry : journal().take())
        EXPECT_TRUE(entry["missing"].is_null()) << entry.dump();
}

} // namespace
