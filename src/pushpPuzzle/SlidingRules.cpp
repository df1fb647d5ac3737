/*
 * Decides the puzzle's size, the solved arrangement, whether an arrangement wins or can be solved,
 * and how loud or strong its sounds are. The functions depend on their arguments alone. The board
 * compares its tiles with the result of solvedCells(), so numbering and homeCellOf() have to agree
 * throughout.
 */
#include "pushpPuzzle/SlidingRules.h"

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

constexpr float kPixelsPerVolumeStep = 22;
constexpr int kVolumeSteps = 10;
constexpr float kPixelsPerKnockDragged = 5;
constexpr float kPixelsPerKnockReleased = 30;
constexpr int kKnockCount = 7;

// Even a value of 0 gives step 1; silence has to be decided by the caller.
int nearestStep(float value, int steps) {
    return static_cast<int>(std::clamp(std::round(value), 1.0f, static_cast<float>(steps)));
}

std::optional<Size> growingSizeFor(int level) {
    if (level < 1)
        return std::nullopt;
    if (level <= 3)
        return Size{3, 3};
    if (level <= 7)
        return Size{3, 4};
    return level <= 11 ? Size{4, 4} : Size{4, 5};
}

} // namespace

bool isBlockerCell(int group, Vec2 cell) {
    return group == kGroupWalled && std::ranges::count(kBlockerCells, cell) > 0;
}

bool showsThumbnail(int group) {
    return group != kGroupNoPreview && group != kGroupFramed && group != kGroupNumbered;
}

std::optional<Size> puzzleSizeFor(int group, int level) {
    switch (group) {
    case 3:
    case 5:
        return growingSizeFor(level);
    case 2:
    case kGroupFramed:
    case kGroupNumbered:
    case kGroupWalled:
    case 10:
        return Size{4, 5};
    case kGroupFifteen:
        return Size{4, 4};
    default:
        return std::nullopt;
    }
}

// Both cuts span the same width of the picture: 3 × 200 and 4 × 150 are 600.
float cutSideFor(int columns) {
    if (columns == 3)
        return 200;
    return columns == 4 ? kStandardCutSide : 0;
}

// Whole-number division, with numbers from 1: tile 6 in 4 columns lies at (5 % 4, 5 / 4), which is
// (1, 1).
Vec2 homeCellOf(int number, int columns) {
    return {(number - 1) % columns, (number - 1) / columns};
}

TileCells solvedCells(int group, Size puzzle) {
    const int count = static_cast<int>(puzzle.width * puzzle.height) - (group == kGroupFifteen ? 1 : 0);
    TileCells cells;
    for (int number = 1; number <= count; ++number)
        cells[number] = homeCellOf(number, static_cast<int>(puzzle.width));
    return cells;
}

bool formsPicture(const TileCells& cells, Size puzzle) {
    if (std::ssize(cells) != static_cast<int>(puzzle.width * puzzle.height))
        return false;
    // The count has been checked, so the first entry is tile 1, whose home is (0, 0), and its cell
    // is the shift of the whole picture. With tile 1 at (1, 0) in 4 columns, tile 6 must be at (2,
    // 1).
    return std::ranges::all_of(cells, [&](const auto& tile) {
        return tile.second == cells.begin()->second + homeCellOf(tile.first, static_cast<int>(puzzle.width));
    });
}

bool isSolvableWithOneGap(const TileCells& cells, int gridWidth) {
    std::vector<int> places;
    for (const auto& [number, cell] : cells)
        places.push_back(static_cast<int>(cell.y) * gridWidth + static_cast<int>(cell.x));
    int gap = 0;
    while (std::ranges::count(places, gap) > 0)
        ++gap;
    // The gap joins as the highest number, so that a slide counts as a swap of two places.
    places.push_back(gap);

    // Every slide is one swap and moves the gap by one cell, so the two parities stay equal.
    int inversions = 0;
    for (auto place = places.begin(); place != places.end(); ++place)
        inversions += static_cast<int>(std::count_if(place, places.end(), [&](int later) { return later < *place; }));
    // Columns plus rows from the gap to the last cell. On a grid 4 wide with tile 15 moved into
    // the corner, the gap is 14: distance 6 - 2 - 3 = 1 and one inversion, so it is solvable.
    // Swapping tiles 1 and 2 of the solved board gives one inversion at distance 0, which is not.
    const int gapDistance = 2 * (gridWidth - 1) - gap % gridWidth - gap / gridWidth;
    return inversions % 2 == gapDistance % 2;
}

// A move of 66 pixels is step 3, volume 0.3; from about 210 on the volume stays at 1.
float dragSoundVolume(float distance) {
    return static_cast<float>(nearestStep(distance / kPixelsPerVolumeStep, kVolumeSteps)) / kVolumeSteps;
}

// The same 20 pixels give knock 4 during a drag but knock 1 after a release.
int borderSoundNumber(float distance, bool released) {
    if (distance <= 1)
        return 0;
    return nearestStep(distance / (released ? kPixelsPerKnockReleased : kPixelsPerKnockDragged), kKnockCount);
}
