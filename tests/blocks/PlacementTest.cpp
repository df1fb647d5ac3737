/*
 * Checks where shapes fit, which lines a placed shape completes and which orders of moves solve a
 * set, without a scene. Fields come from text drawings, and a drop cell is added to a shape's own
 * cells to find what it covers, so it may be negative. The solver is compared with a slow search
 * built on play(), which uses the same line rules as the single-line tests. A fault in
 * getEraseStatic() could thus mislead both sides, which is why the Lines tests pin its results by
 * hand.
 */
#include "blocks/Fields.h"
#include "blocks/rules/Lines.h"
#include "blocks/rules/Solver.h"
#include "engine/core/Random.h"

#include <gmock/gmock.h>

using namespace blocks;
using namespace test;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// The cells marked "o" are still blank in the field. getEraseStatic() gets them separately and
// counts them as filled, so it has to be asked before they are set.
EraseResult linesOf(const Rows& rows, bool hexagonal = false) {
    return getEraseStatic(fieldOf(rows, hexagonal), cellsMarked(rows, 'o'));
}

/// Places the shape and clears its lines by the plain rules; gives the number of lines.
int play(Field& field, const Cells& shape, Cell drop) {
    const Cells covered = field.coveredCells(shape, drop);
    const EraseResult result = getEraseStatic(field, covered);
    // Filling comes before clearing, or placed cells that belong to a completed line would stay
    // behind. Where two lines cross, the cell has one entry in axisOfCell.
    for (const Cell cell : covered)
        field.set(cell, 1);
    for (const auto& [cell, axis] : result.axisOfCell)
        field.set(cell, kBlank);
    return static_cast<int>(result.lines.size());
}

// Tries each remaining shape first, at each of its drop cells, on a copy of the field, and
// recurses with the others. The work multiplies with every shape, so it suits short lists.
bool solvableByBruteForce(const Field& field, const std::vector<CVossaShape23D>& shapes) {
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        auto rest = shapes;
        rest.erase(rest.begin() + index);
        for (const Cell drop : field.dropCells(shapes[index].cells)) {
            Field after = field;
            play(after, shapes[index].cells, drop);
            if (solvableByBruteForce(after, rest))
                return true;
        }
    }
    // With no shapes left the loop has nothing to do and the answer is true. Shapes that remain
    // here have found no way through.
    return shapes.empty();
}

// The cells lie in the shape's own grid. A dot at (2, 2) therefore covers (1, 0) when its drop
// cell is (-1, -2).
const CVossaShape23D kDot{{-1, 0}, {{2, 2}}};
const CVossaShape23D kBar{{-1, 1}, {{1, 2}, {2, 2}, {3, 2}}};
const CVossaShape23D kSquare{{-1, 4}, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}};

TEST(Placement, FindsDropCellsLeftOfAndAboveTheField) {
    const Field field = fieldOf({"...#", "####", "#..."});
    // From (-1, -2) the bar covers (0..2, 0), and from (0, 0) it covers (1..3, 2). The second
    // argument below stops the search after one find.
    EXPECT_THAT(field.dropCells(kBar.cells), ElementsAre(Cell{-1, -2}, Cell{0, 0}));
    EXPECT_THAT(field.dropCells(kBar.cells, 1), ElementsAre(Cell{-1, -2}));
    EXPECT_FALSE(field.isCanPutOfPosArr(kSquare.cells));
}

TEST(Placement, TellsNearFromFitting) {
    const Field field = fieldOf({"..", ".#"});
    const Cells dot{{0, 0}};
    // Near means at most four cells beyond the edge: x = -4 and y = 5 still count on this 2 by 2
    // field, while -5 and 6 do not. A taken cell is near without fitting.
    const std::tuple<Cell, bool, bool> cases[] = {{{0, 1}, true, true},
                                                  {{1, 1}, true, false},
                                                  {{-4, 5}, true, false},
                                                  {{-5, 0}, false, false},
                                                  {{0, 6}, false, false}};
    for (const auto& [drop, near, fits] : cases) {
        EXPECT_EQ(field.isShapeCanPutAt2(dot, drop).near, near) << testing::PrintToString(drop);
        EXPECT_EQ(field.isShapeCanPutAt2(dot, drop).fits, fits) << testing::PrintToString(drop);
    }
}

TEST(Placement, StaggersHexagonalRowsAndRefusesBlockedCells) {
    const Field field = fieldOf(kEmptyHexagon, true);
    // When the drop row and the shape's row are both odd, the cell moves one to the right. Row -1
    // has to count as odd too, though -1 % 2 is -1 in C++. The hexagon has 61 open cells, and a
    // single-cell shape has one drop for each.
    EXPECT_EQ(field.getArmPutPos({3, 1}, {0, 1}), (Cell{4, 2}));
    EXPECT_EQ(field.getArmPutPos({3, 2}, {0, 1}), (Cell{3, 3}));
    EXPECT_EQ(field.getArmPutPos({3, -1}, {0, 1}), (Cell{4, 0}));
    EXPECT_EQ(field.dropCells(Cells{{1, 1}}).size(), 61u);
}

TEST(Lines, ACrossGivesTheRowThenTheColumn) {
    const EraseResult result = linesOf({".#..", "#o##", ".#.#", "##.."});
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0].axis, 0);
    EXPECT_EQ(result.lines[0].lineIndex, 1);
    // The column at x = 1 has index 2, so lineIndex must not be used as a coordinate. The two
    // lines share (1, 1), which gives 4 + 4 - 1 = 7 cells, and the shared cell keeps the axis of
    // the later line.
    EXPECT_EQ(result.lines[1].lineIndex, 2);
    EXPECT_EQ(result.axisOfCell.size(), 7u);
    EXPECT_EQ(result.axisOfCell.at({1, 1}), 1);
    EXPECT_FALSE(posInEraseRange({3, 2}, result));
}

