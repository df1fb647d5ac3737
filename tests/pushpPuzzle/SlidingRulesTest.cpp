/*
 * Checks the rules of the sliding puzzle on plain data: its size by group and level, when a board
 * is complete or solvable, and which sound and shadow a drag gets. Boards are maps from tile
 * number to cell. The helpers write such a map as saved state, and the tests read it back through
 * the same reader that has to refuse damaged saves and accept the guide boards.
 */
#include "pushpPuzzle/SlidingRules.h"

#include "pushpPuzzle/GuideSteps.h"
#include "pushpPuzzle/SavedBoard.h"
#include "pushpPuzzle/SlidingLook.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace engine;
using json11::Json;

namespace {

constexpr Size kPuzzle{4, 5};
constexpr Size kGrid{5, 5};

// The extra records come first in the list and those of the cells follow. A number given both ways
// is therefore recorded twice, which one of the refusal cases relies on.
Json stateOf(const TileCells& cells, Json::array moreRecords = {}) {
    for (const auto& [number, cell] : cells)
        moreRecords.push_back(tileRecord(number, cell));
    return Json::object{{"boardInfo", moreRecords}};
}

// Starts from the solved board and moves one tile, without checking that the cell is free or
// inside the grid, so that faulty boards can be built too.
TileCells solvedWith(int number, Vec2 cell) {
    TileCells cells = solvedCells(2, kPuzzle);
    cells[number] = cell;
    return cells;
}

TEST(SlidingRules, ThePuzzleGrowsWithTheLevelOnlyInTheOldGroups) {
    // An empty size means that the group or level has no sliding puzzle. Groups 3 and 5 grow from
    // 3 × 3 by way of 3 × 4 and 4 × 4 to 4 × 5 at level 12, while group 8 still has 4 × 4 there.
    const std::tuple<int, int, std::optional<Size>> cases[] = {
        {3, 0, {}},          {3, 3, Size{3, 3}},  {5, 4, Size{3, 4}},  {3, 7, Size{3, 4}},
        {3, 8, Size{4, 4}},  {5, 11, Size{4, 4}}, {3, 12, Size{4, 5}}, {10, 1, Size{4, 5}},
        {8, 12, Size{4, 4}}, {1, 1, {}},          {4, 9, {}}};
    for (const auto& [group, level, size] : cases)
        EXPECT_EQ(puzzleSizeFor(group, level), size) << "group " << group << ", level " << level;
}

TEST(SlidingRules, ThePictureCountsAnywhereButOnlyWhole) {
    TileCells shifted = solvedCells(2, kPuzzle);
    for (auto& [number, cell] : shifted)
        cell.x += 1;
    // All tiles moved one column to the right keep their places relative to each other, so the
    // picture still counts.
    EXPECT_TRUE(formsPicture(shifted, kPuzzle));
    // Tile 20 belongs at (3, 4). One step to the right breaks the picture.
    EXPECT_FALSE(formsPicture(solvedWith(20, {4, 4}), kPuzzle));
    // This board has a tile fewer than its 16 cells, so the picture has a hole even with each tile
    // at home.
    EXPECT_FALSE(formsPicture(solvedCells(kGroupFifteen, {4, 4}), {4, 4}));
}

// Compares the solvability rule with a full search. Starting from the solved board, it collects
// each arrangement that slides can reach, then asks the rule about every permutation, reachable or
// not.
TEST(SlidingRules, SolvableBoardsAreExactlyThoseThatSlidesReach) {
    // The place of each tile, then that of the gap.
    using Places = std::vector<int>;
    for (const int width : {2, 3}) {
        Places places(width * width);
        std::iota(places.begin(), places.end(), 0);
        const auto cellOf = [width](int place) { return homeCellOf(place + 1, width); };

        std::set<Places> reached{places};
        for (std::vector<Places> open{places}; !open.empty();) {
            const Places from = open.back();
            open.pop_back();
            // The last entry is the gap, so the loop stops before it and tries each real tile.
            for (size_t tile = 0; tile + 1 < from.size(); ++tile) {
                Places to = from;
                std::swap(to[tile], to.back());
                // The swap is made first, and a distance of 1 then tells that tile and gap were
                // neighbours. Adding to the set also marks the arrangement as seen, without which
                // the search would go round for ever.
                if (cellOf(to[tile]).distanceTo(cellOf(to.back())) == 1 && reached.insert(to).second)
                    open.push_back(to);
            }
        }
        do {
            TileCells cells;
            for (int number = 1; number < width * width; ++number)
                cells[number] = cellOf(places[number - 1]);
            ASSERT_EQ(isSolvableWithOneGap(cells, width), reached.contains(places)) << testing::PrintToString(places);
        } while (std::ranges::next_permutation(places).found);
    }
}

TEST(SlidingRules, SoundsGrowWithTheDistance) {
    // The volume goes up in tenths, from 0.1 for up to 32 points to a ceiling of 1.
    for (const auto& [distance, volume] :
         {std::pair{1.f, 0.1f}, {32.f, 0.1f}, {33.f, 0.2f}, {208.f, 0.9f}, {900.f, 1.f}})
        EXPECT_FLOAT_EQ(dragSoundVolume(distance), volume) << distance;
    // A border sounds stronger under a drag than on release: 32 points give 6 against 1. Both
    // begin at 2 points and stop at 7.
    for (const auto& [distance, dragged, released] :
         {std::tuple{1.f, 0, 0}, {2.f, 1, 1}, {7.5f, 2, 1}, {32.f, 6, 1}, {45.f, 7, 2}, {500.f, 7, 7}}) {
        EXPECT_EQ(borderSoundNumber(distance, false), dragged) << distance;
        EXPECT_EQ(borderSoundNumber(distance, true), released) << distance;
    }
}

TEST(SlidingLook, AShadowDependsOnTheCellAndTheDrag) {
    // The names count from 1 with the row first, so cell (0, 2) in a grid of width 5 gives w3_1. A
    // drag along the column changes the ending at (2, 0) but not at (2, 4).
    const std::tuple<int, Vec2, bool, AxisLock, const char*> cases[] = {
        {5, {0, 2}, false, "", "w3_1y1.png"},         {5, {2, 2}, false, "", "w3_3y.png"},
        {5, {4, 4}, false, "", "w5_5y.png"},          {5, {2, 0}, true, kAxisColumn, "w1_3y2.png"},
        {5, {4, 4}, true, kAxisColumn, "w5_5y2.png"}, {5, {2, 4}, true, kAxisColumn, "w5_3y.png"},
        {5, {4, 1}, true, kAxisColumn, "w2_5y1.png"}, {5, {0, 0}, true, kAxisRow, "w1_1y.png"},
        {4, {3, 0}, false, "", "1_4y1.png"},          {7, {0, 5}, false, "", "q4_1y1.png"}};
    for (const auto& [width, cell, moving, axis, name] : cases)
        EXPECT_EQ(shadowImageAt(width, cell, false, moving, axis), name);
}

TEST(SavedBoards, KeepCellsAndCoversAndPassOverBlockers) {
    TileCells cells = solvedWith(20, {4, 4});
    // Tile 7 gets a record of its own below, and a second one from the map would make the board
    // invalid.
    cells.erase(7);
    Json::object uncovered = tileRecord(7, {4, 3});
    uncovered["hasNumberCover"] = true;

    const auto board =
        readSavedBoard(stateOf(cells, {uncovered, tileRecord(21, {4, 0})}), kGroupWalled, kPuzzle, kGrid);
    ASSERT_TRUE(board);
    // Tile 7 is put back where its own record placed it. Number 21 is a blocker and must not turn
    // up among the cells.
    cells[7] = {4, 3};
    EXPECT_EQ(board->cells, cells);
    EXPECT_EQ(board->uncovered, std::set{7});
}

TEST(SavedBoards, AreRefusedUnlessWhole) {
    // Each case has one fault. The shared cell (0, 0) is the home of tile 1, and x = 5 is the
    // first column past the grid.
    const std::pair<const char*, Json> cases[] = {
        {"nothing", {}},
        {"no list", Json::object{{"boardInfo", 3}}},
        {"a missing tile", stateOf(solvedCells(kGroupFifteen, kPuzzle))},
        {"a tile twice", stateOf(solvedCells(2, kPuzzle), {tileRecord(3, {4, 4})})},
        {"a shared cell", stateOf(solvedWith(2, {0, 0}))},
        {"beyond the grid", stateOf(solvedWith(2, {5, 4}))},
        {"before the grid", stateOf(solvedWith(2, {0, -1}))},
        {"on a blocker", stateOf(solvedWith(2, {4, 1}))}};
    for (const auto& [fault, state] : cases)
        EXPECT_FALSE(readSavedBoard(state, kGroupWalled, kPuzzle, kGrid)) << fault;
}

TEST(GuideBoards, AreValidAndDisplaceOnlyTheirStepTiles) {
    for (const int group : {2, 7, 8, 9, 10}) {
        const Size puzzle = puzzleSizeFor(group, 1).value();
        const auto board = readSavedBoard(guideBoardFor(group, puzzle), group, puzzle, kGrid);
        ASSERT_TRUE(board) << group;
        // The homes are reckoned with a width of 4, which fits the level 1 puzzles of the groups
        // listed here.
        const auto isAstray = [](const auto& tile) { return tile.second != homeCellOf(tile.first, 4); };
        EXPECT_EQ(std::ranges::count_if(board->cells, isAstray), std::ssize(guideStepsFor(group))) << group;
    }
}

} // namespace
