/*
 * Turns a grid width and a cell into image names, draw orders and offsets. Each width from 4 to 8
 * has one entry of prefixes, heights and draw orders, which lookOf() picks for the functions
 * below. Nothing here keeps state, so calls may come in any order.
 */
#include "pushpPuzzle/SlidingLook.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

constexpr float kLeanPerCell = 8;
// Tile orders run from 50 to 80, which puts borders at 13 to 43: even the highest border lies
// under the lowest tile.
constexpr int kBorderBelowTile = 37;
/// The side shadows of all lower rows are those of this one.
constexpr int kLastSideShadowRow = 3;

constexpr int kNarrowest = 4;
// Each table has room for the widest grid; those of narrower grids leave the spare entries 0.
constexpr int kWidest = 8;

/// By row, then column.
using ZOrderGrid = std::array<std::array<int, kWidest>, kWidest>;

// clang-format off
constexpr ZOrderGrid zOrderGrid4{{
    {60, 70, 62, 50},
    {70, 80, 70, 64},
    {64, 70, 62, 52},
    {50, 62, 54, 50}}};
constexpr ZOrderGrid zOrderGrid5{{
    {68, 72, 76, 72, 68},
    {70, 74, 78, 74, 70},
    {72, 76, 80, 76, 72},
    {70, 74, 78, 74, 70},
    {68, 72, 76, 72, 68}}};
constexpr ZOrderGrid zOrderGrid6{{
    {68, 70, 72, 70, 68, 66},
    {72, 74, 76, 74, 72, 70},
    {76, 78, 80, 78, 76, 74},
    {72, 74, 76, 74, 72, 70},
    {68, 70, 72, 70, 68, 66},
    {64, 66, 70, 66, 64, 62}}};
constexpr ZOrderGrid zOrderGrid7{{
    {62, 64, 66, 68, 66, 64, 62},
    {66, 68, 70, 72, 70, 68, 66},
    {70, 72, 74, 76, 74, 72, 70},
    {74, 76, 78, 80, 78, 76, 74},
    {70, 72, 74, 76, 74, 72, 70},
    {66, 68, 70, 72, 70, 68, 66},
    {62, 64, 66, 68, 66, 64, 62}}};
constexpr ZOrderGrid zOrderGrid8{{
    {62, 64, 66, 68, 66, 64, 62, 60},
    {66, 68, 70, 72, 70, 68, 66, 64},
    {70, 72, 74, 76, 74, 72, 70, 68},
    {74, 76, 78, 80, 78, 76, 74, 72},
    {70, 72, 74, 76, 74, 72, 70, 68},
    {66, 68, 70, 72, 70, 68, 66, 64},
    {62, 64, 66, 68, 66, 64, 62, 60},
    {58, 60, 62, 64, 62, 60, 58, 56}}};
// clang-format on

struct GridLook {
    const char* tilePrefix;
    const char* coverPrefix;
    float bottomPictureY;
    float frontCoverY;
    const ZOrderGrid& zOrders;
};

// Must stay sorted by width without gaps, since the index is the width less 4: width 6 takes entry
// 2, prefix "l".
constexpr GridLook kLooks[] = {
    {"", "4_", -2, 0, zOrderGrid4},        {"w", "w5_", -81, -80, zOrderGrid5},   {"l", "l6_", -162, -162, zOrderGrid6},
    {"q", "q7_", -240, -240, zOrderGrid7}, {"b", "b8_", -322, -320, zOrderGrid8},
};

// A width outside the range falls back on the nearest entry, so 3 looks like 4.
const GridLook& lookOf(int width) {
    return kLooks[std::clamp(width, kNarrowest, kWidest) - kNarrowest];
}

// Image names count from 1 and put the row first: width 5, column 2, row 0 gives "w1_3".
std::string cellStem(int width, int column, int row) {
    return lookOf(width).tilePrefix + to_string_pushp(row + 1) + "_" + to_string_pushp(column + 1);
}

std::string coverStem(int width, int column) {
    return lookOf(width).coverPrefix + to_string_pushp(column + 1);
}

} // namespace

// On a grid 4 wide the middle is 1.5, so cell (0, 0) leans by (-12, 12), to the left and up. Rows
// count downward while y grows upward, hence the reversed subtraction.
Vec2 leanAt(int width, Vec2 cell) {
    const float middle = static_cast<float>(width - 1) / 2;
    return Vec2{cell.x - middle, middle - cell.y} * kLeanPerCell;
}

// The row is the outer index: cell (3, 1) on a grid 4 wide reads 64, not the 62 of cell (1, 3).
int tileZOrderAt(int width, Vec2 cell) {
    return lookOf(width).zOrders.at(static_cast<size_t>(cell.y)).at(static_cast<size_t>(cell.x));
}

int borderZOrderAt(int width, Vec2 cell) {
    return tileZOrderAt(width, cell) - kBorderBelowTile;
}

std::string borderImageAt(int width, Vec2 cell) {
    return cellStem(width, static_cast<int>(cell.x), static_cast<int>(cell.y)) + ".png";
}

// The order of the tests matters: a tile sliding vertically in a corner of the top row meets the
// first two conditions and must get the "2" image. A tile sliding along its row always ends at the
// plain image. On a grid 6 wide, column 0, row 4 gives "l4_1y1.png" at rest, its row being capped,
// but "l5_1y.png" while it slides sideways.
std::string shadowImageAt(int width, Vec2 cell, bool variant, bool moving, AxisLock axisLock) {
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    const bool atSide = column == 0 || column == width - 1;
    const bool inLastRow = row == width - 1;
    const bool slidesVertically = moving && axisLock == kAxisColumn;
    const std::string kind = variant ? "c" : "y";

    if (slidesVertically && (row == 0 || (inLastRow && atSide)))
        return cellStem(width, column, row) + kind + "2.png";
    if ((slidesVertically || !moving) && atSide && !inLastRow)
        return cellStem(width, column, std::min(row, kLastSideShadowRow)) + kind + "1.png";
    return cellStem(width, column, row) + kind + ".png";
}

std::string backCoverImage(int width, int column, bool variant) {
    return coverStem(width, column) + (variant ? "c3.png" : "y3.png");
}

std::string frontCoverImage(int width, int column) {
    return coverStem(width, column) + "y4.png";
}

// Node names count columns from 0, unlike the image names.
std::string backCoverName(int column) {
    return to_string_pushp(column) + "tmpButCoverYin2";
}

std::string frontCoverName(int column) {
    return to_string_pushp(column) + "tmpButCoverYin";
}

float bottomPictureY(int width) {
    return lookOf(width).bottomPictureY;
}

float frontCoverY(int width) {
    return lookOf(width).frontCoverY;
}
