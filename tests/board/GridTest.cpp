/*
 * Checks the geometry, walks, searches and path finding of two grid classes without any board or
 * tiles. Typed tests run on both classes, and onEveryLayout() repeats a check for each entry of a
 * table of square, diamond and hexagonal layouts with their expected numbers. Small helpers
 * collect the cells a walk visits and even out the differences between the two search calls. The
 * last tests pin down where the classes differ: the place of the start cell in a flood, and the
 * drawing of the outline.
 */
#include "board/CMapAssisant.h"
#include "board/CellMath.h"
#include "board/pushpMapAssisant.h"
#include "engine/core/Clock.h"
#include "engine/scene/ShapeNode.h"
#include "framework/BuildSwitches.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <set>

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Cells = TileGrid::Cells;

namespace {

// No container is given, so the map stays at offset zero unless a test asks for centring.
MapCfgKernal config(int cols, int rows, eMapType layout = kMapSquare, bool eightDir = false) {
    MapCfgKernal grid;
    grid.mapSz = {cols, rows};
    grid.tileSz = {72, 80};
    grid.defValue = -1;
    grid.mapOrientation = layout;
    grid.eightDir = eightDir;
    return grid;
}

// The callback answers false to keep the walk going, so the list holds the visited cells in order,
// repeats included.
Cells walk(const TileGrid& grid, eDir dir, bool reverse = false, bool serpentine = false, int startIndex = 0,
           bool onlyStart = false) {
    Cells cells;
    const auto note = [&](const Vec2& cell, int) {
        cells.push_back(cell);
        return false;
    };
    grid.travelAtDir(dir, note, reverse, serpentine, startIndex, onlyStart);
    return cells;
}

bool same(int startValue, int value) {
    return startValue == value;
}

// This overload and the next hide that the two searches take different arguments, which lets a
// typed test call region() on either grid.
Cells region(const CMapAssisant& grid, Vec2 start) {
    return grid.searchSameValuePos(start, {}, same, false);
}

Cells region(const pushpMapAssisant& grid, Vec2 start) {
    return grid.searchSameValuePos(start, same);
}

/// What is known of a grid of 5 × 4 cells of 72 × 80 pixels.
struct Layout {
    const char* name;
    eMapType type;
    bool eightDir;
    // Hexagons overlap by a quarter: five columns are 4 * 54 + 72 = 288 wide, and four rows are 3
    // * 60 + 80 = 260 high.
    engine::Size pixels;
    // Top left corner of the box around cell {1, 1}, with y growing upwards: 320 - 80 = 240 for
    // squares. An odd hex column hangs half a cell lower, at 240 - 40 = 200; an odd hex row sits
    // half a cell further right, at 72 + 36 = 108.
    Vec2 cornerOfCell11;
    // The order counts, since getMapDirArr() is compared with this list as a whole.
    std::vector<eDir> dirs;
    // Zero for diamonds, so the check of points near the corners has nothing to do there.
    std::size_t outlineEdges;
    // Four ways need 4 + 3 = 7 steps, and eight ways only the longer side, 4. In hex columns four
    // slanted steps also gain two rows, leaving one more: 5. In hex rows three slanted steps gain
    // one column, leaving three more: 6.
    std::size_t stepsAcross; ///< From (0, 0) to (4, 3).
};

const std::vector<eDir> kSides{kDirUp, kDirRight, kDirDown, kDirLeft};
const std::vector<eDir> kAllDirs{kDirUp,     kDirRight,   kDirDown,     kDirLeft,
                                 kDirUpLeft, kDirUpRight, kDirDownLeft, kDirDownRight};
// clang-format off
const Layout kLayouts[] = {
    {"square",         kMapSquare,     false, {360, 320}, {72, 240},  kSides,   4, 7},
    {"square, 8 ways", kMapSquare,     true,  {360, 320}, {72, 240},  kAllDirs, 4, 4},
    {"diamond",        kMapDiamond,    false, {360, 320}, {-36, 240}, kSides,   0, 7},
    {"diamond, 8",     kMapDiamond,    true,  {360, 320}, {-36, 240}, kAllDirs, 0, 4},
    {"hex columns",    kMapHexColumns, false, {288, 320}, {54, 200},
     {kDirUpLeft, kDirUp, kDirUpRight, kDirDownRight, kDirDown, kDirDownLeft}, 6, 5},
    {"hex rows",       kMapHexRows,    false, {360, 260}, {108, 200},
     {kDirUpRight, kDirRight, kDirDownRight, kDirDownLeft, kDirLeft, kDirUpLeft}, 6, 6},
};
// clang-format on

template <class Grid>
class GridTest : public testing::Test {
protected:
    template <class Check>
    void onEveryLayout(Check check) {
        // One grid serves all layouts, so setting it up again has to undo what the previous check
        // changed, such as the map offset or the passable value.
        for (const Layout& layout : kLayouts) {
            SCOPED_TRACE(layout.name);
            grid.setUpWithUserMap(config(5, 4, layout.type, layout.eightDir));
            check(layout);
        }
    }

