// Dragging, merging, hints and the state file. Whole games are played in tests/e2e/test_jigsaw.py.
#include "JigsawFixture.h"
#include "engine/skeleton/Skeleton.h"
#include "jigsaw/CPiece.h"

using namespace engine;
using namespace test;
using json11::Json;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using JigsawBoard = JigsawFixture;

// Three of the releases lie near the screen's edges and take the nearest cell in view. Screen y
// and cell y run against each other: y = 1130 gives row 0, while 270 and 40 give row 7.
TEST_F(JigsawBoard, DropsSnapToTheCellsInView) {
    openWith({{20, {2, 2}}});
    const std::pair<Vec2, Vec2> drops[] = {
        {at({4, 5}) + Vec2{40, -40}, {4, 5}}, {{2, 1130}, {0, 0}}, {{638, 270}, {5, 7}}, {{100, 40}, {0, 7}}};
    for (const auto& [release, cell] : drops) {
        drag(at(groupOf(20)->getTpos()), release);
        EXPECT_EQ(groupOf(20)->getTpos(), cell);
        EXPECT_TRUE(near(groupOf(20)->toWorld({}), at(cell)));
    }
    EXPECT_EQ(groupOf(20)->getMovedId(), 4);
    EXPECT_EQ(groupOf(20)->zOrder(), 4300);
}

// Pieces 1 and 2 lie side by side as at home, so they open as one group. The list runs from the
// topmost group to the lowest: the pair is dropped last yet goes to the end as the biggest, and
// 40, dropped on 20, comes first.
TEST_F(JigsawBoard, OnOneCellTheBiggestGroupLiesLowestAndTheTopmostIsLifted) {
    openWith({{20, {2, 2}}, {1, {0, 6}}, {2, {1, 6}}, {40, {4, 5}}});
    drag(at({4, 5}), at({2, 2}));
    drag(at({0, 6}), at({2, 2}));
    EXPECT_THAT(board().getPieceContainerVec(), ElementsAre(groupOf(40), groupOf(20), groupOf(1)));
    input().touchDown(at({2, 2}));
    EXPECT_EQ(board().getCurDragContainer(), groupOf(40));
}

// The first point is right of the centre of piece 20, towards piece 40, and still lifts 20. The
// second is 70 off the centre of 40 both ways, where no other piece lies.
TEST_F(JigsawBoard, APiecesMarginLiftsItOnlyWhereNoOtherPieceLies) {
    openWith({{20, {2, 2}}, {40, {3, 2}}});
    for (const auto& [point, id] : {std::pair{at({2, 2}) + Vec2{40, 0}, 20}, {at({3, 2}) + Vec2{70, 70}, 40}}) {
        input().touchDown(point);
        EXPECT_EQ(board().getCurDragContainer(), groupOf(id));
        input().touchUp(point);
    }
}

TEST_F(JigsawBoard, MergesChainAndTheSideMovedLastGlowsBrighter) {
    openWith({{20, {1, 2}}, {22, {3, 2}}, {21, {4, 6}}});
    takeSounds();
    // Not drag(), which would run on for 0.7 seconds, past the moment at which the glow is to be
    // read.
    carry(at({4, 6}), at({2, 2}));
    input().touchUp(at({2, 2}));
    // Both joins come in the same frame: the loop ends as soon as the count leaves 3, and the
    // count is then 1, not 2.
    while (groupCount() == 3)
        runFrames();

    ASSERT_EQ(groupCount(), 1u);
    EXPECT_EQ(groupOf(22)->getTpos(), Vec2(1, 2));
    EXPECT_THAT(takeSounds(), ElementsAre("123.mp3", "123.mp3"));
    std::map<int, int> glow;
    for (const CPiece* piece : groupOf(20)->getPieceVec()) {
        glow[piece->getPieceId()] = piece->getPieceLight()->opacity();
        EXPECT_TRUE(near(piece->getPieceLine()->boxInWorld().center(), at({piece->getPieceId() - 19, 2}), 0.1f));
    }
    EXPECT_GT(glow[21], glow[20]);
}

