// What the game counts: levels, ad placements, its own counters and gems.
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"

#include <utility>

namespace gtuser2 {
namespace {

using LevelResult = GTDataDay::LevelResult;

constexpr const char* kLastLevelKey = "user_data_gt_last_startLevel_201";
constexpr const char* kLastLevelResultKey = "user_data_gt_last_startLevel_finishState_201";
constexpr int kNoLevelYet = -1;
constexpr int kMillisecondsPerSecond = 1000;

std::string withoutQuotes(const std::string& text) {
    return replace(text, "'", "");
}

} // namespace

void GTUser::addStartLevel(int level) {
    TorvaneTool::Log("usage: level %d starts", level);
    ad::AdWorthLogSender::getInstance()->onLevelStart(level);
    if (!_touchToday())
        return;
    ++_today->levelStarts;
    _today->levels.push_back({.level = level});
    _sendDataToServer();

    _lastLevel = {.level = level};
    _saveLastLevelInfo();
    _levelClock = {};
    _levelClock.startedAt = engine::wallClock().unixMilliseconds();
}

void GTUser::addWinLevel(int level) {
    _endLevel(level, LevelResult::Won, &GTDataDay::levelWins);
}

void GTUser::addFailLevel(int level) {
    _endLevel(level, LevelResult::Failed, &GTDataDay::levelFails);
}

void GTUser::addReplayLevel(int level) {
    _endLevel(level, LevelResult::Replayed, &GTDataDay::levelReplays);
}

void GTUser::addQuitLevel(int level) {
    _endLevel(level, LevelResult::Quit, &GTDataDay::levelQuits);
}

void GTUser::_endLevel(int level, LevelResult result, int GTDataDay::*counter) {
    TorvaneTool::Log("usage: level %d ends with result %d", level, static_cast<int>(result));
    if (!_touchToday())
        return;
    ++(_today->*counter);

    if (level == _lastLevel.level) {
        // Empty when the level began before midnight.
        if (!_today->levels.empty()) {
            _today->levels.back().result = result;
            _today->levels.back().seconds = _getLevelSeconds();
        }
        _lastLevel.result = result;
        _saveLastLevelInfo();
    }
    _sendDataToServer();
}

int GTUser::_getLevelSeconds() {
    const LevelClock clock = std::exchange(_levelClock, {});
    if (!clock.startedAt)
        return 0;
    const std::int64_t played = engine::wallClock().unixMilliseconds() - *clock.startedAt - clock.inBackground;
    return spanBetween(0, played / kMillisecondsPerSecond);
}

void GTUser::_loadLastLevelInfo() {
    _lastLevel = {.level = engine::store().getInt(kLastLevelKey, kNoLevelYet),
                  .result = static_cast<LevelResult>(engine::store().getInt(kLastLevelResultKey))};
}

void GTUser::_saveLastLevelInfo() const {
    engine::store().setInt(kLastLevelKey, _lastLevel.level);
    engine::store().setInt(kLastLevelResultKey, static_cast<int>(_lastLevel.result));
}

void GTUser::setMaxLv(int level) {
    _user->maxLevel = level;
    _saveToFile();
}

void GTUser::shouldDisplayPlacement(const std::string& placement) {
    TorvaneFile::getInstance()->aASSN();
    if (!_loadCurrentDayIndex())
        return;
    _today->shouldDisplayPlacement(placement);
    if (TorvanePlatform::getInstance()->isNetworkAvailable())
        _today->netShouldDisplayPlacement(placement);
    _saveToFile();
}

void GTUser::cancelDisplayPlacement(const std::string& placement) {
    if (!TorvanePlatform::getInstance()->isNetworkAvailable() || !_loadCurrentDayIndex())
        return;
    _today->cancelDisplayPlacement(placement);
    _saveToFile();
}

void GTUser::hasDisplayPlacement(const std::string& placement, bool isHouseAd) {
    if (!_loadCurrentDayIndex())
        return;
    _today->hasDisplayPlacement(placement);
    if (isHouseAd)
        _today->torvaneDisplayPlacement(placement);
    ++_user->totalAdShows;
    _saveToFile();
}

void GTUser::torvaneDisplayPlacement(const std::string& placement) {
    if (!_loadCurrentDayIndex())
        return;
    _today->torvaneDisplayPlacement(placement);
    _saveToFile();
}

void GTUser::clickPlacement(const std::string& placement) {
    if (!_loadCurrentDayIndex())
        return;
    _today->clickPlacement(placement);
    _saveToFile();
}

void GTUser::updateCustomIntDic(int number, int value) {
    updateCustomIntDic({{number, value}});
}

void GTUser::updateCustomIntDic(const std::map<int, int>& counters) {
    std::map<int, int> changes = counters;
    std::erase_if(changes, [](const auto& counter) { return counter.second == 0; });
    if (changes.empty() || !_touchToday())
        return;
    for (const auto& [number, value] : changes)
        _user->counters[number] = value;
    _sendDataToServer();
}

void GTUser::customInt(int kind, int value) {
    if (!_touchToday())
        return;
    if (kind >= 1 && kind <= std::ssize(_user->customInts))
        _user->customInts[kind - 1] = value;
    _sendDataToServer();
}

void GTUser::_addToCustomInt(int kind, int amount) {
    customInt(kind, _user->customInts[kind - 1] + amount);
}

void GTUser::dbgInfo(const std::string& text) {
    if (!_loadCurrentDayIndex())
        return;
    _user->debugText = withoutQuotes(text);
    _sendDataToServer();
}

void GTUser::appendDbgInfo(const std::string& text) {
    _user->debugText += withoutQuotes(text);
    _sendDataToServer();
}

void GTUser::userAlterGem(int change) {
    if (change < 0)
        userCostGem(-change);
    else if (change > 0)
        userGotGem(change);
}

void GTUser::userCostGem(int gems) {
    if (!_touchToday())
        return;
    _user->gemCount -= gems;
    _user->totalGemsSpent += gems;
    _today->gemsSpent += gems;
    _sendDataToServer();
}

void GTUser::userGotGem(int gems) {
    if (!_touchToday())
        return;
    _user->gemCount += gems;
    _sendDataToServer();
}

} // namespace gtuser2
