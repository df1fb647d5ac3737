/*
 * Plays games on a board inside its scene and checks the board's state, the stored save and the
 * pictures after simulated touches and elapsed time. A test usually sets the global switches
 * first, then calls open() for a new or stored game, or resume() for a position drawn as text, and
 * acts through drop(), carry(), tap() or raw input. Time passes through runFor() or the last
 * argument of drop(), so a check sees an animation at the very moment where the test stopped it.
 */
#include "blocks/BlockScene.h"
#include "data/CEffectPool.h"
#include "data/CGuide.h"
#include "engine/core/Events.h"
#include "framework/CGConst.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"
#include "framework/PzCoreAudio.h"

using namespace blocks;
using namespace engine;
using namespace test;

namespace {

using Board = BlockScene;

// The parameter is the board type, which the tests hand to open().
class EveryBoard : public BlockScene, public testing::WithParamInterface<int> {
protected:
    // A drop cell is where the origin of the shape's grid lands, while drop() wants the cell under
    // the shape's first cell. getArmPutPos() converts between them, because on the hexagonal board
    // a plain sum would miss the shift of the odd rows.
    void dropAt(int slot, Cell dropCell) {
        drop(slot, board().field().getArmPutPos(dropCell, board().shapeIn(slot)->cells().front()));
    }

