/*
 * Drives the scene around the board: the pause panel, sound and colour buttons, praise pictures,
 * the game-over popup, sharing and the daily ranking. Tests press buttons by name or trigger their
 * handlers, let time pass, and then read labels, visibility, running timelines and the store. Many
 * start from openLastMove(), where a single drop at kLastDrop ends the game and adds one point.
 * Scores, picture counts and switches are set before the scene opens when the opening itself has
 * to see them. The ranking tests also talk to a local gateway that stands in for the server.
 */
#include "blocks/BlockScene.h"
#include "blocks/pieceSprite3D.h"
#include "engine/core/Events.h"
#include "engine/widget/ControlButton.h"
#include "framework/BuildSwitches.h"
#include "framework/CGConst.h"
#include "framework/CGString.h"
#include "framework/DesignSize.h"
#include "framework/PzCoreAudio.h"
#include "support/Gateway.h"

using namespace blocks;
using namespace engine;
using namespace test;

namespace {

// Adds the two questions that come up again and again here: whether both top buttons can be
// pressed, and what happens once the game is lost.
class Scene3D : public BlockScene {
protected:
    bool topButtonsWork() const {
        return layer->member<ControlButton>("btnPauseLayer")->isEnabled() &&
               layer->member<ControlButton>("btnBackMapLayer")->isEnabled();
    }

