// The wall's rarer paths. What a player does on it is in tests/e2e/test_wall.py.
#include "jigsaw/wall/CJigsawMapLayer.h"

#include "app/StartGame.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/PictureDownloads.h"
#include "engine/core/Events.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Touches.h"
#include "jigsaw/wall/CJigsawFrame.h"
#include "support/OnStage.h"

using namespace engine;
using json11::Json;
using test::runFor;
using test::runFrames;

namespace {

// Starts the game for each test and opens the wall as a scene, so that the tests can look at its
// frames, the saved data and the touch blocker. Frame indexes count from 0, picture numbers from
// 1.
class Wall : public test::OnStage {
protected:
    Wall() {
        store().setBool("already_open", true);
        store().setInt("user_group", 7);
        startGame();
    }

    // Replaces the scene, so references taken from the wall before must be fetched again. A failed
    // assertion leaves this helper but not the test that called it.
    static void open(const Json::object& argument = {}) {
        ASSERT_TRUE(goToScene("jigsawMapLayer.ccbi", argument));
        runFrames();
    }

    // The cast to a reference throws if another layer is in front, which ends the test at once and
    // keeps it from reading the wrong node.
    static CJigsawMapLayer& wall() { return dynamic_cast<CJigsawMapLayer&>(*director().scene()->children().front()); }
    static QCoreLayer& frame(int index) {
        return dynamic_cast<QCoreLayer&>(*wall().frameAt(index)->children().front());
    }
    static bool shows(int index, const char* member) { return frame(index).member(member)->isShown(); }
    static bool takesTouches() { return !wall().childTagged(kTouchBlockerTag); }
    static float xOf(int index) { return wall().frameAt(index)->toWorld({}).x; }

    /// The pool's node lies over the hidden still picture.
    static bool isAnimated(int index) { return frame(index).member("lnLogo")->children().size() == 2; }