    // Moves the first shape that fits to the last of its drop cells. When nothing fits it does
    // nothing, and the caller notices because the step count stays behind.
    void playOneMove() {
        for (int slot = 0; slot < 3; ++slot)
            if (const CVossaShape3D* shape = board().shapeIn(slot); shape && !shape->isUnplaceable())
                return dropAt(slot, board().field().dropCells(shape->cells()).back());
    }
};

TEST_P(EveryBoard, GuidesTwoGamesWhoseDropClearsTheBoard) {
    open(1, GetParam());
    const std::size_t blockedCells = board().config().presetCells.size();
    for (const int game : {1, 2}) {
        ASSERT_TRUE(board().isGuided());
        ASSERT_EQ(board().levelCount(), game);
        // Worked out before the drop, while slot 1 still holds the shape. The first covered cell
        // is also the target that drop() takes.
        const Cells covered = board().field().coveredCells(board().shapeIn(1)->cells(), board().guideTarget());
        drop(1, covered.front(), 0.5);
        // The preset cells count as tiles too, so a cleared board still holds that many.
        EXPECT_EQ(board().allTiles().size(), blockedCells);
        runFor(1);
    }
    EXPECT_FALSE(board().isGuided());
    EXPECT_TRUE(board().curBoardCanSolve());
    EXPECT_EQ(board().progress.armScore, 80);
}

TEST_P(EveryBoard, PlaysSavesAndResumes) {
    open(kFreeGame, GetParam());
    for (int move = 1; move <= 4; ++move) {
        playOneMove();
        ASSERT_EQ(board().progress.step, move);
    }
    // Three moves use up a set and bring the next one, so the fourth leaves a gap. The hexagonal
    // board has three shapes even then.
    EXPECT_EQ(board().shapeIn(0) && board().shapeIn(1) && board().shapeIn(2), GetParam() == kBoardHexagon);

    const json11::Json before = board().getStateData();
    board().saveWhenAppTerminate();
    layer->_onStart(false);
    // Starting with false brings back the stored game, whereas true below begins a fresh one.
    EXPECT_EQ(board().getStateData(), before);
    layer->_onStart(true);
    EXPECT_EQ(board().progress.score, 0);
    EXPECT_EQ(store().getString(board().getGameProfileKey(), "none"), "");
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

// Range leaves out its end, so the types are 0 to 3.
INSTANTIATE_TEST_SUITE_P(Types, EveryBoard, testing::Range(0, 4));

TEST_F(Board, WithoutAGuideTextTheFirstGameIsAnOrdinaryOne) {
    g_guide->stepTexts.clear();
    open(1);
    EXPECT_TRUE(layer->beGuideOver());
    EXPECT_TRUE(board().shapeIn(0) && board().shapeIn(2));
}

TEST_F(Board, WithTheGuideOffTheFirstGameCountsAsTheFourth) {
    g_bCfg->guideOn = 0;
    open(1);
    EXPECT_EQ(board().levelCount(), 4);
    EXPECT_TRUE(board().allTiles().empty());
}

// A damaged entry costs just itself, and the rest of the save is still used. The tile at x = 8
// lies outside columns 0 to 7, and the two entries for (1, 1) leave one tile of value 1. Pattern
// 99 and the bare 7 give empty slots, [-1,4] gets its missing fields filled in, and the fourth
// shape has no slot to go to.
TEST_F(Board, RestoringSkipsWhatMakesNoSense) {
    store().setString(kSaveKey, R"({"lvl":1,"armScore":80,"isPlayMusic":false,"_shape":[[-1,99],[-1,4],7,[-1,0]],
        "_board":[{"pos":{"x":8,"y":0},"value":1},{"pos":{"x":1,"y":1},"value":-1},{"pos":{"x":1,"y":1},"value":9}]})");
    open();
    ASSERT_EQ(board().allTiles().size(), 1u);
    EXPECT_EQ(board().blockAt({1, 1})->getValue(), 1);
    EXPECT_EQ(board().getStateData()["_shape"].dump(), "[-1,[-1,4,-1,0],-1]");
    EXPECT_FALSE(g_snd->efSoundOn);
}

// On a full board no shape can be placed, so the game ends while it is being resumed and the game
// number moves on.
TEST_F(Board, EndsWhenNoDrawFits) {
    resume(Rows(8, "########"), {});
    EXPECT_TRUE(board().progress.over);
    EXPECT_EQ(currentGameNumber(), kFreeGame + 1);
}

TEST_F(Board, LightsTheLinesThatADropWouldCompleteUntilTheShapeLeaves) {
    resume({"#######.", "#"}, {kDot});
    const auto litCount = [&] { return std::ranges::count(board().allTiles(), kTileLit, &CVossaTile3D::status); };
    carry(0, {7, 0});
    // The dot at (7, 0) would complete row 0, whose seven tiles light up. The eighth tile, at (0,
    // 1), stays dark because column 0 is far from full.
    EXPECT_EQ(litCount(), 7);
    EXPECT_TRUE(board().shapeIn(0)->ghost()->isShown());
    // Moving left keeps the dot in row 0, now over taken cells, so both the lights and the ghost
    // must go.
    input().touchMove(finger + Vec2(-75, 0));
    EXPECT_EQ(litCount(), 0);
    EXPECT_FALSE(board().shapeIn(0)->ghost()->isShown());
    input().touchMove(finger);
    EXPECT_EQ(litCount(), 7);
    const auto looks = [&] {
        std::vector<std::string> images;
        for (const auto& child : board().shapeIn(0)->children())
            images.push_back(child->shownImage());
        return images;
    };
    const auto overTheBoard = looks();
    input().touchMove(finger + Vec2(0, 900));
    EXPECT_EQ(litCount(), 0);
    EXPECT_FALSE(board().shapeIn(0)->ghost()->isShown());
    EXPECT_EQ(looks(), overTheBoard) << "far from the board a shape keeps its look";
    input().touchMove(finger);
    EXPECT_EQ(litCount(), 7);
    input().touchCancel(finger);
    EXPECT_EQ(litCount(), 0);
}

TEST_F(Board, AQuickClickLeavesTheShapeInItsSlot) {
    resume({}, {kDot, kSquare});
    tap(layer->slotTouchArea(1)->boxInWorld().center());
    runFor(0.3);
    EXPECT_TRUE(near(board().shapeIn(1)->position(), board().shapeIn(1)->home()));
    EXPECT_FLOAT_EQ(board().shapeIn(1)->scale(), board().slotScale());
    drop(1, {0, 0});
    // A placed cell is worth one point, so 4 shows that the whole square landed after the click.
    EXPECT_EQ(board().progress.score, 4);
}

TEST_F(Board, ARefusedShapeGoesHomeAtItsSpeedAndNothingIsTakenMeanwhile) {
    resume({"#"}, {kDot, kDot});
    carry(0, {0, 0});
    CVossaShape3D& refused = *board().shapeIn(0);
    // Taken before the finger lifts, because the way home starts from this position. The flight
    // must last over 0.1 seconds, so that the check 0.05 seconds before its end still finds the
    // shape on its way.
    const float seconds = refused.position().distanceTo(refused.home()) / g_bCfg->moveBackSpeed;
    ASSERT_GT(seconds, 0.1f);
    input().touchUp(finger);
    runFor(seconds - 0.05);
    EXPECT_FALSE(near(refused.position(), refused.home()));
    tap(layer->slotTouchArea(1)->boxInWorld().center());
    EXPECT_EQ(board().shapeIn(1)->state, CVossaShape3D::State::AtRest);
    runFor(0.1);
    EXPECT_TRUE(near(refused.position(), refused.home()));
    drop(1, {1, 0});
    EXPECT_EQ(board().progress.score, 1);
}

TEST_F(Board, AGuidedGameIsNeverStoredAndComesBackAsPrepared) {
    open(1);
    const json11::Json prepared = board().getStateData();
    drop(1, {5, 5});
    events().send(g_const->evtEnterBackground, {});
    EXPECT_EQ(store().getString(kSaveKey), "");
    layer->_onStart(false);
    EXPECT_TRUE(board().isGuided());
    EXPECT_EQ(board().getStateData(), prepared);
}

// Finger 1 presses, drags and lifts over the other slot while the first finger holds the dot. One
// tile at (3, 3) proves that the square stayed behind and that the first drag went on undisturbed.
TEST_F(Board, ASecondFingerTakesNothing) {
    resume({}, {kDot, kSquare});
    carry(0, {3, 3});
    const Vec2 otherSlot = layer->slotTouchArea(1)->boxInWorld().center();
    input().touchDown(otherSlot, 1);
    input().touchMove(otherSlot + Vec2(0, 300), 1);
    input().touchUp(otherSlot, 1);
    input().touchUp(finger);
    runFor(0.5);
    EXPECT_EQ(board().allTiles().size(), 1u);
    EXPECT_TRUE(board().blockAt({3, 3}));
}

TEST_F(Board, CoinsComeWithScoreWhilePicturesAreLocked) {
    // Resumes a new game per call, so a count reflects the switches as they stand then. A score of
    // 201 is just past the first coin threshold of 200.
    const auto coinsOffered = [&] {
        resume({}, {}, {.score = 201});
        return std::ranges::count_if(std::vector{0, 1, 2},
                                     [&](int slot) { return board().shapeIn(slot)->offer().coin; });
    };
    EXPECT_EQ(coinsOffered(), 1);
    g_slidingTest = 1;
    EXPECT_EQ(coinsOffered(), 0);
    g_slidingTest = 7;
    g_data->_openedJigsawCnt = g_bCfg->jigsawCnt;
    EXPECT_EQ(coinsOffered(), 0);
}

TEST_F(Board, AClearedCoinIsCountedOnce) {
    // Column 0 is full as well, but it doesn't pass through the placed cell. The drop completes
    // row 0, and the coin in the corner where the two meet must pay 1.
    resume({"$######.", "#", "#", "#", "#", "#", "#", "#"}, {kDot, kDot});
    EXPECT_TRUE(board().hasYinfuInBoard());
    drop(0, {7, 0}, 2);
    EXPECT_FALSE(board().hasYinfuInBoard());
    EXPECT_EQ(textOf("lbGamePiecesTip"), "1");
}

TEST_F(Board, FallingTilesOutliveTheirBoardWithoutPayingTheNextOne) {
    resume({"$######."}, {kDot});
    // After 0.22 seconds the tiles have left the board's list but are still falling. Their coin
    // belongs to the old game, so the restarted one must keep 0.
    drop(0, {7, 0}, 0.22);
    ASSERT_TRUE(board().allTiles().empty());
    layer->_onStart(true);
    runFor(3);
    EXPECT_EQ(board().progress.coins, 0);
    EXPECT_TRUE(board().boardTop()->children().empty());
}

TEST_F(Board, LeavingInMidClearLeaksNothing) {
    const auto clearAndLeave = [&] {
        resume({"#######."}, {kDot});
        drop(0, {7, 0}, 0.3);
        director().replaceScene(make<Scene>());
        // The new scene needs a moment to take over before the objects are counted.
        runFor(0.1);
        return Object::liveCount();
    };
    // The first round sets the baseline, since objects created once and kept, such as pooled
    // effects, would otherwise look like leaks.
    const int afterFirst = clearAndLeave();
    for (int round = 0; round < 7; ++round)
        EXPECT_EQ(clearAndLeave(), afterFirst);
    EXPECT_EQ(g_efxPool->entries.size(), 50u);
}

TEST_F(Board, AReliveDealsASetThatCanBePlaced) {
    openLastMove();
    drop(0, kLastDrop, 0.3);
    // Asserted before the relive, because a game that had not ended would pass the later check on
    // over without proving anything.
    ASSERT_TRUE(board().progress.over);
    g_bCfg->solveTries = 50;
    EXPECT_EQ(board().relives(), 1);
    EXPECT_FALSE(board().progress.over);
    EXPECT_TRUE(board().curBoardCanSolve());
    EXPECT_EQ(board().refreshStatistics().count, 1);
}

TEST_F(Board, ScriptedLevelsSetTilesAndShapes) {
    g_bCfg->scriptedLevels = 1;
    // A start tile is kind, x, y: {2, 1, 0} puts kind 2, a coin tile, at (1, 0). Each shape list
    // serves one slot.
    g_guideCfg.startTiles = {{1, 0, 0}, {2, 1, 0}};
    g_guideCfg.shapeLists = {{-1, kSquare}, {-1, kDot}, {-1, kRowOf3}};
    open();
    EXPECT_EQ(board().blockAt({0, 0})->coinType(), kCoinNone);
    EXPECT_EQ(board().blockAt({1, 0})->coinType(), kCoinNormal);
    EXPECT_EQ(board().getStateData()["_shape"].dump(), "[[-1,4,-1,0],[-1,0,-1,0],[-1,1,-1,0]]");
    drop(0, {4, 4});
    // The square's first cell lands on (4, 4), so its opposite corner covers (5, 5).
    EXPECT_TRUE(board().blockAt({5, 5}));
}

TEST_F(Board, TheShakeLeavesNeighboursWhereTheyWere) {
    g_bCfg->shakeOn = 1;
    resume({"#######.", "#"}, {kDot});
    drop(0, {7, 0}, 0.5);
    // The y axis points up, so a smaller y means that the neighbour has been pushed down, away
    // from the cleared row.
    EXPECT_LT(board().blockAt({0, 1})->y(), board().centreOf({0, 1}).y - 4);
    runFor(1);
    EXPECT_TRUE(near(board().blockAt({0, 1})->position(), board().centreOf({0, 1})));
}

TEST_F(Board, NamesImagesAndColours) {
    open();
    const TileImages& images = board().images();
    // Image numbers run as 8 * y + x + 1 on this board, and rows above it go negative: 8 * -2 + 0
    // + 1 = -15.
    EXPECT_EQ(images.getTileImg({0, -2}, "1"), "orth-15.png");
    EXPECT_EQ(images.getTileImgShape({0, 0}, "g", "_"), "orth_g.png");
    EXPECT_EQ(images.getTileColor("7"), (Color{152, 220, 85}));
    EXPECT_EQ(images.getTileColor("x"), (Color{68, 68, 68}));
    g_data->setColorStyle(1);
    EXPECT_EQ(images.getTileColor("g"), (Color{128, 128, 128}));
}

} // namespace
