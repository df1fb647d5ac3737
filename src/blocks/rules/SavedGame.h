// A block game as it is stored between runs. The guide's prepared boards have the same form.
#pragma once

#include "blocks/rules/Cell.h"
#include "blocks/rules/Score.h"
#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace blocks {

struct SavedTile {
    Cell cell;
    int value = 1;
    eTileYinfuType coin = kCoinNone;

    friend bool operator==(const SavedTile&, const SavedTile&) = default;
};

/// A shape in its slot.
struct Offer {
    PatternId id;
    int coinCell = -1; ///< Index into the shape's cells; -1 for none.
    eTileYinfuType coin = kCoinNone;

    friend bool operator==(const Offer&, const Offer&) = default;
};

struct SavedGame {
    Progress progress;
    std::vector<SavedTile> tiles;
    std::vector<std::optional<Offer>> slots;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

json11::Json toJson(const SavedTile& tile);
json11::Json toJson(const SavedGame& game);

/// Nothing unless the text is a JSON object. Missing members read as 0, false or empty.
std::optional<SavedGame> parseSavedGame(const std::string& text);

/// 0 unless the text is a JSON number.
int parseHighScore(const std::string& text);

} // namespace blocks