    // The size comes from the first row, so there must be one, and the other rows must be as long.
    // The values go in after the setup, which prepares a grid of its own.
    void fill(const std::vector<std::vector<int>>& gids) {
        grid.setUpWithUserMap(config(gids[0].size(), gids.size()));
        grid.gidGrid = gids;
    }

    Grid grid;
};

using Grids = testing::Types<CMapAssisant, pushpMapAssisant>;
TYPED_TEST_SUITE(GridTest, Grids);

} // namespace

TYPED_TEST(GridTest, MapsCellsToPixelsAndBack) {
    auto& grid = this->grid;
    this->onEveryLayout([&](const Layout& layout) {
        EXPECT_EQ(engine::Size(grid.getMapWidthPx(), grid.getMapHeightPx()), layout.pixels);
        EXPECT_EQ(grid.positionAt({1, 1}), layout.cornerOfCell11);
        EXPECT_EQ(grid.positionAtAnchor({1, 1}, kAnchorBottomRight), layout.cornerOfCell11 + Vec2(72, -80));

        grid.setMapOffset({13, -7});
        // Columns and rows both run from -1 to 4, so cells just off the left, top and bottom edges
        // have to map back as well.
        for (int index = 0; index < 36; ++index) {
            const Vec2 cell(index % 6 - 1, index / 6 - 1);
            const Vec2 center = grid.positionAtAnchor(cell, kAnchorCenter);
            EXPECT_EQ(grid.tposAt(center), cell);
            // Close to each corner of a hexagon, these points lie in the zig-zag strips.
            const auto edges = grid.getValidDirsAndBoard(cell).second;
            ASSERT_EQ(edges.size(), layout.outlineEdges);
            // A point 70% of the way from the centre to a corner still belongs to the cell.
            for (const auto& edge : edges)
                EXPECT_EQ(grid.tposAt(lerp(center, edge.first, 0.7f)), cell);
        }
    });
}

TYPED_TEST(GridTest, DirectionsAgreeInCellsStepsAndAngles) {
    auto& grid = this->grid;
    this->onEveryLayout([&](const Layout& layout) {
        ASSERT_EQ(grid.getMapDirArr(), layout.dirs);
        // These four cells cover every mix of even and odd column and row. The neighbours of a
        // hexagon depend on that, while the pixel step must not.
        for (const Vec2 cell : {Vec2(2, 2), Vec2(1, 1), Vec2(1, 2), Vec2(2, 1)}) {
            for (const eDir dir : layout.dirs) {
                const Vec2 next = grid.tposAtTpos(cell, dir);
                EXPECT_EQ(grid.tposAtTpos(next, gDirOp[dir]), cell);
                EXPECT_EQ(grid.dirBetweenTpos(cell, next), dir);
                EXPECT_EQ(grid.distanceByDir(dir), grid.positionAt(next) - grid.positionAt(cell));
                EXPECT_EQ(grid.dirFromDistance(grid.distanceByDir(dir)), dir);
                // The target comes first here, whereas dirBetweenTpos takes the start first.
                EXPECT_EQ(grid.dirBetweenPos(grid.positionAt(next), grid.positionAt(cell)), dir);
            }
        }
        EXPECT_EQ(grid.dirBetweenTpos({2, 2}, {2, 2}), kDirNone);
        // Two columns apart is not a neighbour, even on a straight line.
        EXPECT_EQ(grid.dirBetweenTpos({2, 2}, {4, 2}), kDirNotNeighbour);
        for (const eDir nowhere : {kDirNone, kDirNotNeighbour}) {
            EXPECT_EQ(grid.tposAtTpos({2, 2}, nowhere), Vec2(2, 2));
            EXPECT_EQ(grid.distanceByDir(nowhere), Vec2());
            EXPECT_THAT(walk(grid, nowhere), IsEmpty());
        }
    });
}

