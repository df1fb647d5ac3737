#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace gtuser2 {

/// The usage counters of one UTC day, and the line of text as which they are stored and sent.
class GTDataDay : public engine::Object {
public:
    /// The numbers are those of the stored text.
    enum class LevelResult { Open = 0, Won = 1, Failed = 2, Replayed = 3, Quit = 4 };

    struct LevelInfo {
        int level = 0;
        LevelResult result = LevelResult::Open;
        int seconds = 0;
    };

    struct AdPlacement {
        std::string name;
        int shouldShow = 0;
        int shouldShowWithNetwork = 0;
        int shown = 0;
        int clicks = 0;
        int houseAds = 0;
    };

    static engine::Ref<GTDataDay> create();
    /// A text with the wrong number of fields gives an empty day; a short entry of a list is skipped.
    static engine::Ref<GTDataDay> create(const std::string& text);

    /// Despite its name, fourteen fields joined by commas; empty for a day that was not played.
    std::string toJsonString() const;

    void loginGame() { played = true; }

    void shouldDisplayPlacement(const std::string& name);
    void netShouldDisplayPlacement(const std::string& name);
    void cancelDisplayPlacement(const std::string& name);
    void hasDisplayPlacement(const std::string& name);
    void clickPlacement(const std::string& name);
    void torvaneDisplayPlacement(const std::string& name);

    bool played = false;
    int playSeconds = 0;
    int useCount = 0;
    int levelStarts = 0;
    int levelWins = 0;
    int levelFails = 0;
    int levelReplays = 0;
    int levelQuits = 0;
    std::vector<LevelInfo> levels;
    /// For each use, the last level that was started before it.
    std::vector<LevelInfo> interruptedLevels;
    std::map<std::string, AdPlacement> placements;
    float paySum = 0;
    int payCount = 0;
    int gemsSpent = 0;

private:
    void init(const std::string& text);

    /// Without the separators of the stored text.
    static std::string _checkPlacementName(std::string name);
    AdPlacement& _touchPlacement(const std::string& name);

    std::string _levelListToString() const;
    std::string _placementMapToString() const;
    std::string _interruptedLeveltoString() const;
};

} // namespace gtuser2
