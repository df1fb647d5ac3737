/*
 * Drags and flicks a horizontal table of ten cells and checks where its content comes to rest.
 * Finger speed depends on the wall clock, which the helpers advance by hand, while the glide
 * itself runs on frames through runFor. The fixture is both data source and delegate of the table.
 * Offsets grow more negative as the content moves left.
 */
#include "framework/OrvTableView.h"

#include "Stage.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

class InertialTable : public testing::Test, public TableDataSource, public TableViewDelegate {
protected:
    InertialTable() {
        table->setDirection(ScrollView::Direction::Horizontal);
        table->setBounces(false);
        table->setDelegate(this);
        table->reloadData();
        putOnStage(table);
    }

    int cellCount(TableView&) override { return 10; }
    Size defaultCellSize(TableView&) override { return {400, 600}; }
    Ref<TableCell> cellAt(TableView&, int) override { return make<TableCell>(); }
    // Any tap reported by the table itself fails the test.
    void onCellTouched(TableView&, TableCell&) override { ADD_FAILURE() << "cells handle their own taps"; }

    /// Moves the finger by `step` every 0.02 s, and leaves it down.
    void swipe(Vec2 step, int moves = 8) {
        finger = {320, 300};
        input().touchDown(finger);
        for (int move = 0; move < moves; ++move) {
            wallClock().advance(0.02);
            input().touchMove(finger += step);
        }
    }
    // Lifts one step further on and without a pause, so the finger still has speed.
    void liftInStride(Vec2 step) {
        wallClock().advance(0.02);
        input().touchUp(finger + step);
    }
    float offset() const { return table->contentOffset().x; }

    Ref<OrvTableView> table = OrvTableView::create(this, {640, 600});
    Vec2 finger;
};

TEST_F(InertialTable, AFlickGlidesOnAndSettles) {
    swipe({-20, 5});
    EXPECT_EQ(table->contentOffset(), Vec2(-160, 0));
    liftInStride({-20, 5});

    runFor(1);
    // Eight moves of -20 give -160. At 20 per 0.02 s the speed is 1000, and the glide covers 700
    // more, about 549 of it in the first second.
    EXPECT_NEAR(offset(), -160 - 700 * (1 - std::pow(1 - 1 / 3.79, 5)), 8);
    runFor(2.5);
    EXPECT_TRUE(table->isAutoScrolling());
    runFor(0.3);
    EXPECT_FALSE(table->isAutoScrolling());
    EXPECT_NEAR(offset(), -860, 8);
    EXPECT_EQ(table->contentOffset().y, 0);
}

TEST_F(InertialTable, ATouchStopsTheGlideAndAPauseStartsNone) {
    swipe({-20, 0});
    liftInStride({-20, 0});
    runFor(0.2);
    const float caught = offset();
    tap({100, 100});
    runFor(1);
    EXPECT_EQ(offset(), caught);

    swipe({-20, 0});
    // After resting for 0.6 s the finger has no speed left, so only the drag's 160 is added.
    runFor(0.6);
    input().touchUp(finger);
    runFor(1);
    EXPECT_EQ(offset(), caught - 160);
}

TEST_F(InertialTable, IgnoresATremblingFingerAndStaysWithinItsEnds) {
    swipe({-1, 0}, 3);
    EXPECT_EQ(offset(), 0);
    input().touchCancel(finger);
    table->startInertiaScroll({-90'000, 0});
    runFor(3);
    // Ten cells of 400 make 4000, less the 640 in view.
    EXPECT_EQ(offset(), 640 - 4000);
    EXPECT_TRUE(table->isAutoScrolling());
}

TEST_F(InertialTable, LetsGoOfItsTouchWhenHiddenInMidDrag) {
    swipe({-20, 0});
    table->setVisible(false);
    liftInStride({-20, 0});
    table->setVisible(true);
    runFor(1);
    swipe({-20, 0});
    // Two drags of 160 and no glide: the touch was given up on hiding, and the next one is
    // accepted.
    EXPECT_EQ(offset(), -320);
}

TEST_F(InertialTable, TwoFingersOnOneSpotDoNoHarm) {
    table->setZoomLimits(0.5f, 2);
    input().touchDown({100, 100}, 0);
    input().touchDown({100, 100}, 1);
    // The fingers start at distance zero, where a zoom ratio would divide by zero.
    input().touchMove({100, 100}, 1);
    input().touchMove({150, 100}, 1);
    EXPECT_EQ(table->zoom(), 1);
    EXPECT_EQ(offset(), 0);
}

} // namespace
