// The block game's shapes, and the lists of patterns from which its boards draw.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One orientation of a shape, row by row from the top: 1 is an occupied cell, 0 an empty one.
using ShapeGrid = std::vector<std::uint8_t>;
/// The orientations of each shape, by name. Nothing is rotated at run time.
using ShapeCatalogue = std::map<std::string, std::vector<ShapeGrid>>;

/// On grids of 5 × 5 squares.
extern const ShapeCatalogue g_shapeGrids;
/// On grids of 4 × 4 hexagons in rows.
extern const ShapeCatalogue g_shapeGridsHex;

struct patternItem {
    ShapeGrid grid;
    int color = 0;                   ///< Counted from 1.
    std::vector<engine::Vec2> cells; ///< The occupied cells; empty until the list is prepared.
};

/// The orientations of one shape, drawn as a group by weight.
struct patternItemWeight {
    int weight = 0;
    int color = 0;
    std::vector<ShapeGrid> grids;
    std::vector<std::vector<engine::Vec2>> cells; ///< One list per grid.
    int weightSum = 0;                            ///< Of this group and all before it.
};

// Saved boards name patterns by their place in these lists, so their order must not change.

/// Every square and every hexagonal orientation; filled by `initShapes`.
extern std::vector<patternItem> g_patterns;
extern std::vector<patternItem> g_patternsHex;
/// For board type 0.
extern std::vector<patternItemWeight> g_patterns0;
/// For board types 1 and 3, in the order in which the levels bring them into play.
extern std::vector<patternItem> g_patterns1;
/// For the hexagonal board.
extern std::vector<patternItem> g_patterns2;

void initShapes();

/// Appends every orientation of the catalogue, coloured by its shape's place in it.
void addShapePatterns(std::vector<patternItem>& patterns, const ShapeCatalogue& catalogue);

/// The occupied cells of a grid of that size, as (column, row), row by row.
std::vector<engine::Vec2> getPatternCells(const ShapeGrid& grid, engine::Size size);

/// Works out the cells of each pattern for that board type, and keeps its colour within the game's colour count.
void initPatternCells(std::vector<patternItem>& patterns, int boardType);

/// Readies the lists that boards draw from. Needs the game constants and the board configurations.
void preparePatterns();
