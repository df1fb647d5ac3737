/*
 * Picks the guided moves for a group and builds the board on which they are played. Both come from
 * the same tables, so changing a step also changes the starting board.
 */
#include "pushpPuzzle/GuideSteps.h"

#include "pushpPuzzle/SavedBoard.h"

using json11::Json;

namespace {

constexpr GuideStep kOpenBoardSteps[] = {{15, {4, 3}}, {16, {3, 4}}, {20, {4, 4}}};
constexpr GuideStep kFifteenSteps[] = {{15, {2, 2}}, {11, {3, 2}}, {12, {3, 3}}};
constexpr GuideStep kWalledSteps[] = {{12, {4, 3}}, {16, {3, 4}}, {20, {4, 4}}};

} // namespace

std::span<const GuideStep> guideStepsFor(int group) {
    switch (group) {
    case 2:
    case kGroupNumbered:
    case 10:
        return kOpenBoardSteps;
    case kGroupFifteen:
        return kFifteenSteps;
    case kGroupWalled:
        return kWalledSteps;
    default:
        return {};
    }
}

Json guideBoardFor(int group, engine::Size puzzle) {
    TileCells cells = solvedCells(group, puzzle);
    // Moves only the guided tiles away from home. A group without a guide has no steps, and its
    // board stays solved.
    for (const GuideStep& step : guideStepsFor(group))
        cells[step.tile] = step.start;

    Json::array records;
    for (const auto& [number, cell] : cells)
        records.push_back(tileRecord(number, cell));
    return Json::object{{"boardInfo", records}};
}