TEST_F(JigsawBoard, TwelvePiecesLockOnlyAtHomeAndWithACorner) {
    // Pieces 1 to 12 fill the rows y = 7 and y = 6 and include the corners 1 and 6. Eleven are too
    // few, a shift by one row is not home, and 7 to 24 hold no corner.
    const std::pair<std::map<int, Vec2>, bool> cases[] = {
        {block(1, 11), false}, {block(1, 12), true}, {block(1, 12, {0, -1}), false}, {block(7, 24), false}};
    for (const auto& [pieces, locked] : cases) {
        openWith(pieces);
        EXPECT_EQ(groupOf(7)->getLocked(), locked) << pieces.size();
    }

    // Piece 12 on its home (5, 6) makes up the twelve and locks the group; piece 40, put on the
    // cell of piece 3, must then lie above it.
    openWith(block(1, 11));
    tap(at({0, 7}));
    drop(12, {5, 6});
    drop(40, {2, 7});
    EXPECT_LT(groupOf(1)->zOrder(), groupOf(40)->zOrder());
}

TEST_F(JigsawBoard, ASecondFingerNeitherTakesOverNorDestroysTheDraggedGroup) {
    open();
    const int waiting = tray()[0];
    const Vec2 home = board().getPieceShouldPutVec(waiting);
    // Column 0 has nothing to its left, so there the neighbour on the right is taken.
    const Vec2 beside = home + Vec2{home.x == 0 ? 1 : -1, 0};
    const int neighbour = board().getPieceIdFromVec(beside);
    drop(neighbour, beside);

    // The first finger holds the neighbour 30 off its cell. The second grabs at that same group,
    // then brings the waiting piece home from the tray; the two do not join while one is in the
    // hand.
    carry(at(beside), at(beside) + Vec2{0, 30});
    drag(at(beside) + Vec2{0, 30}, at({3, 3}), 1);
    drag(slot(0), at(home), 1);
    ASSERT_EQ(groupCount(), 2u);
    EXPECT_EQ(board().getCurDragContainer(), groupOf(neighbour));

    input().touchCancel(at(beside));
    runFor(0.2);
    EXPECT_EQ(groupCount(), 1u) << "back on its cell, it meets its neighbour";
    EXPECT_FALSE(board().getCurDragContainer());
}

TEST_F(JigsawBoard, AHintAllowsOnlyItsOwnMove) {
    openWith({{20, {1, 2}}, {21, {2, 2}}, {22, {4, 6}}, {48, {4, 6}}, {1, {0, 5}}});
    press("btnHint");
    // Rect 0 is where the move starts and rect 1 where it ends: with 20 on (1, 2), piece 22
    // belongs on (3, 2).
    EXPECT_TRUE(near(board().getGuideRects2World()[1].center(), at({3, 2})));

    // Another piece, a wrong cell and the tray are refused in turn, and the hint stays up.
    drag(at({0, 5}), at({0, 0}));
    drag(at({4, 6}), at({5, 2}));
    drag(at({4, 6}), {300, kTrayY});
    EXPECT_EQ(groupOf(1)->getTpos(), Vec2(0, 5));
    EXPECT_TRUE(near(groupOf(22)->toWorld({}), at({4, 6})));
    EXPECT_TRUE(shows("spFinger"));

    drag(at({4, 6}), at({3, 2}));
    EXPECT_EQ(groupOf(22), groupOf(20)) << "it is picked up from under piece 48";
    EXPECT_FALSE(board().isMoveDirected() || shows("spFinger"));
    EXPECT_EQ(tray().size(), 43u);
    EXPECT_EQ(layer().tray()->getContainer()->children().size(), 43u) << "the tray is filled again, not twice";
}