    /// Makes the last move, and waits until the popup has been open for a moment.
    void loseGame() { drop(0, kLastDrop, 3); }
};

TEST_F(Scene3D, EveryWayOutOfThePausePanelResumesPlay) {
    resume({}, {kDot, kDot, kDot});
    int column = 0;
    for (const char* wayOut : {"btnContinue", "btnPhonographClose", "btnMode"}) {
        press("btnPauseLayer");
        EXPECT_TRUE(isPanelOpen());
        EXPECT_FALSE(topButtonsWork());
        press(wayOut);
        EXPECT_FALSE(isPanelOpen()) << wayOut;
        EXPECT_TRUE(topButtonsWork()) << wayOut;
        // The loop number picks both the slot and the column. Each dot adds one point, so the
        // score proves that the board takes touches again after this way out.
        drop(column, {column, 0});
        EXPECT_EQ(board().progress.score, ++column) << wayOut;
    }
    press("btnPauseLayer");
    press("btnRestart");
    EXPECT_TRUE(topButtonsWork());
    EXPECT_EQ(textOf("lbCurScore"), "0");
}

TEST_F(Scene3D, PausingSendsADraggedShapeBack) {
    resume({}, {kDot});
    carry(0, {2, 2});
    trigger("onPause");
    runFor(0.5);
    // The finger lifts after the pause has already sent the shape home, so this late release must
    // not place it.
    input().touchUp(finger);
    runFor(0.5);
    EXPECT_TRUE(board().allTiles().empty());
    EXPECT_TRUE(near(board().shapeIn(0)->position(), board().shapeIn(0)->home()));
}

TEST_F(Scene3D, APausePressThatOpensNothingLeavesTheButtonsWorking) {
    openLastMove();
    // Stops 0.05 seconds after the release, while the shape is still landing. The first press
    // takes time itself, so the second one meets a finished game.
    drop(0, kLastDrop, 0.05);
    for (const char* moment : {"while the shape lands", "once the game is over"}) {
        press("btnPauseLayer");
        EXPECT_FALSE(isPanelOpen()) << moment;
        EXPECT_TRUE(topButtonsWork()) << moment;
    }
}

TEST_F(Scene3D, TheJoltDoesNotReplaceAPanelsTimeline) {
    open();
    press("btnPauseLayer");
    // After 0.05 seconds the panel's closing timeline is still running. The jolt shares its
    // animation manager and would cut it off, so it has to give way until the panel has finished.
    press("btnContinue", 0.05);
    layer->playEraseTip({320, 600}, 3);
    EXPECT_EQ(layer->animManager->runningName(), "in_pause_on");
    runFor(0.5);
    layer->playEraseTip({320, 600}, 3);
    EXPECT_EQ(layer->animManager->runningName(), "zhendong");
}

TEST_F(Scene3D, PraiseStaysWhollyOnScreenAtEveryShape) {
    // The clears complete two, three and four lines. In the last one the square at (6, 0) fills
    // two rows and also columns 6 and 7, whose lower six cells are already there.
    const struct {
        const char* praise;
        Rows rows;
        int pattern;
        Cell drop;
    } clears[] = {{"n0", {"######..", "######.."}, kSquare, {6, 0}},
                  {"n1", {"...#####", "...#####", "...#####"}, kBigSquare, {0, 0}},
                  {"n2",
                   {"######..", "######..", "......##", "......##", "......##", "......##", "......##", "......##"},
                   kSquare,
                   {6, 0}}};
    for (const Size screen : {Size(640, 1136), Size(1080, 2340), Size(1536, 2048)}) {
        director().setScreenSize(screen);
        fitDesignSize();
        const Rect window{Vec2{}, director().windowSize()};
        for (const auto& clear : clears) {
            SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height << " " << clear.praise);
            resume(clear.rows, {clear.pattern});
            // No time passes in the drop, so the loop below sees the praise from its first frame.
            drop(0, clear.drop, 0);
            int framesShown = 0;
            // Each extreme starts at the opposite side, so that the first box replaces it. If no
            // praise appeared, these values would pass the edge checks, which is why the number of
            // frames shown is checked as well.
            float left = window.maxX(), right = window.minX(), top = window.minY();
            for (int frame = 0; frame < 240; ++frame) {
                runFrames(1);
                for (const auto& child : layer->children()) {
                    // The praise sits two levels down, in the first child of a pieceSprite3D, and
                    // several pictures share that parent. Just the visible one with the right name
                    // is measured.
                    if (!dynamic_cast<pieceSprite3D*>(child.get()) || child->children().empty())
                        continue;
                    const auto& pictures = child->children().front()->children();
                    const auto picture = std::ranges::find(pictures, clear.praise, &Node::memberName);
                    if (picture == pictures.end() || !(*picture)->isVisible())
                        continue;
                    ++framesShown;
                    const Rect box = (*picture)->boxInWorld();
                    left = std::min(left, box.minX());
                    right = std::max(right, box.maxX());
                    top = std::max(top, box.maxY());
                }
            }
            EXPECT_GE(left, window.minX());
            EXPECT_LE(right, window.maxX());
            EXPECT_LE(top, window.maxY());
            EXPECT_GT(framesShown, 30);
        }
    }
    // The director is shared with the tests that follow, so the usual screen has to be put back.
    director().setScreenSize({640, 1136});
    fitDesignSize();
}

TEST_F(Scene3D, BothSoundButtonsShowTheOneSwitch) {
    open();
    press("btnEffectAndMusic");
    // Both buttons act on the effects switch, and the background music keeps its own state. The
    // second press comes from the other button and must turn the same switch back on.
    EXPECT_FALSE(g_snd->efSoundOn);
    EXPECT_TRUE(g_snd->bgMusicOn);
    EXPECT_EQ(layer->member("btnEffect")->shownImage(), "btn_sound_off_1.png");
    press("btnPauseLayer");
    press("btnEffect");
    EXPECT_EQ(layer->member("btnEffectAndMusic")->shownImage(), "misic_y01.png");
}

TEST_F(Scene3D, TheColourStyleOutlastsTheScene) {
    open();
    press("btnPauseLayer");
    press("btnColor");
    // The second open() builds a new scene, so its pictures can match only if the style was kept
    // outside the old one.
    open();
    EXPECT_EQ(layer->member("spBk")->shownImage(), "bg2.png");
    EXPECT_EQ(layer->member("btnColor")->shownImage(), "btnMoon.png");
}

