/*
 * Plays simulated touches against the piece tray of an open jigsaw board and checks the order of
 * the pieces, the scroll offset and where the cells stand. Most tests follow one path: a touch
 * goes in through the input, time is run so that animations settle, and then the saved order is
 * compared with the cells on screen. The later tests build scroll rows of their own, to reach
 * scaling, gliding and offset limits without the board's rules.
 */
#include "JigsawFixture.h"
#include "engine/core/Random.h"
#include "framework/util/Touches.h"
#include "jigsaw/PieceOrders.h"

using namespace engine;
using namespace test;

namespace {

class JigsawTray : public JigsawFixture {
protected:
    JigsawTray() { open(); }

    static float offset() { return layer().tray()->getContentOffset().x; }
    // Presses, moves in four equal steps and lets go. With a way of -500 the finger passes -125,
    // -250 and -375. The two seconds afterwards let a glide or a bounce end before a caller reads
    // the offset.
    static void swipe(Vec2 from, float way) {
        input().touchDown(from);
        for (int step = 1; step <= 4; ++step)
            input().touchMove(from + Vec2{way * step / 4, 0});
        input().touchUp(from + Vec2{way, 0});
        runFor(2);
    }
    /// Ten cells of 99 × 100 points from the bottom left, above the scene so that it hears touches first.
    static Ref<jigsawScrollView> rowOfTen() {
        const auto row = make<jigsawScrollView>();
        row->setCellSize({99, 100}, 10);
        for (int cell = 0; cell < 10; ++cell)
            row->addCell(make<Node>(), {99, 100});
        layer().addChild(row, 100);
        return row;
    }
    // Walks the cells by slot and wants each tag to equal its place in that walk. The index is
    // raised in the second check, after the tag has been compared, so both checks of a cell use
    // the same number. The 17 points are the tolerance on its position.
    static void expectCellsOnTheirSlots() {
        int index = 0;
        for (const Node* cell : layer().tray()->cellsBySlot()) {
            EXPECT_EQ(cell->tag(), index);
            EXPECT_TRUE(near(cell->toWorld({}), slot(index++), 17));
        }
    }
};

TEST_F(JigsawTray, OnlyAnUpwardDragFromTheMiddleOfACellLiftsIt) {
    // Each case holds the grip, measured from the slot's centre, the way dragged and whether the
    // cell lifts. A rise of 9 is too short and 11 is enough. At (14, 15) the rise outweighs the
    // sideways part, at (15, 14) it does not, and a lean of 8 to the left is refused even with a
    // rise of 20. A grip 30 above the centre is too far out, while 20 still counts.
    const std::tuple<Vec2, Vec2, bool> drags[] = {
        {{0, 0}, {0, 11}, true},   {{0, 0}, {0, 9}, false},   {{0, 0}, {14, 15}, true}, {{0, 0}, {15, 14}, false},
        {{0, 0}, {-8, 20}, false}, {{0, 30}, {0, 30}, false}, {{0, 20}, {0, 300}, true}};
    for (const auto& [grip, way, lifts] : drags) {
        const Vec2 start = slot(1) + grip;
        input().touchDown(start);
        input().touchMove(start + way);
        // A lifted cell is looked up under the complement of its slot, here ~1 or -2, so null
        // means that the cell still rests in the row.
        EXPECT_EQ(layer().tray()->getCell(~1) != nullptr, lifts) << way.x << "," << way.y;
        // Letting go at the start and not at the end of the drag drops a lifted piece back over
        // the tray, so that the next case finds slot 1 filled.
        input().touchUp(start);
        runFor(0.5);
    }
    EXPECT_EQ(tray().size(), 48u);
}

TEST_F(JigsawTray, APieceGoesToTheSlotUnderTheFinger) {
    std::vector<int> order = tray();
    // The finger stays down after carry, which is why the order can be checked in mid-drag and a
    // touchUp has to follow.
    carry(slot(0), slot(2));
    EXPECT_EQ(tray(), order) << "a lifted piece is saved at the slot that it left";
    input().touchUp(slot(2));
    runFor(0.3);
    // The first three ids [a, b, c] become [b, c, a]: the piece from slot 0 lands in slot 2 and
    // the two it passed move up.
    std::rotate(order.begin(), order.begin() + 1, order.begin() + 3);
    EXPECT_EQ(tray(), order);

    // The piece from slot 3 first lies on the board and then returns to slot 1, so [b, c, d] in
    // slots 1 to 3 becomes [d, b, c].
    drag(slot(3), at({2, 2}));
    carry(at({2, 2}), slot(1));
    runFor(0.2);
    EXPECT_TRUE(near(layer().tray()->getCell(1)->toWorld({}), slot(2))) << "the others make room";
    input().touchUp(slot(1));
    runFor(0.3);
    std::rotate(order.begin() + 1, order.begin() + 3, order.begin() + 4);
    EXPECT_EQ(tray(), order);
    // The piece came back from the board, so no group may be left behind there.
    EXPECT_EQ(groupCount(), 0u);
    expectCellsOnTheirSlots();
}

TEST_F(JigsawTray, TheRowScrollsWithinItsEndsAndNotAtAllWhenItIsShort) {
    openWith(block(1, 43));
    // The swipe is meant to reach the row's end, where the right edge of the fifth cell meets the
    // right edge of the 640-point view.
    swipe({600, kTrayY}, -500);
    const float atEnd = offset();
    EXPECT_NEAR(atEnd, 640 - layer().tray()->getZoomWidth(5), 1);

    drag(slot(4), at({3, 3}));
    // With four cells left the end lies one cell width nearer to zero, and the offset has to
    // follow it or a gap would open on the right.
    EXPECT_NEAR(offset(), atEnd + layer().tray()->getZoomWidth(1), 1);
    drag(slot(3), at({3, 5}));
    swipe({600, kTrayY}, -300);
    // Three cells fit into the view, so a swipe must leave them where they are.
    EXPECT_EQ(offset(), 0);
}

TEST_F(JigsawTray, NoPieceIsLostToACancelledTouchASecondFingerOrARestart) {
    const int first = tray()[0];
    carry(slot(0), at({1, 1}));
    input().touchCancel(at({1, 1}));
    // This touch starts on slot 2, yet it is the cancelled piece that ends at (4, 4): cancelling
    // leaves it held until the next touch.
    drag(slot(2), at({4, 4}));
    ASSERT_TRUE(groupOf(first)) << "the next touch carries the piece on";

    carry(slot(0), at({1, 1}));
    // Finger 1 drags a group from the board to the tray while finger 0 still holds another piece,
    // and finger 0 lets go last.
    drag(at({4, 4}), slot(2), 1);
    input().touchMove(at({2, 2}));
    input().touchUp(at({2, 2}));
    runFor(0.3);
    // A group counts as one here, so the sum is 48 only while each group is a single piece.
    EXPECT_EQ(groupCount() + tray().size(), 48u);
    expectCellsOnTheirSlots();

    carry(slot(0), at({1, 1}), 1);
    // The board restarts under a finger that is still down. Its late release must not put a piece
    // of the former board into the new one.
    layer()._onStart(true, kPicture);
    input().touchUp(at({1, 1}), 1);
    EXPECT_EQ(tray().size(), 48u);
}

TEST_F(JigsawTray, TwoRestlessFingersLoseNoPieceAndLeaveNothingStuck) {
    // The fixed seed repeats the same gestures in each run, so a failure can be reproduced from
    // the round that it prints.
    Random random(7);
    // One draw in twelve hits the hint button and three hit the tray. Kinds 4 to 7 aim at the two
    // guide rectangles while a hint is showing and otherwise fall through to a random board cell,
    // as 8 to 11 do.
    const auto somewhere = [&]() -> Vec2 {
        const int kind = random.below(12);
        if (kind == 0)
            return layer().member("btnHint")->boxInWorld().center();
        if (kind < 4)
            return {random.real(0, 640), kTrayY};
        if (kind < 8 && board().isMoveDirected())
            return board().getGuideRects2World()[kind % 2].center();
        return at({random.below(6), random.below(8)});
    };
    for (int round = 0; round < 40; ++round) {
        for (int gesture = 0; gesture < 60; ++gesture) {
            const int finger = random.below(2);
            const Vec2 point = somewhere();
            // Half of the gestures leave their finger down, three in eight let go and one in eight
            // taps, so that touches of both fingers overlap across gestures.
            if (const int kind = random.below(8); kind < 4)
                carry(somewhere(), point, finger);
            else if (kind < 7)
                input().touchUp(point, finger);
            else
                tap(point);
            runFrames(random.below(5));
        }
        input().cancelTouches();
        runFor(2);
        // A cancelled piece stays held until the next touch, so this tap puts it down before the
        // pieces are counted.
        tap(slot(0));
        std::vector<int> pieces = tray();
        std::ranges::copy(board().pieceIdsOnBoard(), std::back_inserter(pieces));
        // Tray and board together must give each of the 48 ids once, which catches a doubled piece
        // as well as a lost one.
        ASSERT_THAT(pieces, testing::UnorderedElementsAreArray(allPieceIds(48))) << round;
        ASSERT_FALSE(layer().childTagged(kTouchBlockerTag) || board().getCurDragContainer()) << round;
        ASSERT_EQ(board().isMoveDirected(), shows("spFinger")) << round;
    }
    // Guards the test itself: without hints taken and pieces merged, the rounds would have missed
    // the paths that they are for.
    EXPECT_GT(board().hintsTaken(), 5);
    EXPECT_LT(groupCount(), board().pieceIdsOnBoard().size()) << "some have merged";
}

TEST_F(JigsawTray, CellsAreScaledFromTheSizeThatTheyWereAddedWith) {
    jigsawScrollView& row = *show(make<jigsawScrollView>());
    row.setCellSize({100, 100}, 3);
    const auto sized = make<Node>();
    row.addCell(sized, {200, 200});
    const auto plain = make<Node>();
    plain->setSize({50, 25});
    row.addCell(plain);
    // The size passed in wins over the node's own: 100 / 200 gives 0.5. The plain node is measured
    // instead, giving 100 / 50 = 2 across and 100 / 25 = 4 up.
    EXPECT_EQ(sized->scaleX(), 0.5f);
    EXPECT_EQ(std::pair(plain->scaleX(), plain->scaleY()), std::pair(2.f, 4.f));

    const auto returned = make<Node>();
    const Vec2 point = row.getContainer()->toWorld(row.getIdxPostion(1));
    row.onDragOut2InEnd({0, point, point, point}, returned);
    EXPECT_EQ(returned->scaleX(), 0.5f) << "as the first, whose size the row keeps";
}

TEST_F(JigsawTray, AFlickGlidesOnAndTheRowComesBackWithinItsEnds) {
    for (const bool bounceable : {true, false}) {
        const auto row = rowOfTen();
        row->setBounceable(bounceable);
        input().touchDown({500, 80});
        for (int step = 1; step <= 5; ++step) {
            input().touchMove({500.f - 40 * step, 80});
            runFrames(1);
        }
        // Five moves of 40 take the finger 200 points, but the first is spent on starting the
        // drag, which leaves 4 × 40 = 160.
        EXPECT_EQ(row->getContentOffset().x, -160) << "the first step only starts the drag";
        input().touchUp({300, 80});
        float farthest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            runFrames(1);
            farthest = std::min(farthest, row->getContentOffset().x);
        }
        EXPECT_EQ(farthest < -360, bounceable) << "only a bouncing row glides past its end";
        EXPECT_EQ(row->getContentOffset(), Vec2(-360, 0));
    }
}

