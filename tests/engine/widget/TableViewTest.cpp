#include "engine/widget/TableView.h"

#include "support/OnStage.h"

#include <algorithm>

using namespace engine;
using namespace test;
using Numbers = std::vector<int>;

namespace {

/// Ten cells of 100 by 100 in a window of 250 by 250.
class Tables : public OnStage, public TableDataSource, public TableViewDelegate {
protected:
    int cellCount(TableView&) override { return count; }
    Size defaultCellSize(TableView&) override { return {100, 100}; }
    Ref<TableCell> cellAt(TableView& asking, int) override {
        if (auto spare = asking.takeSpareCell())
            return spare;
        ++made;
        return make<TableCell>();
    }
    void onCellTouched(TableView&, TableCell& cell) override {
        if (dropTableOnTouch) {
            table->removeFromParent();
            table.reset();
        }
        touched.push_back(cell.index());
    }
    void onScrolled(ScrollView&) override { ++scrollNotices; }

    void open(ScrollView::Direction direction) {
        table = make<TableView>(this, Size(250, 250));
        table->setDelegate(this);
        table->setDirection(direction);
        table->reloadData();
    }

    Numbers inView() const {
        Numbers indices;
        for (const Ref<Node>& cell : table->container()->children())
            indices.push_back(cell.as<TableCell>()->index());
        std::ranges::sort(indices);
        return indices;
    }

    static void swipe(std::initializer_list<float> xs) {
        input().touchDown({*xs.begin(), 50});
        for (const float x : xs)
            input().touchMove({x, 50});
        input().touchUp({*(xs.end() - 1), 50});
    }

    Ref<TableView> table;
    int count = 10;
    int made = 0;
    int scrollNotices = 0;
    bool dropTableOnTouch = false;
    Numbers touched;
};

TEST_F(Tables, BuildCellsAsTheOffsetIsSetEvenOffStage) {
    open(ScrollView::Direction::Horizontal);
    table->setBounces(false);
    EXPECT_EQ(inView(), (Numbers{0, 1, 2}));

    const Ref<TableCell> first = table->visibleCell(0);
    first->once("tick", 1, [] {});
    table->setContentOffset({-5000, 30});
    EXPECT_EQ(table->contentOffset(), Vec2(-750, 0));
    EXPECT_EQ(inView(), (Numbers{7, 8, 9}));
    EXPECT_EQ(table->visibleCell(8)->x(), 800);
    EXPECT_FALSE(first->hasTimer("tick"));
    EXPECT_EQ(made, 4) << "every cell but the one held here is used again";

    count = 4;
    table->reloadData();
    EXPECT_EQ(inView(), (Numbers{1, 2, 3}));
}

TEST_F(Tables, AColumnRunsFromTheTop) {
    open(ScrollView::Direction::Vertical);
    show(table);
    tap({50, 240});
    count = 2;
    table->reloadData();
    tap({50, 100});
    tap({50, 10});
    EXPECT_EQ(touched, (Numbers{0, 1}));
}

TEST_F(Tables, ATapTouchesACellAndADragDoesNot) {
    open(ScrollView::Direction::Horizontal);
    show(table);
    swipe({150, 145});
    EXPECT_EQ(table->contentOffset(), Vec2());
    swipe({240, 210, 190});
    EXPECT_EQ(table->contentOffset(), Vec2(-20, 0));
    EXPECT_EQ(touched, Numbers{1});

    // The last move of 20 points goes on, a twentieth less in every frame, until it is down to one point.
    runFrames(120);
    EXPECT_NEAR(table->contentOffset().x, -20 - 19 / 0.05, 2);
}

TEST_F(Tables, ATouchedCellMayTakeItsTableWithIt) {
    open(ScrollView::Direction::Horizontal);
    show(table);
    const Weak<TableView> watcher = table;
    const Weak<TableCell> cell = table->visibleCell(1);
    dropTableOnTouch = true;
    tap({150, 100});
    EXPECT_EQ(touched, Numbers{1});
    EXPECT_FALSE(watcher);
    EXPECT_FALSE(cell);
    runFrames(2);
}

TEST_F(Tables, ContentPulledPastItsEndResistsAndSpringsBack) {
    open(ScrollView::Direction::Horizontal);
    show(table);
    swipe({0, 30, 40, 140});
    EXPECT_TRUE(near(table->contentOffset(), {10 + 35, 0}));
    runFrames(30);
    EXPECT_EQ(table->contentOffset(), Vec2());
}

TEST_F(Tables, AnAnimatedScrollBringsCellsInAndTellsTheDelegate) {
    open(ScrollView::Direction::Horizontal);
    show(table);
    table->setContentOffset({-1000, 0});
    EXPECT_TRUE(inView().empty());
    scrollNotices = 0;
    table->animateContentOffset({}, 0.3f);
    runFrames(9);
    EXPECT_NE(table->visibleCell(6), nullptr);
    runFrames(20);
    EXPECT_EQ(inView(), (Numbers{0, 1, 2}));
    EXPECT_EQ(scrollNotices, 18);
}

TEST_F(Tables, APinchZoomsAboutTheFingersWithinTheLimits) {
    const auto view = show(make<ScrollView>(Size(200, 200)));
    view->setContentSize({400, 400});
    view->setZoomLimits(1, 2);
    input().touchDown({90, 50}, 0);
    input().touchDown({110, 50}, 1);
    input().touchMove({190, 50}, 1);
    EXPECT_EQ(view->zoom(), 2);
    EXPECT_TRUE(near(view->container()->toWorld({100, 50}), {100, 50}));
}

} // namespace
