/*
 * Converts a block game to JSON and back. Two tables pair each key with a member of Progress, and
 * both directions loop over them, while tiles and slots have their own pairs of converters.
 * Reading tolerates missing or mistyped members, because json11 then yields a null value that
 * reads as 0, false or an empty array.
 */
#include "blocks/rules/SavedGame.h"

#include <algorithm>

using json11::Json;

namespace blocks {

namespace {

// Far beyond any real game. They keep a damaged record from overflowing the level table.
constexpr int kLargestScore = 100'000'000;
constexpr int kLargestLevel = 10'000;

struct NumberField {
    const char* key;
    int Progress::*member;
    int largest;
};

// An entry here is both written and read, so a new number needs only one line. Changing a key
// makes records stored under the old one read as 0.
constexpr NumberField kNumbers[] = {
    {"lvl", &Progress::lvl, kLargestLevel},       {"lastScore", &Progress::lastScore, kLargestScore},
    {"score", &Progress::score, kLargestScore},   {"armScore", &Progress::armScore, kLargestScore},
    {"step", &Progress::step, kLargestScore},     {"coins", &Progress::coins, kLargestScore},
    {"coins2", &Progress::coins2, kLargestScore},
};

constexpr std::pair<const char*, bool Progress::*> kFlags[] = {
    {"over", &Progress::over},
    {"newRecord", &Progress::newRecord},
    {"isPlayMusic", &Progress::isPlayMusic},
};

// Stands in the array for an empty slot, so that later slots keep their positions. As it is no
// array, slotFrom sees zero items and returns nothing.
constexpr int kEmptySlot = -1;

Json parse(const std::string& text) {
    std::string error;
    return Json::parse(text, error);
}

eTileYinfuType coinFrom(const Json& value) {
    const int type = value.int_value();
    // Any number other than the none and story types becomes a normal coin, which keeps the cast
    // within known values.
    return type == kCoinNone || type == kCoinStory ? static_cast<eTileYinfuType>(type) : kCoinNormal;
}

Json slotToJson(const std::optional<Offer>& offer) {
    if (!offer)
        return kEmptySlot;
    // Only the first two numbers of the id are stored; a colour in third place is lost. An id
    // shorter than two makes at() throw.
    return Json::array{offer->id.at(0), offer->id.at(1), offer->coinCell, static_cast<int>(offer->coin)};
}

std::optional<Offer> slotFrom(const Json& slot) {
    const std::size_t size = slot.array_items().size();
    if (size < 2)
        return std::nullopt;
    const auto& items = slot.array_items();
    // Shorter arrays are accepted: [0, 5] gives the id {0, 5} with coin cell -1 and no coin.
    return Offer{{items[0].int_value(), items[1].int_value()},
                 size > 2 ? items[2].int_value() : -1,
                 size > 3 ? coinFrom(items[3]) : kCoinNone};
}

SavedTile tileFrom(const Json& tile) {
    return {{tile["pos"]["x"].int_value(), tile["pos"]["y"].int_value()},
            tile["value"].int_value(),
            coinFrom(tile["yinfu"])};
}

} // namespace

Json toJson(const SavedTile& tile) {
    return Json::object{{"pos", Json::object{{"x", tile.cell.x}, {"y", tile.cell.y}}},
                        {"value", tile.value},
                        {"yinfu", static_cast<int>(tile.coin)}};
}

Json toJson(const SavedGame& game) {
    Json::array tiles;
    for (const SavedTile& tile : game.tiles)
        tiles.push_back(toJson(tile));
    Json::array slots;
    for (const auto& slot : game.slots)
        slots.push_back(slotToJson(slot));

    Json::object record{{"_board", std::move(tiles)}, {"_shape", std::move(slots)}};
    for (const NumberField& field : kNumbers)
        record[field.key] = game.progress.*field.member;
    for (const auto& [key, member] : kFlags)
        record[key] = game.progress.*member;
    return record;
}

std::optional<SavedGame> parseSavedGame(const std::string& text) {
    const Json record = parse(text);
    if (!record.is_object())
        return std::nullopt;

    SavedGame game;
    // A level of 20,000 becomes 10,000 and a negative score 0. A missing number also becomes 0,
    // not the default of Progress, so armScore would be 0 and not 80.
    for (const NumberField& field : kNumbers)
        game.progress.*field.member = std::clamp(record[field.key].int_value(), 0, field.largest);
    for (const auto& [key, member] : kFlags)
        game.progress.*member = record[key].bool_value();
    for (const Json& tile : record["_board"].array_items())
        game.tiles.push_back(tileFrom(tile));
    for (const Json& slot : record["_shape"].array_items())
        game.slots.push_back(slotFrom(slot));
    return game;
}

int parseHighScore(const std::string& text) {
    return std::clamp(parse(text).int_value(), 0, kLargestScore);
}

} // namespace blocks