TEST_F(Scene3D, AStoredStyleBeyondTheLastStepsBackOnePerPress) {
    g_data->setColorStyle(3);
    open();
    press("btnPauseLayer");
    std::vector<int> styles;
    for (int time = 0; time < 4; ++time) {
        press("btnColor");
        styles.push_back(g_data->getColorStyle());
    }
    // From 3 the style steps down to 2 and 1. From there it alternates between the two real
    // styles, 1 to 0 and back to 1.
    EXPECT_THAT(styles, testing::ElementsAre(2, 1, 0, 1));
    EXPECT_EQ(layer->member("spBk")->shownImage(), "bg2.png");
}

TEST_F(Scene3D, ASwipeOverThePanelSwitchesTheMusicOfADisc) {
    open();
    press("btnPauseLayer");
    // Tells whether the music is on after the swipe. The state carries over from one call to the
    // next, so the order of the checks matters.
    const auto musicAfterSwipe = [](Vec2 way) {
        input().touchDown({320, 100});
        input().touchUp(Vec2(320, 100) + way);
        runFor(0.5);
        return g_snd->bgMusicOn;
    };
    EXPECT_TRUE(musicAfterSwipe({50, 0})) << "without a disc";
    // Index 0 already counts as a disc.
    g_data->_curPlayCd = 0;
    EXPECT_TRUE(musicAfterSwipe({10, 0}));
    EXPECT_TRUE(musicAfterSwipe({0, 50}));
    // Eleven points down turn the music off and stop the disc. The swipe to the left turns it on
    // again, and the disc gets its one action back.
    EXPECT_FALSE(musicAfterSwipe({0, -11}));
    EXPECT_EQ(layer->member("spCd")->actionCount(), 0);
    EXPECT_TRUE(musicAfterSwipe({-50, 0}));
    EXPECT_EQ(layer->member("spCd")->actionCount(), 1);
}

