/*
 * Holds the dealing plans and preset orders, and builds the lists of piece ids that the game deals
 * from. A tray order is the saved one if that still matches the pieces off the board; otherwise
 * the ids are shuffled, as one stretch or in the stretches of a preset. Pieces on the board are
 * filtered out after the draw, so the groups of a preset keep their sequence. The tables are
 * const, and the draw shuffles a copy.
 */
#include "jigsaw/PieceOrders.h"

#include "board/CellMath.h"
#include "engine/core/Random.h"
#include "framework/util/Chance.h"

#include <numeric>
#include <span>

using namespace engine;

namespace {

constexpr int kPresetPercent = 30;

// Indexed by size type. The waves add up to the piece count: 48 in the first plan (3+3+3+4+5 and
// five sixes), 24 in the second and 12 in the third.
const DealingPlan kPlans[] = {
    {.waves = {3, 3, 3, 4, 5, 6, 6, 6, 6, 6},
     .guideOrder = {{0, 0}, {0, 2}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {1, 2}, {0, 3}, {1, 3}, {0, 4},
                    {2, 2}, {3, 1}, {4, 0}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}, {0, 6}, {1, 5}, {2, 4},
                    {3, 3}, {4, 2}, {5, 1}, {0, 7}, {1, 6}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {1, 7}, {2, 6}, {3, 5},
                    {4, 4}, {5, 3}, {2, 7}, {3, 6}, {4, 5}, {5, 4}, {3, 7}, {4, 6}, {5, 5}, {4, 7}, {5, 6}, {5, 7}},
     .guideWaveCells = {{{2, 2}, {5, 3}, {4, 1}}, {{4, 0}, {0, 1}, {0, 4}}, {{5, 4}, {2, 6}, {0, 6}}},
     .guideSteps = 7,
     .guideHomeStep = 2},
    {.waves = {3, 3, 3, 4, 5, 6},
     .guideOrder = {{0, 1}, {0, 3}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {0, 0}, {1, 2}, {1, 3}, {3, 0}, {0, 4}, {2, 1},
                    {2, 2}, {3, 1}, {0, 5}, {1, 4}, {2, 3}, {3, 2}, {1, 5}, {2, 4}, {3, 3}, {2, 5}, {3, 4}, {3, 5}},
     .guideWaveCells = {{{2, 2}, {1, 1}, {3, 1}}, {{3, 0}, {3, 5}, {1, 5}}},
     .guideSteps = 7,
     .guideHomeStep = 3},
    {.waves = {3, 3, 3, 3}},
    {.waves = {3, 3, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
};

std::vector<int> drawTrayOrder(int pieceCount) {
    TrayPreset order{allPieceIds(pieceCount), {pieceCount}};
    // The length of the first preset stands for all of them, so the presets must be equally long.
    if (std::ssize(g_trayOrderPresetArr.front().ids) == pieceCount && happen(kPresetPercent, 2))
        order = g_trayOrderPresetArr[rng().below(static_cast<int>(g_trayOrderPresetArr.size()))];

    // The span looks into order.ids, so the shuffles change that list in place. With sizes 24, 12
    // and 12, the first 24 ids mix among themselves, then the next 12, then the last 12. The sizes
    // must not add up to more than the list holds.
    std::span<int> rest = order.ids;
    for (const int size : order.groupSizes) {
        std::span<int> stretch = rest.first(size);
        rng().shuffle(stretch);
        rest = rest.subspan(size);
    }
    return order.ids;
}

std::vector<int> without(std::vector<int> ids, const std::vector<int>& unwanted) {
    std::erase_if(ids, [&](int id) { return isAmong(id, unwanted); });
    return ids;
}

} // namespace

const std::vector<int> g_fixedAutoplayOrder{38, 37, 39, 44, 32, 43, 31, 40, 45, 33, 26, 25, 41, 46, 34, 27,
                                            20, 19, 42, 47, 35, 28, 21, 14, 13, 48, 36, 29, 22, 15, 8,  7,
                                            30, 23, 16, 9,  2,  1,  24, 17, 10, 3,  18, 11, 4,  12, 5,  6};

const std::vector<TrayPreset> g_trayOrderPresetArr{
    {{37, 30, 12, 46, 18, 24, 48, 25, 4,  36, 45, 19, 5,  2,  43, 31, 3,  47, 42, 13, 44, 7,  1,  6,
      20, 17, 11, 21, 14, 9,  8,  16, 23, 22, 10, 15, 33, 29, 26, 41, 27, 35, 39, 34, 32, 40, 28, 38},
     {24, 12, 12}},
    {{9,  12, 4,  18, 16, 17, 2,  30, 6,  10, 15, 23, 24, 8,  5,  11, 36, 1,  22, 3, 29, 27, 33, 48,
      39, 25, 47, 38, 35, 20, 43, 14, 40, 21, 45, 44, 37, 28, 26, 31, 32, 42, 46, 7, 34, 19, 41, 13},
     {21, 27}},
    {{16, 26, 29, 33, 28, 35, 14, 23, 34, 32, 20, 17, 21, 15, 27, 22, 3,  5,  30, 13, 36, 45, 38, 47,
      44, 19, 8,  2,  31, 12, 9,  25, 40, 46, 48, 4,  24, 1,  39, 43, 18, 10, 41, 42, 6,  7,  37, 11},
     {16, 32}},
    {{1,  8,  2,  14, 13, 9,  7,  3,  19, 21, 20, 15, 5,  17, 16, 11, 22, 12, 18, 23, 24, 10, 6,  4,
      45, 33, 26, 32, 37, 38, 25, 39, 27, 43, 31, 44, 46, 41, 34, 40, 47, 42, 28, 29, 35, 36, 48, 30},
     {12, 12, 12, 12}},
};

// `sizeType` must be from 0 to 3, the positions in kPlans.
const DealingPlan& dealingPlan(int sizeType) {
    return kPlans[sizeType];
}

std::vector<int> allPieceIds(int pieceCount) {
    std::vector<int> ids(pieceCount);
    std::iota(ids.begin(), ids.end(), 1);
    return ids;
}

// A wish of {5, 2, 5, 9} for 6 pieces gives {5, 2, 1, 3, 4, 6}: the second 5 and the 9 are
// dropped, and the missing ids follow in rising order.
std::vector<int> completedOrder(const std::vector<int>& wish, int pieceCount) {
    std::vector<int> order;
    for (const std::vector<int>& ids : {wish, allPieceIds(pieceCount)}) {
        for (const int id : ids) {
            if (id >= 1 && id <= pieceCount && !isAmong(id, order))
                order.push_back(id);
        }
    }
    return order;
}

std::vector<int> trayOrder(int pieceCount, const std::vector<int>& onBoard, const std::vector<int>& saved) {
    // The saved order may differ in sequence but not in content; a missing, doubled or extra id
    // leads to a new draw.
    if (std::ranges::is_permutation(saved, without(allPieceIds(pieceCount), onBoard)))
        return saved;
    return without(drawTrayOrder(pieceCount), onBoard);
}
