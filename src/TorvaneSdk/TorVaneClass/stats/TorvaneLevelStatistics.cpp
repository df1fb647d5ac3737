/*
 * Books each level event locally and, for installs in the level sample, reports it. The
 * `statistics_` calls fill in zeros for the results their event lacks and meet in
 * `levelInfoEvent`, which measures the time in the level, books the event and then sends. They
 * share `_enterSec`: a start sets it, and the other events read it and then clear it. An end
 * without a start before it therefore lasts 0 seconds, unless the setter has supplied a time.
 */
#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/LevelReport.h"

#include <span>

using gtuser2::GTUser;

namespace {

/// The results of `TorvaneSdk::levelEnd`.
enum LevelEnd { Finished = 1, Failed = 2, Quit = 3 };

// `GTUser` hears only of a level beyond the player's highest, and the comparison is made before
// the file is given the new one. `TorvaneFile` and the current level are updated at every event.
void recordProgress(int currentLevel, int reachedLevel) {
    TorvaneUserData* player = TorvaneUserData::getInstance();
    if (reachedLevel > player->getMaxLevel())
        GTUser::getInstance()->setMaxLv(reachedLevel);
    TorvaneFile::getInstance()->setMaxLevel(reachedLevel);
    player->setCurLevel(currentLevel);
}

// With ten spares, the indexes 0 to 9 are taken, and -1 or 10 changes nothing. `ssize` is signed,
// which keeps the comparison free of a wrapped negative.
void setSpare(std::span<int> spares, int index, int value) {
    if (index >= 0 && index < std::ssize(spares))
        spares[index] = value;
}

} // namespace

TorvaneLevelStatistics* TorvaneLevelStatistics::getInstance() {
    static auto* const instance = new TorvaneLevelStatistics;
    return instance;
}

// The level is passed a second time as the tag, as in the four calls below. Another tag needs a
// direct call of `levelInfoEvent`.
void TorvaneLevelStatistics::statistics_levelStart(int mode, int level) {
    levelInfoEvent(mode, level, EventType::Start, 0, 0, 0, 0, 0, "", level);
}

void TorvaneLevelStatistics::statistics_levelFinish(int mode, int level, int x1, int x2, int x3, int x4, int x5,
                                                    const std::string& text) {
    levelInfoEvent(mode, level, EventType::Finish, x1, x2, x3, x4, x5, text, level);
}

void TorvaneLevelStatistics::statistics_levelFail(int mode, int level, int x4, int x5, const std::string& text) {
    levelInfoEvent(mode, level, EventType::Fail, 0, 0, 0, x4, x5, text, level);
}

void TorvaneLevelStatistics::statistics_levelQuit(int mode, int level, int x4, int x5, const std::string& text) {
    levelInfoEvent(mode, level, EventType::Quit, 0, 0, 0, x4, x5, text, level);
}

void TorvaneLevelStatistics::statistics_levelReplay(int mode, int level, int x4, int x5, const std::string& text) {
    levelInfoEvent(mode, level, EventType::Replay, 0, 0, 0, x4, x5, text, level);
}

void TorvaneLevelStatistics::levelInfoEvent(int mode, int level, EventType type, int x1, int x2, int x3, int x4, int x5,
                                            const std::string& text, int tag) {
    // Measured before `_book`, which clears the start time at the end of a level.
    const int seconds = type == EventType::Start ? 0 : _secondsInLevel();
    _book(level, type);

    // The booking above is done for every install; only the report depends on the sample.
    if (TorvaneFile::getInstance()->getLevelStatisticsUserState() < 1) {
        TorvaneTool::Log("levels: this is not a level-statistics user");
        return;
    }
    stats::sendLevelReport({mode, level, type, seconds, {x1, x2, x3, x4, x5}, text, tag}, *this);
}

void TorvaneLevelStatistics::_book(int level, EventType type) {
    TorvaneFile* file = TorvaneFile::getInstance();
    GTUser* usage = GTUser::getInstance();
    TorvaneSdk* sdk = TorvaneSdk::getInstance();

    switch (type) {
    case EventType::Start:
        file->aLSN();
        // A flag left over from an ad would keep `ServerSendController::resetAllOnPause` from
        // lifting its throttle at the next pause.
        ad::AdUtils::shared()->setAdShowing(false);
        usage->addStartLevel(level);
        ad::AdUtils::shared()->interstitial()->preloadAllPages();
        recordProgress(level, level);
        _enterSec = getTime();
        sdk->levelStart(level);
        // Returns instead of breaking, since the line after the switch would wipe out the start
        // time just set.
        return;
    case EventType::Finish:
        file->aLFN();
        usage->addWinLevel(level);
        // Winning level 7 makes 7 the current level and 8 the reached one. The other events reach
        // no further than the level itself.
        recordProgress(level, level + 1);
        sdk->levelEnd(level, Finished);
        break;
    case EventType::Fail:
        usage->addFailLevel(level);
        recordProgress(level, level);
        sdk->levelEnd(level, Failed);
        file->addLevelFailNum(level);
        break;
    case EventType::Quit:
        usage->addQuitLevel(level);
        recordProgress(level, level);
        sdk->levelEnd(level, Quit);
        file->addLevelQuitNum(level);
        break;
    // `LevelEnd` has no value for a replay, so `levelEnd` is not called. The time is cleared all
    // the same, and the next attempt needs its own start event.
    case EventType::Replay:
        usage->addReplayLevel(level);
        recordProgress(level, level);
        break;
    }
    // Only now, because the behaviour record that `levelEnd` sends still reads it.
    _enterSec = kNoLevelRunning;
}

int TorvaneLevelStatistics::_secondsInLevel() const {
    // -1 must be singled out before `storedSecond`, which would take it for the 32 bits of a real
    // time.
    return _enterSec == kNoLevelRunning ? 0 : spanBetween(storedSecond(_enterSec), nowSeconds());
}

void TorvaneLevelStatistics::setLevelGameSpareForIndex(int index, int value) {
    setSpare(_levelSpares, index, value);
}

void TorvaneLevelStatistics::setPlayerGameSpareForIndex(int index, int value) {
    setSpare(_playerSpares, index, value);
}