TEST_F(JigsawBoard, AHintFirstTakesTheBiggestGroupHomeWhenItsMoveCannotBeMade) {
    auto besideLockedGroup = block(1, 12);
    besideLockedGroup.merge(block(13, 30, {0, -2}));
    // The pair ends at column 5, so 22 would need column 6. At home the pair stands on (1, 4) and
    // (2, 4), and 22 fits on (3, 4).
    const std::map<int, Vec2> offTheGrid{{20, {4, 2}}, {21, {5, 2}}, {22, {0, 0}}};
    // Pieces 15 and 21 are one group. Beside 14 on (1, 0), piece 15 would stand on (2, 0) and 21
    // on row -1, outside the grid.
    const std::map<int, Vec2> outOfReach{{14, {1, 0}}, {13, {0, 0}}, {8, {1, 1}}, {21, {4, 4}}, {15, {4, 5}}};
    for (const auto& [pieces, inBiggest] : {std::pair{besideLockedGroup, 20}, {offTheGrid, 20}, {outOfReach, 14}}) {
        openWith(pieces);
        press("btnHint", 1.5);
        EXPECT_EQ(groupOf(inBiggest)->getTpos(), groupOf(inBiggest)->homeTpos()) << pieces.size();
        // At home the group may already have met the other one, as 13 to 18 meet the locked 7 to
        // 12; then no move is left to make.
        if (board().isMoveDirected()) {
            const std::vector<Rect> holes = board().getGuideRects2World();
            drag(holes[0].center(), holes[1].center());
        }
        EXPECT_EQ(groupCount(), 1u) << pieces.size();
    }
}

TEST_F(JigsawBoard, AHintWithoutAMoveLeavesThePlayerFree) {
    for (const auto& pieces : {std::map<int, Vec2>{}, {{1, {0, 0}}, {48, {3, 3}}}}) {
        openWith(pieces);
        press("btnHint");
        EXPECT_TRUE(shows("lnHintNote"));
        EXPECT_FALSE(board().isMoveDirected());
    }

    // Piece 23 belongs one column after 22, and 28 one row lower in y: with 22 on (4, 6) these are
    // the cells (5, 6) and (4, 5).
    for (const auto& [id, cell] : {std::pair{23, Vec2{5, 6}}, {28, {4, 5}}}) {
        openWith({{20, {1, 2}}, {21, {2, 2}}, {22, {4, 6}}});
        press("btnHint");
        drop(id, cell);
        EXPECT_FALSE(board().isMoveDirected() || shows("spFinger")) << "piece " << id << " joined the hinted one";
    }
}

TEST_F(JigsawBoard, TheStateFileBringsBackPiecesCountersAndTray) {
    // The y of 2.5 comes back as 2, so 20 meets 21 at once. That join is silent and not counted:
    // _mergedCnt is written back as 9.
    openSaved(R"({"_board":[{"jid":20,"pos":{"x":1,"y":2.5}},{"jid":21,"pos":{"x":2,"y":2}}],"_mergedCnt":9,)"
              R"("_videoLooked":2,"_appearOrder":[{"x":3,"y":4}],"_pieceAppearWaveIdx":1,"_pieceAppearOrderIdx":3})");
    EXPECT_EQ(groupCount(), 1u);
    EXPECT_THAT(takeSounds(), IsEmpty());

    const std::vector<int> order = tray();
    // Saved with the group in the hand, the file must hold the cell it was lifted from, (1, 2).
    carry(at({1, 2}), at({4, 4}));
    AppShell().onBackground();
    EXPECT_EQ(files().read(stateFile()),
              R"({"_appearOrder":[{"x":3,"y":4}],"_board":[{"jid":20,"pos":{"x":1,"y":2}},)"
              R"({"jid":21,"pos":{"x":2,"y":2}}],"_guideSMBP":false,"_guideStepLeft":0,"_mergedCnt":9,)"
              R"("_pieceAppearOrderIdx":3,"_pieceAppearWaveIdx":1,"_piecesAllInBottomOrder":)" +
                  Json(order).dump() + R"(,"_videoLooked":2,"over":false})");
}

TEST_F(JigsawBoard, AFinishedOrDamagedStateFileStartsANewBoard) {
    const std::string piece = R"({"jid":5,"pos":{"x":1,"y":1}})";
    const auto with = [&](const std::string& other) { return R"({"_board":[)" + piece + "," + other + "]}"; };
    // One bad entry discards the good piece beside it too, such as a number used twice, one above
    // 48 or an entry that is no object.
    for (const std::string& state :
         {with(piece), with(R"({"jid":49})"), with("7"), with(R"({"jid":6,"pos":{"x":2e9}})"), with("{"),
          R"({"over":true,"_board":[)" + piece + "]}",
          // The guide deals from the appear order, and would number such a cell past the limit of an int.
          R"({"_appearOrder":[{"x":0,"y":1e9}],"_board":[)" + piece + "]}"}) {
        openSaved(state);
        EXPECT_EQ(groupCount(), 0u) << state;
        EXPECT_EQ(tray().size(), 48u) << state;
    }
}