TEST_F(Scene3D, TheWallsBadgeCountsOpenedPicturesNeverFinished) {
    // The number is the opened pictures minus those finished at least once, so an entry of 0 still
    // counts as unfinished: 3 - 1 = 2. In group 1 the number is still worked out, but the wall and
    // its badge stay hidden.
    const struct {
        int group, opened;
        std::map<std::string, int> finished;
        const char* number;
        bool badge;
    } cases[] = {{7, 3, {{"0", 1}, {"1", 0}}, "2", true},
                 {7, 2, {{"0", 1}, {"1", 1}}, "0", false},
                 {1, 3, {{"0", 1}}, "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        g_slidingTest = c.group;
        g_data->_openedJigsawCnt = c.opened;
        g_data->_everFinishedJigsawDic = c.finished;
        open();
        EXPECT_EQ(textOf("lnJigsawTipNum"), c.number);
        EXPECT_EQ(layer->member("lnJigsawTip")->isVisible(), c.badge);
        EXPECT_EQ(layer->member("lnJigsaw")->isVisible(), c.group != 1);
    }
}

TEST_F(Scene3D, ThePopupsTimelineFitsWhatWasWon) {
    struct Case {
        int group, coins;
        bool record, allOpen;
        const char* timeline;
    };
    // Coins change the timeline only while there are pictures left to open and the group has
    // pictures at all. Otherwise the two coins are passed over and the record alone decides.
    const Case cases[] = {{7, 0, false, false, "openAni"},        {7, 0, true, false, "openAni_PiecesRecord2"},
                          {7, 2, false, false, "openAni_Pieces"}, {7, 2, true, false, "openAni_PiecesRecord"},
                          {7, 2, false, true, "openAni"},         {1, 2, true, false, "openAni_PiecesRecord2"}};
    for (const Case& c : cases) {
        g_slidingTest = c.group;
        g_data->_openedJigsawCnt = c.allOpen ? g_bCfg->jigsawCnt : 1;
        // A stored best of 0 is beaten by the last move, and 900 is not. It has to be stored
        // before the scene opens.
        store().setString("block_gamehighscore_blockothl8_modenormal", c.record ? "0" : "900");
        openLastMove({.coins = c.coins});
        loseGame();
        EXPECT_EQ(timelinesOf(*layer->member("lnAll")->parent())->runningName(), c.timeline);
    }
}

TEST_F(Scene3D, TheInterstitialWaitsTheLongerThePopupHasMoreToShow) {
    const struct {
        bool instant;
        int coins;
        bool record;
        double delay;
    } cases[] = {{true, 2, true, 0.3}, {false, 0, true, 3.5}, {false, 2, false, 6.3}, {false, 2, true, 7.3}};
    const auto pending = [] { return scheduler().isScheduled(&scheduler(), "showOverAd"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        test_ad_overInstant = c.instant;
        store().setString("block_gamehighscore_blockothl8_modenormal", c.record ? "0" : "900");
        openLastMove({.coins = c.coins});
        carry(0, kLastDrop);
        input().touchUp(finger);
        // Advances frame by frame until the popup is there, so that the delay is measured from its
        // opening. loseGame() would overshoot by an unknown amount. The limit of 600 frames keeps
        // a missing popup from hanging the test.
        for (int frame = 0; frame < 600 && !layer->member("lnAll"); ++frame)
            runFor(1.0 / 60);
        ASSERT_TRUE(layer->member("lnAll"));
        // Checks 0.1 seconds before and after the delay, which catches a timer that is too early
        // as well as one that is too late.
        runFor(c.delay - 0.1);
        EXPECT_TRUE(pending());
        runFor(0.2);
        EXPECT_FALSE(pending());
    }
}

TEST_F(Scene3D, AGameRestoredAboveTheStoredBestShowsItsScoreAsTheBest) {
    store().setString("block_gamehighscore_blockothl8_modenormal", "120");
    // Just one frame runs here, since a wrong best score could be visible briefly and be corrected
    // later.
    openLastMove({.score = 300, .newRecord = true}, engine::kFrameSeconds);
    EXPECT_EQ(board().highScore(), 300);
    EXPECT_EQ(textOf("lbHighScore"), "300") << "on the first frame";
    runFor(0.5);
    EXPECT_EQ(textOf("lbHighScore"), "300");
    loseGame();
    EXPECT_EQ(textOf("lbHighScoreO"), "301");
    EXPECT_EQ(store().getString("block_gamehighscore_blockothl8_modenormal"), "301");
}

TEST_F(Scene3D, AGameResumedWithNothingToPlayIsOverWithWhatItWonBeforeItsSceneHoldsIt) {
    store().setString("block_gamehighscore_blockothl8_modenormal", "20");
    const int held = g_data->_jigsawPiecesLeft;
    // The tiles stand in columns 2 and 5 of rows 2 and 5, so every 3 by 3 area contains one and
    // the big square can't be placed. The game ends during its first frame, and save, pieces and
    // best score must be settled by then.
    resume({"........", "........", "..#..#..", "........", "........", "..#..#.."}, {kBigSquare},
           {.score = 40, .coins = 2}, engine::kFrameSeconds);
    EXPECT_TRUE(json11::Json::parse(store().getString(kSaveKey))["over"].bool_value());
    EXPECT_EQ(g_data->_jigsawPiecesLeft, held + 2);
    EXPECT_EQ(store().getString("block_gamehighscore_blockothl8_modenormal"), "40");
    EXPECT_EQ(currentGameNumber(), kFreeGame + 1);
    runFor(3);
    EXPECT_EQ(textOf("lbHighScoreO"), "40");
    // The popup has opened in the meantime, and the winnings must not be added a second time.
    EXPECT_EQ(g_data->_jigsawPiecesLeft, held + 2) << "counted once";
}

TEST_F(Scene3D, RestartingFromThePopupTakesThePlaceOfLeaving) {
    openLastMove();
    loseGame();
    trigger("onRestartOver");
    // Long enough for a leave that was still pending after the popup to happen. The layer must
    // still be there afterwards.
    runFor(6);
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->member("lnAll"));
    EXPECT_EQ(board().levelCount(), kFreeGame + 1);
    press("btnPauseLayer");
    EXPECT_TRUE(isPanelOpen());
}

TEST_F(Scene3D, TheMusicShopHasNoBoardUntilPlayContinues) {
    openLastMove();
    loseGame();
    trigger("onBuyCd");
    runFor(1);
    EXPECT_FALSE(layer->board());
    // There is no board at this point, so the button must cope without one.
    press("btnRank");
    press("btnContinue");
    EXPECT_EQ(board().progress.score, 0);
    EXPECT_FALSE(isPanelOpen());
}

TEST_F(Scene3D, SharesTheScoresInEveryMarkedPlace) {
    // Twelve texts get the same wording, so the result doesn't depend on which of them is chosen.
    for (int text = 1; text <= 12; ++text)
        g_str->dictionary["share.share" + std::to_string(text)] = "111: 222/333, 222";
    javaSide().answer("getAppName", std::string("Wall"));
    store().setString("block_gamehighscore_blockothl8_modenormal", "2220");
    // The numbers contain the marks themselves: 1333 includes 333 and 2220 includes 222. Replacing
    // one mark after the other would alter a number that had just been put in.
    resume({}, {}, {.score = 1333});
    trigger("onShare");
    runFor(0.2);
    EXPECT_THAT(javaSide().calls.back().arguments,
                testing::Contains(java::Value(std::string("Wall: 1333/2220, 1333"))));
}

// Sets up the answers, the server address and the switch before the game opens. The gateway is a
// member, so it exists before the constructor body asks for its address.
class TodayRank : public Scene3D {
protected:
    TodayRank() {
        // Only the ranking is asked here. The SDK is not started, so its reports, which would lack the first
        // installed version, stay at home.
        sdk::settings() = sdk::Settings{};
        for (const auto& [method, text] : {std::pair{"getAppName", "Wall"},
                                           {"getPackNameStr", "com.torvane.picturewall"},
                                           {"getCurVersion", "1.0"},
                                           {"getInstallationUUID", "player"}})
            javaSide().answer(method, std::string(text));
        g_const->rankServerBase = gateway.url();
        g_str->dictionary = {{"beat.desc1", "You beat 111"}, {"beat.desc2", "You beat 111"}};
        g_bCfg->todayRankOn = 1;
        openLastMove({.score = 999});
    }

    Gateway gateway;
};

TEST_F(TodayRank, ShowsTheServicesRate) {
    loseGame();
    EXPECT_EQ(textOf("lbBeatStr"), "You beat 87.5%");
    const json11::Json report = gateway.requests("today_rank")[0]["data"];
    EXPECT_EQ(report["rankId"], "picturewall30");
    // 999 points plus one for the last dot.
    EXPECT_EQ(report["score"], 1000);
}

TEST_F(TodayRank, StaysHiddenUntilAGoodReplyComes) {
    // The broken reply is given once, so the second report gets a proper one and the label can
    // appear.
    gateway.override("today_rank", json11::Json::object{{"body", "<html>"}, {"times", 1}});
    loseGame();
    EXPECT_FALSE(layer->member("lbBeatStr")->isVisible());
    layer->reportTodayScore();
    runFrames(2);
    EXPECT_TRUE(layer->member("lbBeatStr")->isVisible());
}

TEST_F(TodayRank, AReplyForASceneThatHasGoneIsDropped) {
    bool heard = false;
    events().listen(&heard, g_const->evtTodayRankGot, [&](const Payload&) { heard = true; });
    layer->reportTodayScore();
    // The request is already out when its scene goes. The reply may still arrive, but it must not
    // be announced, or listeners would act for a scene that no longer exists.
    director().clearStage();
    runFrames(2);
    EXPECT_EQ(gateway.requests("today_rank").size(), 1u);
    EXPECT_FALSE(heard);
}

TEST_F(TodayRank, AsksNothingWhileSwitchedOff) {
    // Turned off after the scene has opened, so the switch has to be read when the game ends.
    g_bCfg->todayRankOn = 0;
    loseGame();
    EXPECT_TRUE(gateway.requests("today_rank").empty());
    EXPECT_EQ(textOf("lbBeatStr"), "");
}

} // namespace
