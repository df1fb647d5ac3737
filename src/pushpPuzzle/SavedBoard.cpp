/*
 * Writes the place of a tile as a JSON record and turns such records back into a board. Reading is
 * all or nothing: an unusable place, a repeated tile or a missing one rejects the whole state.
 */
#include "pushpPuzzle/SavedBoard.h"

using namespace engine;
using json11::Json;

std::string levelSaveKey(int level) {
    return std::to_string(level) + "pushFile";
}

Json::object tileRecord(int number, Vec2 cell) {
    return {{"pos", Json::object{{"x", static_cast<int>(cell.x)}, {"y", static_cast<int>(cell.y)}}},
            {"tileIndex", number}};
}

std::optional<SavedBoard> readSavedBoard(const Json& state, int group, Size puzzle, Size grid) {
    const TileCells wanted = solvedCells(group, puzzle);
    const Rect validCells{0, 0, grid.width - 1, grid.height - 1};
    SavedBoard board;
    std::set<Vec2> taken;
    for (const Json& record : state["boardInfo"].array_items()) {
        const int number = record["tileIndex"].int_value();
        if (!wanted.contains(number))
            continue;
        const Vec2 cell{record["pos"]["x"].int_value(), record["pos"]["y"].int_value()};
        // Claiming the cell comes last, so `taken` holds usable cells only, and a second tile on
        // one of them is refused.
        const bool isFree = validCells.contains(cell) && !isBlockerCell(group, cell) && taken.insert(cell).second;
        if (!isFree || !board.cells.emplace(number, cell).second)
            return std::nullopt;
        if (record["hasNumberCover"].bool_value())
            board.uncovered.insert(number);
    }
    // Strangers and duplicates are ruled out above, so equal counts mean that no tile is missing.
    if (board.cells.size() != wanted.size())
        return std::nullopt;
    return board;
}