TYPED_TEST(GridTest, WalksAndSearchesReachEveryCell) {
    auto& grid = this->grid;
    this->onEveryLayout([&](const Layout& layout) {
        // The walk to the left serves as the reference for all layouts, even for hex columns,
        // which have no such neighbour.
        const Cells all = walk(grid, kDirLeft);
        ASSERT_EQ(all.size(), 20u);
        for (const eDir dir : layout.dirs) {
            const Cells cells = walk(grid, dir);
            EXPECT_THAT(std::set(cells.begin(), cells.end()), UnorderedElementsAreArray(all)) << dir;
        }
        // A fresh grid holds the same value everywhere, so the flood has to reach all 20 cells.
        EXPECT_THAT(region(grid, {2, 2}), UnorderedElementsAreArray(all));

        // Blank cells block a path until their value, -1, is made passable.
        EXPECT_THAT(grid.getPathToTpos({0, 0}, {4, 3}), IsEmpty());
        grid.setPassTid(-1);
        EXPECT_EQ(grid.getPathToTpos({0, 0}, {4, 3}).size(), layout.stepsAcross);
    });
}

TYPED_TEST(GridTest, CentresItselfInItsContainer) {
    MapCfgKernal centred = config(2, 2);
    centred.containerSz = {200, 200};
    centred.centerOffset = {1, 2};
    this->grid.setUpWithUserMap(centred);
    // Two by two cells take 144 × 160 pixels, so the margins are 28 and 20, and the extra offset
    // of {1, 2} is added to them.
    EXPECT_EQ(this->grid.getMapOffset(), Vec2(29, 22));
}

