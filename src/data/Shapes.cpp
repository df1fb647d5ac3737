/*
 * Flattens the shape catalogues into pattern lists, then turns grids into cell coordinates and
 * fits colours to the game's count. `initShapes` comes before `preparePatterns`, which walks the
 * `g_patterns` that it fills.
 */
#include "data/Shapes.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "engine/core/Random.h"

std::vector<patternItem> g_patterns;
std::vector<patternItem> g_patternsHex;

namespace {

/// The colour itself when the game has that many, else one of those it has, at random.
int limitedColor(int color) {
    const int count = g_bCfg->tileColorCnt;
    // With 5 colours in the game, colour 7 becomes one of 1 to 5.
    return color > count ? engine::rng().between(1, count) : color;
}

void prepareWeightedGroups(std::vector<patternItemWeight>& groups, int boardType) {
    int weightSum = 0;
    for (patternItemWeight& group : groups) {
        // Emptied first, so that preparing the list again does not append the same cells twice.
        group.cells.clear();
        for (const ShapeGrid& grid : group.grids)
            group.cells.push_back(getPatternCells(grid, g_mapCfg[boardType].shapeGridSz));
        group.color = limitedColor(group.color);
        weightSum += group.weight;
        // A running total: weights 3, 5 and 2 give 3, 8 and 10, the last being the sum of the
        // list.
        group.weightSum = weightSum;
    }
}

} // namespace

void initShapes() {
    addShapePatterns(g_patterns, g_shapeGrids);
    addShapePatterns(g_patternsHex, g_shapeGridsHex);
}

void addShapePatterns(std::vector<patternItem>& patterns, const ShapeCatalogue& catalogue) {
    // The map iterates in order of name, so the third name gives colour 3 to each of its
    // orientations.
    int color = 1;
    for (const auto& [name, grids] : catalogue) {
        for (const ShapeGrid& grid : grids)
            patterns.push_back({grid, color, {}});
        ++color;
    }
}

std::vector<engine::Vec2> getPatternCells(const ShapeGrid& grid, engine::Size size) {
    const int width = static_cast<int>(size.width);
    const int count = width * static_cast<int>(size.height);
    std::vector<engine::Vec2> cells;
    for (int index = 0; index < count && index < std::ssize(grid); ++index) {
        // At width 5, index 7 becomes column 2, row 1.
        if (grid[index] == 1)
            cells.emplace_back(index % width, index / width);
    }
    return cells;
}

void initPatternCells(std::vector<patternItem>& patterns, int boardType) {
    for (patternItem& pattern : patterns) {
        pattern.cells = getPatternCells(pattern.grid, g_mapCfg[boardType].shapeGridSz);
        pattern.color = limitedColor(pattern.color);
    }
}

void preparePatterns() {
    prepareWeightedGroups(g_patterns0, kBoardWeighted10);
    initPatternCells(g_patterns1, kBoardListed10);
    initPatternCells(g_patterns, kBoardListed10);
    initPatternCells(g_patterns2, kBoardHexagon);
}
