// A jigsaw board's state file is read back after kills and hand edits: any text gives a sound board or none, whose
// counters stay where the board's later steps cannot overflow them, and which writes and reads back unchanged.
#include "Fuzz.h"

#include "jigsaw/BoardState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Having no board is a valid answer for any file, so the checks apply only to a state that was
// accepted.
void readAs(const json11::Json& file, const JigsawBoardShape& shape) {
    const auto state = readBoardState(file, shape);
    if (!state)
        return;
    std::set<int> ids;
    for (const auto& [id, cell] : state->pieces) {
        fuzz::check(id >= 1 && id <= shape.pieceCount, "a restored piece belongs to the board");
        fuzz::check(ids.insert(id).second, "each piece is restored once");
        // The cast drops the fraction, so a cell at 2.5 compares with 2 and fails.
        fuzz::check(cell == engine::Vec2(static_cast<int>(cell.x), static_cast<int>(cell.y)), "cells are whole");
    }
    for (const engine::Vec2 cell : state->appearOrder)
        fuzz::check(std::abs(cell.x) <= 1000 && std::abs(cell.y) <= 1000, "appear cells can be numbered as pieces");
    // With 48 pieces the count may reach 47, as each merge leaves one group fewer. The max still
    // lets a shape without pieces hold zero.
    fuzz::check(state->mergedCnt >= 0 && state->mergedCnt < std::max(shape.pieceCount, 1), "merges fit the board");
    // The index may equal the count, which stands one past the last wave; the piece index below
    // has the same range.
    fuzz::check(state->pieceAppearWaveIdx >= 0 && state->pieceAppearWaveIdx <= shape.waveCount, "waves fit");
    fuzz::check(state->pieceAppearOrderIdx >= 0 && state->pieceAppearOrderIdx <= shape.pieceCount,
                "the dealing stays within the pieces");
    // A shape whose guideSteps is -1 still admits 0 as well as -1.
    fuzz::check(state->guideStepLeft >= -1 && state->guideStepLeft <= std::max(shape.guideSteps, 0), "guide steps");
    fuzz::check(state->videoLooked >= 0 && state->videoLooked < std::numeric_limits<int>::max(), "hints can be added");
    fuzz::check(std::ssize(state->piecesInTray) <= shape.pieceCount, "a tray holds the board's pieces");

    // Going through dumped text also puts the written form of each number to the test. A second
    // read that gives no board fails the comparison too.
    const auto again = readBoardState(json11::Json::parse(toJson(*state).dump()), shape);
    fuzz::check(again == state, "a board reads back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Text that does not parse is not filtered out; whatever parse returns goes to every shape.
    const json11::Json file = json11::Json::parse(fuzz::text(data, size));
    for (const JigsawBoardShape shape : {JigsawBoardShape{48, 12, -1}, JigsawBoardShape{12, 3, 4}, JigsawBoardShape{}})
        readAs(file, shape);
    return 0;
}
