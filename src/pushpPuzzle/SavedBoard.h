// The board of a level as it is stored, and as the guide describes its own: the list "boardInfo" of tile records.
#pragma once

#include "engine/core/Json.h"
#include "pushpPuzzle/SlidingRules.h"

#include <set>

struct SavedBoard {
    TileCells cells;
    /// The tiles whose number cover has been taken off.
    std::set<int> uncovered;
};

/// The store key of a level's board.
std::string levelSaveKey(int level);

/// The record of one tile, as far as its place goes.
json11::Json::object tileRecord(int number, engine::Vec2 cell);

/// Nothing unless `state` puts every tile that the group plays with on a cell of its own. Records of other tiles, such
/// as the blockers, are passed over.
std::optional<SavedBoard> readSavedBoard(const json11::Json& state, int group, engine::Size puzzle, engine::Size grid);