TYPED_TEST(GridTest, LineWalkOptions) {
    auto& grid = this->grid;
    grid.setUpWithUserMap(config(3, 2));
    // Serpentine turns every second line round. The turning counts from the first line walked, so
    // starting at row 1 reads that row from the left.
    EXPECT_EQ(walk(grid, kDirLeft, false, true), (Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}));
    EXPECT_EQ(walk(grid, kDirLeft, false, true, 1), (Cells{{0, 1}, {1, 1}, {2, 1}}));
    // An upward walk takes the columns from right to left, each from the top down. Reverse swaps
    // the order of the columns but not the order within one.
    EXPECT_EQ(walk(grid, kDirUp), (Cells{{2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(walk(grid, kDirUp, true), (Cells{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    // Only the first cell of each diagonal is reported. A grid of 3 × 2 has 3 + 2 - 1 = 4 of them.
    EXPECT_EQ(walk(grid, kDirUpLeft, false, false, 0, true), (Cells{{2, 0}, {1, 0}, {0, 0}, {0, 1}}));
    EXPECT_EQ(walk(grid, kDirDownRight, false, false, 0, true), (Cells{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));

    std::vector<int> lines;
    grid.travelAtDir(kDirUp, [&](const Vec2&, int line) {
        lines.push_back(line);
        return lines.size() == 3;
    });
    EXPECT_THAT(lines, ElementsAre(0, 0, 1));
}

TYPED_TEST(GridTest, RandomWalkChangesWithTheSecond) {
    this->grid.setUpWithUserMap(config(5, 4));
    const auto order = [&] {
        Cells cells;
        this->grid.travelRandom([&](const Vec2& cell) { return cells.push_back(cell), false; });
        return cells;
    };
    const Cells first = order();
    EXPECT_THAT(first, UnorderedElementsAreArray(walk(this->grid, kDirLeft)));
    // Within one second the order repeats, so two walks close together agree. The test moves the
    // clock itself and need not wait for a new order.
    EXPECT_EQ(order(), first);
    engine::wallClock().advance(1);
    EXPECT_NE(order(), first);
}

TYPED_TEST(GridTest, PathsGoRoundWalls) {
    // Here 0 blocks and 1 is passable. The start may itself be a 0, as its own value is not
    // tested, and the path leaves it out but includes the target. A blocked target or a target
    // equal to the start gives an empty path.
    this->fill({{0, 0, 1}, {1, 1, 1}});
    EXPECT_EQ(this->grid.getPathToTpos({0, 0}, {2, 0}), (Cells{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
    EXPECT_THAT(this->grid.getPathToTpos({0, 1}, {1, 0}), IsEmpty());
    EXPECT_THAT(this->grid.getPathToTpos({0, 1}, {0, 1}), IsEmpty());
}

TYPED_TEST(GridTest, FindsRunsWithWildCells) {
    struct Case {
        std::vector<int> row;
        Cells excluded;
        std::vector<std::vector<int>> columnsOfRuns;
    };
    // The 9 is wild. In 5 9 7 7 it joins the 7s, as 5 9 is too short for a run. In 5 5 9 7 7 the
    // first run uses it up, so the 7s are left with two cells. An excluded cell breaks a run: 5 5
    // 5 5 without column 1 has at most two in a row.
    const Case cases[] = {
        {{5, 5, 5, -1, 5, 5}, {}, {{0, 1, 2}}}, {{5, 9, 7, 7}, {}, {{1, 2, 3}}},
        {{5, 5, 9, 7, 7}, {}, {{0, 1, 2}}},     {{5, 9, 5, 7, 7, 7}, {}, {{0, 1, 2}, {3, 4, 5}}},
        {{5, 5, 5, 5}, {{1, 0}}, {}},           {{9, 9, 7, 7}, {{1, 0}}, {}},
    };
    for (const Case& each : cases) {
        this->fill({each.row});
        std::vector<std::vector<int>> columnsOfRuns;
        for (const Cells& run : this->grid.sameValueOnOneLine(3, {-1}, false, each.excluded, {9})) {
            columnsOfRuns.emplace_back();
            std::ranges::transform(run, std::back_inserter(columnsOfRuns.back()), columnOf);
        }
        EXPECT_EQ(columnsOfRuns, each.columnsOfRuns) << testing::PrintToString(each.row);
    }

    this->fill({{1, 2, 3}, {4, 1, 3}, {6, 7, 1}});
    // The diagonal holds three 1s, but diagonals count only when the third argument is true. With
    // a minimum of two, the pair of 3s in the last column is found as well, listed from the bottom
    // up.
    EXPECT_THAT(this->grid.sameValueOnOneLine(3, {}, false, {}, {}), IsEmpty());
    EXPECT_THAT(this->grid.sameValueOnOneLine(2, {}, true, {}, {}),
                ElementsAre(Cells{{2, 1}, {2, 0}}, Cells{{0, 0}, {1, 1}, {2, 2}}));
}

TEST(SquareDirections, SectorsEndOnWholeDegrees) {
    const std::tuple<float, eDir, eDir> cases[] = {
        {22.9f, kDirRight, kDirRight}, {23, kDirRight, kDirUpRight}, {44.9f, kDirRight, kDirUpRight},
        {45, kDirUp, kDirUpRight},     {359, kDirRight, kDirRight},  {-90, kDirDown, kDirDown},
        {-540, kDirLeft, kDirLeft},
    };
    for (const auto& [angle, ofFour, ofEight] : cases) {
        EXPECT_EQ(dirFromVector({angle, 1}, false), ofFour) << angle;
        EXPECT_EQ(dirFromVector({angle, 1}, true), ofEight) << angle;
    }
}

// The common grid lists the start first and returns it even when no neighbour matches. The sliding
// grid puts it after the neighbour it found, and returns nothing for a lone cell.
TEST(TwoGrids, DifferInWhereTheFloodPutsItsStart) {
    CMapAssisant common;
    pushpMapAssisant sliding;
    common.setUpWithUserMap(config(3, 1));
    sliding.setUpWithUserMap(config(3, 1));
    common.gidGrid = sliding.gidGrid = {{1, 1, 2}};

    EXPECT_EQ(region(common, {0, 0}), (Cells{{0, 0}, {1, 0}}));
    EXPECT_EQ(region(sliding, {0, 0}), (Cells{{1, 0}, {0, 0}}));
    EXPECT_EQ(region(common, {2, 0}), (Cells{{2, 0}}));
    EXPECT_THAT(region(sliding, {2, 0}), IsEmpty());
    // The excluded cell {1, 0} is the only matching neighbour, so the start remains alone.
    EXPECT_EQ(common.searchSameValuePos({0, 0}, {{1, 0}}, same, true), (Cells{{0, 0}}));
    // Passing true yields all eight directions, although this grid was set up with four.
    EXPECT_EQ(sliding.getMapDirArr(true), kAllDirs);
}

TEST(TwoGrids, OnlyTheCommonOneDrawsItsOutlineAndOnlyInDevelopment) {
    const auto layer = engine::make<engine::Node>();
    {
        CMapAssisant common;
        pushpMapAssisant sliding;
        common.setUpWithUserMap(config(2, 2));
        EXPECT_TRUE(common.getDebugLayer()->isEmpty());

        // This switch is global, and the check before it needs it still unset. The outline is
        // drawn during setup, so both grids are set up again after the change.
        g_release = false;
        common.setDebugLayer(engine::make<engine::ShapeNode>());
        common.setUpWithUserMap(config(2, 2));
        sliding.setUpWithUserMap(config(2, 2));
        EXPECT_FALSE(common.getDebugLayer()->isEmpty());
        EXPECT_TRUE(sliding.getDebugLayer()->isEmpty());
        common.addDebugLayersTo(layer);
        EXPECT_EQ(layer->children().size(), 1u);
    }
    // The grids are gone at the end of the block above, and the common one must have taken its
    // debug node out of the layer, which lives on.
    EXPECT_THAT(layer->children(), IsEmpty());
}
