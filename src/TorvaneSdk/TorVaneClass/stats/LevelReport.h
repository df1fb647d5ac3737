// The report of one level event to the level-statistics gateway.
#pragma once

#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"

namespace stats {

struct LevelEvent {
    int mode;
    int level;
    TorvaneLevelStatistics::EventType type;
    int seconds;
    std::array<int, 5> results;
    std::string playRecord;
    int tag;
};

void sendLevelReport(const LevelEvent& event, const TorvaneLevelStatistics& statistics);

} // namespace stats
