/*
 * Checks the global shape tables and the hexagonal board after their start-up calls. Patterns are
 * laid on a fresh board of their type and searched from their first cell, which shows whether they
 * hang together there, while a set counts the different ones. Other checks pin single entries by
 * index, so the order of the tables is part of what is tested.
 */
#include "Install.h"
#include "board/CMapAssisant.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"

#include <gmock/gmock.h>

#include <set>

using testing::Each;
using testing::ElementsAre;
using testing::Field;
using Cells = TileGrid::Cells;

namespace {

/// How many of the cells hang together with the first, on the grid of a board.
std::size_t connectedCells(const Cells& cells, const MapCfg& board) {
    // A new grid for each call keeps the marks of one pattern from joining those of another. The
    // list must not be empty, since at(0) would throw.
    CMapAssisant grid;
    grid.setUpWithUserMap(board);
    for (const auto& cell : cells)
        grid.setTileGidAt(cell, 1);
    return grid.searchSameValuePos(cells.at(0), {}, std::equal_to<int>(), false).size();
}

} // namespace

TEST(Shapes, EveryPatternIsDistinctAndInOnePiece) {
    test::startUp();
    const std::tuple<const std::vector<patternItem>&, int, std::size_t> lists[] = {
        {g_patterns, kBoardListed10, 104}, {g_patterns1, kBoardListed8, 31}, {g_patterns2, kBoardHexagon, 22}};
    for (const auto& [patterns, boardType, count] : lists) {
        std::set<Cells> distinct;
        for (const patternItem& pattern : patterns) {
            distinct.insert(pattern.cells);
            EXPECT_EQ(connectedCells(pattern.cells, g_mapCfg[boardType]), pattern.cells.size())
                << testing::PrintToString(pattern.cells);
        }
        EXPECT_EQ(distinct.size(), count);
        EXPECT_THAT(patterns, Each(Field(&patternItem::color, 1)));
    }
    EXPECT_EQ(g_patternsHex.size(), 24u);
}

TEST(Shapes, KeepThePlacesThatSavedBoardsNameThemBy) {
    // Set before the start-up, which has to run with it: the colours below are 11, 6 and 33, where
    // the test above finds 1 throughout.
    CbCfg::instance()->tileColorCnt = 40;
    test::startUp();
    EXPECT_EQ(g_patterns1[0].cells, (Cells{{2, 2}}));
    EXPECT_EQ(g_patterns1[5].cells, (Cells{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}));
    EXPECT_EQ(g_patterns1[30].cells, (Cells{{2, 1}, {2, 2}, {3, 2}, {2, 3}}));
    EXPECT_EQ(g_patterns1[30].color, 11);
    EXPECT_EQ(g_patterns2[0].cells, (Cells{{1, 1}}));
    EXPECT_EQ(g_patterns2.back().color, 6);
    EXPECT_EQ(g_patterns[1].grid, g_shapeGrids.at("p10")[0]);
    EXPECT_EQ(g_patterns.back().color, 33);

    std::vector<int> sums;
    for (const patternItemWeight& group : g_patterns0)
        sums.push_back(group.weightSum);
    // The sums climb from group to group, so a group's own share is the difference to the one
    // before: 7 - 4 = 3 for the third, out of 20.
    EXPECT_THAT(sums, ElementsAre(2, 4, 7, 10, 12, 15, 18, 19, 20));
    EXPECT_EQ(g_patterns0[3].cells, (std::vector<Cells>{{{2, 2}, {2, 3}}, {{1, 2}, {2, 2}}}));
}

TEST(Boards, TheHexagonalOneIsARegularHexagon) {
    initMapCfgs();
    const MapCfg& board = g_mapCfg[kBoardHexagon];
    CMapAssisant grid;
    grid.setUpWithUserMap(board);
    const Cells open = grid.searchSameValuePos({4, 4}, board.presetCells, std::equal_to<int>(), false);
    // A centre cell and four rings around it: 1 + 6 + 12 + 18 + 24 = 61.
    EXPECT_EQ(open.size(), 61u);
    // The count alone would also fit a lopsided area; the bound of four tile widths from the
    // centre rules that out.
    for (const auto& cell : open)
        EXPECT_LE(grid.positionAt(cell).distanceTo(grid.positionAt({4, 4})), 4 * board.tileSz.width);
}
