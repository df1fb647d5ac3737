#pragma once

#include <array>
#include <string>

/// Counts level starts and ends and, for installs in the level sample, reports each to the level-statistics gateway.
class TorvaneLevelStatistics {
public:
    /// The numbers are those of the report.
    enum class EventType { Start = 1, Finish = 2, Fail = 3, Quit = 4, Replay = 5 };
    using LevelSpares = std::array<int, 10>;
    using PlayerSpares = std::array<int, 7>;

    static constexpr int kNoLevelRunning = -1;

    static TorvaneLevelStatistics* getInstance();

    // `x1` to `x5` are results whose meaning is the game mode's own; `text` is a record of the play.
    void statistics_levelStart(int mode, int level);
    void statistics_levelFinish(int mode, int level, int x1, int x2, int x3, int x4, int x5, const std::string& text);
    void statistics_levelFail(int mode, int level, int x4, int x5, const std::string& text);
    void statistics_levelQuit(int mode, int level, int x4, int x5, const std::string& text);
    void statistics_levelReplay(int mode, int level, int x4, int x5, const std::string& text);
    void levelInfoEvent(int mode, int level, EventType type, int x1, int x2, int x3, int x4, int x5,
                        const std::string& text, int tag);

    /// The second at which the running level started, in the 32 bits of `getTime`, or `kNoLevelRunning`.
    int getCurEnterLevelTimeSec() const { return _enterSec; }
    void setCurEnterLevelTimeSec(int second) { _enterSec = second; }

    // Figures that a game may add to every report. An index out of range is ignored.
    const LevelSpares& getLevelGameSpareList() const { return _levelSpares; }
    void setLevelGameSpareForIndex(int index, int value);
    const PlayerSpares& getPlayerGameSpareList() const { return _playerSpares; }
    void setPlayerGameSpareForIndex(int index, int value);

private:
    TorvaneLevelStatistics() = default;

    void _book(int level, EventType type);
    int _secondsInLevel() const;

    LevelSpares _levelSpares{};
    PlayerSpares _playerSpares{};
    int _enterSec = kNoLevelRunning;
};
