#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <utility>

/// Records how a player plays the levels of a shooting game. It reports only while
/// `TorvaneSdk::isUserBehaviorData` is on, which this game leaves off.
class UserBehaviorData {
public:
    /// The one kind of level that is reported.
    static constexpr int kShootingLevelType = 6;

    struct ShotCounters {
        int swaps = 0;
        int collisions = 0;
        int explosions = 0;
        int drops = 0;
        int continuousShots = 0;
        int score = 0;
    };

    struct LevelCounters {
        int shotSteps = 0;
        int gameState = 0;
        int playSeconds = 0;
        int stars = 0;
        int shotBubbles = 0;
        int remainingBubbles = 0;
    };

    static UserBehaviorData* getInstance();

    /// The device and how much the game has been used.
    void sendUserInfo();
    /// This run. A `first` report is sent only for a beginner, and later ones only after a first.
    void sendGameOutInfo(bool first);
    /// The current level, if it is one of the first ten.
    void sendPlayLevelInfo();

    /// Only the first call counts.
    void setStartButtonTimeMsec(int milliseconds);
    void addClickNumBeforeStartButton();
    void setSkipStartAnimPosition(int position);

    void addCurMoveTimeMsecString(int milliseconds);
    void resetCurMoveTimeMsecString() { _moveTimes.clear(); }
    /// Widens the touched area to hold `point`.
    void setCurAreaVec2(engine::Vec2 point);
    void resetCurAreaVer2() { _touchedArea = {}; }

    /// The record of the shot that has just ended, after `milliseconds`.
    std::string describeShot(int milliseconds) const;
    void addLevelInfoForShootStep(int levelNumber, int play, const std::string& text);
    /// The shots of that play, followed by "@".
    std::string getLevelInfoForShootStep(int levelNumber, int play) const;

    // The game writes these as it plays.
    int gameLevelType = kShootingLevelType;
    LevelCounters level;
    ShotCounters shot;

private:
    static constexpr int kNotPressed = -1;

    /// Inside out until the first touch.
    struct Area {
        engine::Vec2 low{10000, 10000};
        engine::Vec2 high{0, 0};
    };

    UserBehaviorData() = default;

    bool _isReporting() const;

    bool _firstReportAllowed = false;
    int _startButtonMsec = kNotPressed;
    int _clicksBeforeStartButton = 0;
    int _skipAnimationPosition = 0;
    int _skipAnimationMsec = 0;
    std::string _moveTimes;
    Area _touchedArea;
    std::map<std::pair<int, int>, std::string> _shotsByLevelAndPlay;
};
