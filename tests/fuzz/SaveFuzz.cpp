// Saved games are read back after crashes and by hand-edited stores: any text gives a sound game or none.
#include "Fuzz.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "blocks/rules/SavedGame.h"
#include "engine/store/Store.h"
#include "pushpPuzzle/SavedBoard.h"

#include <set>

namespace {

// No game is a valid answer to a damaged text; only a game that was accepted goes through the
// round trip of write and read.
void blockGame(const std::string& text) {
    const auto game = blocks::parseSavedGame(text);
    if (!game)
        return;
    // What was read must be written and read again unchanged.
    fuzz::check(blocks::parseSavedGame(blocks::toJson(*game).dump()) == game, "a block save reads back as written");
}

void slidingBoard(const std::string& text) {
    const json11::Json state = json11::Json::parse(text);
    struct Shape {
        int group;
        engine::Size puzzle, grid;
    };
    // One text is tried on every shape. The grid may be larger than the puzzle, as 5 × 5 for 3 ×
    // 3, or equal to it, as 4 × 4 for 4 × 4.
    for (const Shape shape : {Shape{2, {3, 3}, {5, 5}}, Shape{8, {4, 4}, {4, 4}}, Shape{9, {4, 5}, {5, 5}},
                              Shape{10, {4, 5}, {5, 5}}}) {
        const auto board = readSavedBoard(state, shape.group, shape.puzzle, shape.grid);
        if (!board)
            continue;
        std::set<std::pair<float, float>> taken;
        for (const auto& [number, cell] : board->cells) {
            // The upper bounds are exclusive: on a grid 5 wide, x = 5 is already outside. A NaN
            // fails these comparisons too.
            fuzz::check(cell.x >= 0 && cell.y >= 0 && cell.x < shape.grid.width && cell.y < shape.grid.height,
                        "a restored tile stands on the grid");
            // emplace gives false for a pair that is already in the set, so a second tile on one
            // cell fails here.
            fuzz::check(taken.emplace(cell.x, cell.y).second, "restored tiles stand on cells of their own");
        }
    }
}

void usageRecord(const std::string& text) {
    // The text must be in the store before the record loads, as loading takes no argument.
    engine::store().setString(gtuser2::GTDataUser::kStoreKey, text);
    const auto record = engine::make<gtuser2::GTDataUser>();
    record->loadAllLocalData();
    fuzz::check(record->totalPay >= 0 && record->totalPay <= 1e9f, "the sum paid is read within its range");
    fuzz::check(record->firstLoginTime >= 0 && record->firstLoginTime <= kLastStoredSecond,
                "the first login is a second that the store keeps");
    for (const auto& day : record->days)
        fuzz::check(!day || (day->paySum >= 0 && day->paySum <= 1e9f), "a day's sum paid is read within its range");
    // Both are run only to see that they return.
    record->toJsonString();
    record->getCustomIntsString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const std::string text = fuzz::text(data, size);
    blockGame(text);
    slidingBoard(text);
    usageRecord(text);
    return 0;
}