    static void report(int index, eDownloadStatus status, int progress = 0) {
        events().send(kJigsawDownloadingEvent,
                      Payload::ofJson(Json::object{{"jigsawIdx", index}, {"status", +status}, {"progress", progress}}));
    }
};

TEST_F(Wall, AnIndexWithoutAFrameIsClampedAndCelebratesNothing) {
    // The wall shows 11 frames here, so 11 and 1 << 30 both end at index 10, and -3 at 0. An x of
    // 320 is the middle of the 640-point view.
    for (const auto& [index, nearest] : {std::pair{-3, 0}, {11, 10}, {1 << 30, 10}}) {
        open({{"type", "back"}, {"curPlayIdx", index}, {"finish", 1}});
        EXPECT_EQ(xOf(nearest), 320) << index;
    }
    open({{"type", "back"}, {"curPlayIdx", 0}, {"finish", 1}, {"storyMode", 1}});
    EXPECT_EQ(g_data->getUnfinishedJigsawIdx(true), 0);
    // Number 12 belongs to index 11, which was reported as finished above but has no frame.
    EXPECT_FALSE(g_data->_everFinishedJigsawDic.contains("12"));
}

TEST_F(Wall, PiecesThatHaveNowhereToFlyAreKeptAndInputComesBack) {
    // With no pieces there is no flight whose end could give input back, so it must not stay
    // blocked.
    open({{"type", "unlock"}, {"pieces", 0}});
    EXPECT_TRUE(takesTouches());
    EXPECT_FALSE(wall().member("lnJigsawPieces")->isShown());

    g_data->_jigsawPiecesLeft = 6;
    open({{"type", "unlock"}, {"pieces", 2}});
    runFor(2);
    EXPECT_TRUE(takesTouches()) << "the picture was paid for already";
    // 6 + 2 pieces less the price of 5 leave 3, and one more picture is open.
    EXPECT_EQ(std::pair(g_data->_openedJigsawCnt, g_data->_jigsawPiecesLeft), std::pair(2, 3));

    g_data->_openedJigsawCnt = g_bCfg->jigsawCnt;
    open({{"type", "unlock"}, {"pieces", 4}});
    EXPECT_TRUE(takesTouches());
    EXPECT_FALSE(wall().member("lnJigsawPieces")->isShown());
    EXPECT_EQ(xOf(g_bCfg->jigsawCnt - 1), 320);
    g_data->loadData();
    // With every picture open the 4 new pieces buy nothing and join the 3 left over. Loading the
    // data first proves that the 7 was saved and not just held in memory.
    EXPECT_EQ(g_data->_jigsawPiecesLeft, 7);
}

TEST_F(Wall, OnlyFinishedPicturesNearTheViewAreAnimated) {
    g_data->_openedJigsawCnt = 6;
    for (const int number : {1, 5})
        g_data->setJigsawState(number, 1, true);
    // The first wall goes while its request is still with the pool, and after its successor has loaded.
    goToScene("jigsawMapLayer.ccbi");
    open();
    runFrames(2);
    // Frame 0 is finished and in view, frame 1 is unfinished, and frame 4 is finished but too far
    // away.
    EXPECT_EQ(std::tuple(isAnimated(0), isAnimated(1), isAnimated(4)), std::tuple(true, false, false));

    wall().scrollToFrame(4, true);
    runFor(0.2);
    EXPECT_EQ(std::tuple(isAnimated(0), isAnimated(3), isAnimated(4)), std::tuple(false, false, true));
    // The still picture was hidden under the animation and has to come back when the animation is
    // taken off.
    EXPECT_TRUE(frame(0).member("lnLogo")->children().front()->isVisible());

    open({{"type", "back"}, {"curPlayIdx", 4}, {"finish", 1}});
    EXPECT_TRUE(isAnimated(4));
    EXPECT_TRUE(g_b_inMapLayer);
    director().clearStage();
    EXPECT_FALSE(g_b_inMapLayer);
    // The wall is gone by now. The report must find no listener that still points to it.
    report(0, kDownloadFailed);
}

TEST_F(Wall, TheClockAndTheHintRunAgainWhenTheirSectionComesBackIntoView) {
    open();
    // The hand belongs to the section, two parents above the frame. The pointer is used again
    // after the section has left the stage, so the wall has to keep the section alive.
    const Node* hand = static_cast<QCoreLayer*>(wall().frameAt(0)->parent()->parent())->member("spClockSecond");
    wall().scrollToFrame(8, false);
    ASSERT_FALSE(hand->isOnStage());
    runFor(10);

    wall().scrollToFrame(0, false);
    // Ten seconds at 6 degrees each: the hand catches up with the time that passed out of view.
    EXPECT_FLOAT_EQ(hand->rotation(), 60);
    // The extra tenth carries the clock clearly past its second tick. The hand moves by whole
    // seconds, so it shows 72 and not 72.6.
    runFor(2.1);
    EXPECT_FLOAT_EQ(hand->rotation(), 72);
    EXPECT_EQ(frame(0).animManager->runningName(), "unlock_tech");
}

TEST_F(Wall, AReorderedListKeepsTheOffset) {
    open({{"type", "back"}, {"curPlayIdx", 7}});
    // The event comes while frame 7 is centred. The new list must keep that frame in the middle
    // and on the stage.
    events().send(g_bCfg->jigsawOrderEvent);
    EXPECT_EQ(xOf(7), 320);
    EXPECT_TRUE(wall().frameAt(7)->isOnStage());
}

TEST_F(Wall, ADownloadShowsItsProgressAgainAfterAFailure) {
    g_data->_openedJigsawCnt = 2;
    open();
    // The second download starts below the first one's 40, so progress left over from the failed
    // one would show up here.
    for (const int percent : {40, 7}) {
        report(1, kDownloadRunning, percent);
        EXPECT_TRUE(shows(1, "lbProgress"));
        EXPECT_EQ(frame(1).member<Label>("lbProgress")->text(), std::to_string(percent) + "%");
        EXPECT_FALSE(shows(0, "lbProgress"));
        report(1, kDownloadFailed);
        EXPECT_FALSE(shows(1, "lbProgress"));
    }
    // Two pictures are open, so index 2 is the first locked one, and its label goes on counting
    // pieces.
    report(2, kDownloadRunning, 50);
    EXPECT_EQ(frame(2).member<Label>("lbProgress")->text(), "0/5") << "a locked picture ignores downloads";
}

TEST_F(Wall, TheTestButtonWinsPiecesByWayOfTheGameOverCard) {
    // Set before the wall opens, so that the wall is built with the test button and the group
    // label.
    g_release = false;
    open();
    EXPECT_EQ(wall().member<Label>("lbABGroup")->text(), "Group: 7");
    tap(wall().member("btnTest")->boxInWorld().center());
    runFor(10);

    // The pieces are read from the wall that the card leads to, since wall() looks up the current
    // scene on each call.
    const int pieces = wall().params["pieces"].int_value();
    EXPECT_TRUE(pieces >= 30 && pieces <= 50) << pieces;
    EXPECT_GE(g_data->_openedJigsawCnt, 5);
    EXPECT_TRUE(takesTouches());
}

} // namespace