TEST_F(JigsawTray, AHiddenTrayLetsGoOfItsFingerAndKeepsItsContainer) {
    const auto row = rowOfTen();
    Node* container = row->getContainer();
    input().touchDown({500, 80});
    input().touchMove({300, 80});
    row->setVisible(false);
    // The release comes while the row is hidden, so the row must have ended its drag on being
    // hidden and not wait for this touch.
    input().touchUp({300, 80});
    row->setVisible(true);
    EXPECT_FALSE(row->isDragging());
    const float offset = row->getContentOffset().x;
    input().touchDown({500, 80}, 1);
    input().touchMove({400, 80}, 1);
    input().touchMove({300, 80}, 1);
    // Of the two moves of 100 the first starts the drag and the second scrolls.
    EXPECT_EQ(row->getContentOffset().x, offset - 100) << "the next touch scrolls";
    input().touchUp({300, 80}, 1);

    row->addChild(make<Node>());
    // Children added to the row live in its container, so clearing the row must empty the
    // container and leave the container itself attached.
    row->removeChildren();
    EXPECT_EQ(row->getContainer(), container);
    EXPECT_EQ(row->getContainer()->parent(), row.get());
    EXPECT_TRUE(container->children().empty());
}

TEST_F(JigsawTray, TheViewRectAndTheVisibleNodesFollowScaleAndOffset) {
    const auto holder = make<Node>();
    holder->setPosition(300, 100);
    holder->setScale(-2, 1);
    const auto row = make<jigsawScrollView>(Size{100, 50});
    holder->addChild(row);
    layer().addChild(holder);
    // The scale of -2 turns the width of 100 into 200 points running left from x = 300, hence a
    // left edge at 100.
    EXPECT_EQ(row->getViewRect(), Rect({100, 100}, {200, 50})) << "a mirrored view reaches to the left";

    const auto near = make<Node>();
    near->setSize({20, 20});
    const auto far = make<Node>();
    far->setSize({20, 20});
    far->setPosition(150, 0);
    row->addChild(near);
    row->addChild(far);
    EXPECT_EQ(std::pair(row->isNodeVisible(near), row->isNodeVisible(far)), std::pair(true, false));
    // The offset takes near to -100..-80, outside the 100-point view, and brings far from 150..170
    // to 50..70.
    row->setContentOffset({-100, 0});
    EXPECT_EQ(std::pair(row->isNodeVisible(near), row->isNodeVisible(far)), std::pair(false, true));
}

TEST_F(JigsawTray, BounceLimitsRefuseOffsetsBeyondThem) {
    const auto row = show(make<jigsawScrollView>());
    row->setCellSize({99, 100}, 10);
    row->setMapMinOffset(20);
    row->setMapMaxOffset(30);
    // The ten cells end at -360, so 30 points of slack allow -390. Each refused offset follows the
    // one that sits right on its limit.
    for (const auto& [wanted, taken] : {std::pair{20, 20}, {21, 20}, {-390, -390}, {-391, -390}}) {
        row->setContentOffset({wanted, 0});
        EXPECT_EQ(row->getContentOffset().x, taken);
    }
}

} // namespace
