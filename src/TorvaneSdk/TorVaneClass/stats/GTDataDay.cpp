#include "TorvaneSdk/TorVaneClass/stats/GTDataDay.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "engine/core/Text.h"

#include <cstdlib>

using engine::formatText;

namespace gtuser2 {
namespace {

/// The fields of a day's text.
enum Field : std::size_t {
    Played,
    PlaySeconds,
    UseCount,
    LevelStarts,
    LevelWins,
    LevelFails,
    LevelReplays,
    LevelQuits,
    PaySum,
    PayCount,
    GemsSpent,
    Levels,
    Placements,
    InterruptedLevels,
    FieldCount
};

constexpr std::string_view kSeparators = "*|,";
constexpr std::size_t kFewestLevelParts = 2;
constexpr std::size_t kFewestPlacementParts = 5;

using Parts = std::vector<std::string>;

/// "N" stands for an empty list. Having only one part, it reads back as no entry.
template <class Range, class Describe>
std::string listText(const Range& items, Describe describe) {
    return items.empty() ? "N" : stats::join(items, '|', describe);
}

int countOf(const std::string& text) {
    return stats::storedCount(string2Int(text));
}

GTDataDay::LevelInfo levelOf(const Parts& parts) {
    return {string2Int(parts[0]), static_cast<GTDataDay::LevelResult>(string2Int(parts[1])),
            parts.size() == 3 ? string2Int(parts[2]) : 0};
}

GTDataDay::AdPlacement placementOf(const Parts& parts) {
    return {.name = parts[0],
            .shouldShow = countOf(parts[1]),
            .shouldShowWithNetwork = countOf(parts[2]),
            .shown = countOf(parts[3]),
            .clicks = countOf(parts[4]),
            .houseAds = parts.size() > kFewestPlacementParts ? countOf(parts[5]) : 0};
}

} // namespace

engine::Ref<GTDataDay> GTDataDay::create() {
    return engine::make<GTDataDay>();
}

engine::Ref<GTDataDay> GTDataDay::create(const std::string& text) {
    engine::Ref<GTDataDay> day = create();
    day->init(text);
    return day;
}

void GTDataDay::init(const std::string& text) {
    const Parts fields = split1(text, ",");
    if (fields.size() != FieldCount)
        return;

    played = string2Int(fields[Played]) == 1;
    playSeconds = countOf(fields[PlaySeconds]);
    useCount = countOf(fields[UseCount]);
    levelStarts = countOf(fields[LevelStarts]);
    levelWins = countOf(fields[LevelWins]);
    levelFails = countOf(fields[LevelFails]);
    levelReplays = countOf(fields[LevelReplays]);
    levelQuits = countOf(fields[LevelQuits]);
    paySum = stats::storedSum(std::strtod(fields[PaySum].c_str(), nullptr));
    payCount = countOf(fields[PayCount]);
    gemsSpent = countOf(fields[GemsSpent]);
    for (const Parts& parts : stats::splitEntries(fields[Levels], "*", kFewestLevelParts))
        levels.push_back(levelOf(parts));
    for (const Parts& parts : stats::splitEntries(fields[Placements], "*", kFewestPlacementParts))
        placements[parts[0]] = placementOf(parts);
    for (const Parts& parts : stats::splitEntries(fields[InterruptedLevels], "*", kFewestLevelParts))
        interruptedLevels.push_back(levelOf(parts));
}

// Not through `format`, whose limit would cut the last fields off a very long day and so lose all of it.
std::string GTDataDay::toJsonString() const {
    if (!played)
        return {};
    return formatText("1,%d,%d,%d,%d,%d,%d,%d,%.3f,%d,%d,%s,%s,%s", playSeconds, useCount, levelStarts, levelWins,
                      levelFails, levelReplays, levelQuits, paySum, payCount, gemsSpent, _levelListToString().c_str(),
                      _placementMapToString().c_str(), _interruptedLeveltoString().c_str());
}

std::string GTDataDay::_levelListToString() const {
    return listText(levels, [](const LevelInfo& info) {
        return formatText("%d*%d*%d", info.level, static_cast<int>(info.result), info.seconds);
    });
}

std::string GTDataDay::_placementMapToString() const {
    return listText(placements, [](const auto& entry) {
        const AdPlacement& placement = entry.second;
        return formatText("%s*%d*%d*%d*%d*%d", placement.name.c_str(), placement.shouldShow,
                          placement.shouldShowWithNetwork, placement.shown, placement.clicks, placement.houseAds);
    });
}

std::string GTDataDay::_interruptedLeveltoString() const {
    return listText(interruptedLevels, [](const LevelInfo& info) {
        return formatText("%d*%d", info.level, static_cast<int>(info.result));
    });
}

std::string GTDataDay::_checkPlacementName(std::string name) {
    std::erase_if(name, [](char character) { return kSeparators.find(character) != std::string_view::npos; });
    return name;
}

GTDataDay::AdPlacement& GTDataDay::_touchPlacement(const std::string& name) {
    loginGame();
    const std::string cleanName = _checkPlacementName(name);
    AdPlacement& placement = placements[cleanName];
    placement.name = cleanName;
    return placement;
}

void GTDataDay::shouldDisplayPlacement(const std::string& name) {
    ++_touchPlacement(name).shouldShow;
}

void GTDataDay::netShouldDisplayPlacement(const std::string& name) {
    ++_touchPlacement(name).shouldShowWithNetwork;
}

void GTDataDay::cancelDisplayPlacement(const std::string& name) {
    if (int& count = _touchPlacement(name).shouldShow; count > 0)
        --count;
}

void GTDataDay::hasDisplayPlacement(const std::string& name) {
    ++_touchPlacement(name).shown;
}

void GTDataDay::clickPlacement(const std::string& name) {
    ++_touchPlacement(name).clicks;
}

void GTDataDay::torvaneDisplayPlacement(const std::string& name) {
    ++_touchPlacement(name).houseAds;
}

} // namespace gtuser2
