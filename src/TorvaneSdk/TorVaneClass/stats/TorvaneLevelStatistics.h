#pragma once

#include <string>

/// Counts level starts and ends, and reports them to the level-statistics gateway.
class TorvaneLevelStatistics {
public:
    static TorvaneLevelStatistics* getInstance();

    void statistics_levelStart(int mode, int level);
    void statistics_levelFinish(int mode, int level, int x1, int x2, int x3, int x4, int x5, const std::string& text);
    void statistics_levelFail(int mode, int level, int x4, int x5, const std::string& text);
    void statistics_levelQuit(int mode, int level, int x4, int x5, const std::string& text);
    void statistics_levelReplay(int mode, int level, int x4, int x5, const std::string& text);

    /// The second of the last level start; -1 before the first.
    int getCurEnterLevelTimeSec() const;
};
