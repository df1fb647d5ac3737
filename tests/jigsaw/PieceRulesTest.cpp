/*
 * Checks the arithmetic of the piece grid and the tables and rules by which pieces are dealt into
 * the tray. All of it runs on plain values, without a scene.
 */
#include "jigsaw/PieceGrid.h"
#include "jigsaw/PieceOrders.h"
#include "support/Printers.h"

#include <gmock/gmock.h>
#include <numeric>

using namespace engine;
using namespace testing;

namespace {

constexpr PieceGrid kGrid{6, 8, {126, 126}};

TEST(PieceGrid, IdsRunFromTheBottomLeft) {
    EXPECT_EQ(kGrid.homeOf(1), Vec2(0, 7));
    EXPECT_EQ(kGrid.idAt({5, 0}), 48);
    // Piece 8 is second in its row and in the second row from id 1, so its centre is 1.5 × 126 =
    // 189 both ways.
    EXPECT_EQ(kGrid.centerInPicture(8), Vec2(189, 189));
}

TEST(PieceGrid, NoNeighbourIsWantedAcrossThePicturesSides) {
    // Piece 7 begins a row, so the cell to its left wants nothing, although 6 would be the next id
    // down.
    EXPECT_EQ(kGrid.wantedNeighbours({{{2, 2}, 7}}), (PieceMap{{{2, 1}, 13}, {{3, 2}, 8}, {{2, 3}, 1}}));
    // Pieces 12 and 6 end their rows and want nothing on the right. Beyond the picture's first row
    // the id comes to 6 - 6 = 0, which no piece has.
    EXPECT_EQ(kGrid.wantedNeighbours({{{0, 0}, 12}, {{0, 1}, 6}}),
              (PieceMap{{{0, -1}, 18}, {{-1, 0}, 11}, {{-1, 1}, 5}, {{0, 2}, 0}}));
}

TEST(PieceOrders, EveryTableHoldsEachPieceOnce) {
    const PieceGrid grids[] = {kGrid, {4, 6}, {3, 4}, {9, 12}};
    for (int type = 0; type < 4; ++type) {
        const DealingPlan& plan = dealingPlan(type);
        EXPECT_EQ(std::reduce(plan.waves.begin(), plan.waves.end()), grids[type].pieceCount());
        std::vector<int> ids;
        for (const Vec2 cell : plan.guideOrder)
            ids.push_back(grids[type].idAt(cell));
        EXPECT_THAT(ids, UnorderedElementsAreArray(allPieceIds(type < 2 ? grids[type].pieceCount() : 0)));
    }
    for (const TrayPreset& preset : g_trayOrderPresetArr) {
        EXPECT_THAT(preset.ids, UnorderedElementsAreArray(allPieceIds(48)));
        EXPECT_EQ(std::reduce(preset.groupSizes.begin(), preset.groupSizes.end()), 48);
    }
    EXPECT_THAT(g_fixedAutoplayOrder, UnorderedElementsAreArray(allPieceIds(48)));
    // The second 3, the 9 and the -1 are dropped, then the missing 2 and 4 are appended.
    EXPECT_THAT(completedOrder({3, 9, 3, -1, 1}, 4), ElementsAre(3, 1, 2, 4));
}

TEST(PieceOrders, ASavedTrayOrderCountsOnlyWhenItHoldsExactlyTheMissingPieces) {
    EXPECT_THAT(trayOrder(5, {2, 4}, {5, 1, 3}), ElementsAre(5, 1, 3));
    // The faults in turn: 2 is already placed, 5 comes twice, 3 is missing, 99 is extra.
    for (const std::vector<int>& saved : {std::vector{5, 1, 2}, {5, 5, 1}, {5, 1}, {5, 1, 99}})
        EXPECT_THAT(trayOrder(5, {2, 4}, saved), UnorderedElementsAre(1, 3, 5));
}

TEST(PieceOrders, ThreeInTenTraysFollowAPreset) {
    int fromPresets = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const std::vector<int> order = trayOrder(48, {}, {});
        for (const TrayPreset& preset : g_trayOrderPresetArr)
            fromPresets += std::is_permutation(order.begin(), order.begin() + preset.groupSizes[0], preset.ids.begin());
    }
    // The deviation of such a count is about 14.5, so 50 leaves ample room for chance.
    EXPECT_NEAR(fromPresets, 300, 50);
}

} // namespace