TEST(Lines, OnlyLinesThroughThePlacedCellsCount) {
    // Row 0 is full but was not touched, and row 1 still has a gap.
    EXPECT_TRUE(linesOf({"####", "#o.#", "...."}).lines.empty());
}

TEST(Lines, DistancesRestartAtEachPlacedCell) {
    const EraseResult result = linesOf({"#o##o#", "......"});
    ASSERT_EQ(result.lines.size(), 1u);
    std::vector<std::pair<int, int>> walk;
    for (const LineCell member : result.lines[0].cells)
        walk.emplace_back(member.cell.x, member.distance);
    // Distances run on from the placed cell to the left, so x = 3 has distance 2 although a placed
    // cell is right beside it. Cells before the first placed one count back from it.
    EXPECT_EQ(walk, (decltype(walk){{1, 0}, {0, 1}, {2, 1}, {3, 2}, {4, 0}, {5, 1}}));
}

TEST(Lines, TheOutermostLinesPushOutward) {
    const Rows rows{"#o#", "#o#", "#o#", "..."};
    // The placed cells come out of order, so the outermost lines can't be taken from the first and
    // last cell given.
    const EraseResult result = getEraseStatic(fieldOf(rows), Cells{{1, 1}, {1, 2}, {1, 0}});
    ASSERT_EQ(result.lines.size(), 3u);
    for (const EraseObj& line : result.lines) {
        EXPECT_EQ(line.sideDirLow, line.lineIndex == 0 ? std::optional(Step::Up) : std::nullopt);
        EXPECT_EQ(line.sideDirHigh, line.lineIndex == 2 ? std::optional(Step::Down) : std::nullopt);
    }
}

TEST(Lines, HexagonalLinesRunDiagonallyAndSkipBlockedCells) {
    const Rows rows{"xxo####xx", "x#.....xx", "x#......x", "#.......x", "#........",
                    "........x", "x.......x", "x......xx", "xx.....xx"};
    const EraseResult result = linesOf(rows, true);
    // Row 0 and a diagonal from (2, 0) down to (0, 4) have five open cells each and share the
    // placed one. The blocked cells at the ends of the row don't keep it from being full.
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1].axis, 2);
    Cells expected = cellsMarked(rows, '#');
    expected.push_back({2, 0});
    Cells cleared;
    for (const auto& [cell, axis] : result.axisOfCell)
        cleared.push_back(cell);
    EXPECT_THAT(cleared, UnorderedElementsAreArray(expected));
}

TEST(Solver, FindsTheOneOrderThatMakesRoom) {
    const Field field = fieldOf({"#.##", "..#.", "#.#.", ".#.#"});
    // The square has no room until the dot fills (1, 0) and clears row 0.
    EXPECT_TRUE(getSolves(field, std::vector{kSquare}, 1).empty());
    const auto solutions = getSolves(field, std::vector{kSquare, kDot}, 1);
    ASSERT_FALSE(solutions.empty());
    EXPECT_EQ(solutions[0].shapes[0].id, kDot.id);
    EXPECT_EQ(solutions[0].drops[0], (Cell{-1, -2}));
}

TEST(Solver, SharesItsBudgetAmongDistinctOrders) {
    const Field field = fieldOf(Rows(4, "...."));
    // Three equal dots make one distinct order. The limit may be passed by one, so 1 gives two
    // solutions and 100 gives 101.
    EXPECT_EQ(getSolves(field, std::vector{kDot, kDot, kDot}, 1).size(), 2u);
    EXPECT_TRUE(getSolves(field, {}, 1).empty());

    const auto many = getSolves(field, std::vector{kDot, kBar}, 100);
    EXPECT_EQ(many.size(), 101u);
    EXPECT_TRUE(std::ranges::is_sorted(many, less_second));
    // The best solution comes first. A dot and a bar have four cells together, enough for one line
    // on this board.
    EXPECT_EQ(many.front().lines, 1);
    EXPECT_EQ(allCombination3D(3)[3], (std::vector{1, 2, 0}));
}

TEST(Solver, AgreesWithThePlainRulesOnCrowdedBoards) {
    const std::vector shapes{kSquare, kBar, CVossaShape23D{{-1, 2}, {{1, 0}, {1, 1}, {1, 2}}}};
    int solvable = 0;
    // Even rounds use the square board and odd ones the hexagon, with about two thirds of the open
    // cells filled.
    for (int round = 0; round < 120; ++round) {
        Field field = round % 2 ? fieldOf(kEmptyHexagon, true) : fieldOf(Rows(8, "........"));
        for (const Cell cell : field.allCells())
            if (field.isBlankAt(cell) && engine::rng().below(100) < 66)
                field.set(cell, 1);

        const auto solutions = getSolves(field, shapes, 1);
        ASSERT_EQ(!solutions.empty(), solvableByBruteForce(field, shapes)) << round;
        if (solutions.empty())
            continue;
        ++solvable;
        int lines = 0;
        for (std::size_t move = 0; move < shapes.size(); ++move) {
            // play() doesn't check whether a shape fits, so each drop is checked here before it is
            // replayed.
            ASSERT_TRUE(field.isShapeCanPutAt(solutions[0].shapes[move].cells, solutions[0].drops[move]));
            lines += play(field, solutions[0].shapes[move].cells, solutions[0].drops[move]);
        }
        EXPECT_EQ(lines, solutions[0].lines);
    }
    // Guards the test itself: if nearly all or nearly none of the boards were solvable, agreement
    // would prove little.
    EXPECT_THAT(solvable, testing::AllOf(testing::Gt(20), testing::Lt(100)));
}

} // namespace