TEST_F(JigsawBoard, CountersBeyondTheirRangeAreBroughtBackBeforeTheyCanOverflow) {
    const std::string pieces = R"("_board":[{"jid":20,"pos":{"x":1,"y":2}},{"jid":21,"pos":{"x":4,"y":6}}],)";
    // 2147483647 is the highest int, so counting the join on top of it would overflow; 1e308 fits
    // no int, and converting it unchecked is undefined.
    for (const char* counters :
         {R"("_mergedCnt":2147483647,"_videoLooked":2147483647)", R"("_mergedCnt":1e308,"_videoLooked":-1e308)",
          R"("_pieceAppearWaveIdx":1e308,"_pieceAppearOrderIdx":2147483647,"_guideStepLeft":-2147483648)"}) {
        openSaved("{" + pieces + counters + "}");
        drag(at({4, 6}), at({2, 2}));
        ASSERT_EQ(groupCount(), 1u) << counters;
        AppShell().onBackground();

        const Json saved = Json::parse(files().read(stateFile()).value_or(""));
        // The join counts one merge more than what was read.
        for (const auto& [key, highest] : {std::pair{"_mergedCnt", 48},
                                           {"_videoLooked", 1'000'000},
                                           {"_pieceAppearWaveIdx", 48},
                                           {"_pieceAppearOrderIdx", 48}}) {
            EXPECT_GE(saved[key].int_value(), 0) << counters << key;
            EXPECT_LE(saved[key].int_value(), highest) << counters << key;
        }
        EXPECT_GE(saved["_guideStepLeft"].int_value(), -1) << counters;
    }
}

TEST_F(JigsawBoard, PiecesSavedBeyondThisScreenComeBackIntoReach) {
    // Columns run from 0 to 5 and rows from 0 to 7: -1 becomes 0, and 8 becomes 7.
    openWith({{5, {-1, 3}}, {30, {2, 8}}});
    EXPECT_EQ(groupOf(5)->getTpos(), Vec2(0, 3));
    EXPECT_TRUE(near(groupOf(30)->toWorld({}), at({2, 7})));
}

TEST_F(JigsawBoard, SkeletonsStartByTheirModeAndTriggers) {
    const std::string name = g_levelsCfgArr[kPicture - 1].sceneSpines.at(0).name;
    g_levelsCfgArr[kPicture - 1].sceneSpines = {
        {.sid = 1, .name = name, .triggerPieces = {-1}, .aniMode = kSpineAmbient},
        {.sid = 2, .name = name, .triggerPieces = {7}},
        {.sid = 3, .name = name, .triggerPieces = {-1}},
        {.sid = 4, .name = "no_such_skeleton", .triggerPieces = {9}},
    };
    openWith(block(1, 47));
    EXPECT_EQ(board().getSpineCfgBySid(1).state, 1);
    drop(48, {5, 0});
    runFor(1.5);
    // Counting the 0.2 seconds of drop(), the skeleton is not there 1.7 seconds after the last
    // piece and is there after 2.1.
    EXPECT_THAT(groupOf(1)->getSpineVec(), IsEmpty());

    runFor(0.4);
    ASSERT_EQ(groupOf(1)->getSpineVec().size(), 1u);
    const Node* skeleton = groupOf(1)->getSpineVec()[0];
    EXPECT_EQ(skeleton->tag(), 2);
    EXPECT_EQ(skeleton->zOrder(), 3700);
    // Piece 7 gives way to its skeleton, while 9 stays visible because its skeleton cannot be
    // found.
    for (const CPiece* piece : groupOf(1)->getPieceVec())
        EXPECT_EQ(piece->isVisible(), piece->getPieceId() != 7);
}

} // namespace
