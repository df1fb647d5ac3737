// The life cycle, the day, uses and play time, and the totals.
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/Days.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"

#include <algorithm>

namespace gtuser2 {
namespace {

int dayIndexOf(const GTDataUser& user) {
    return stats::today() - stats::dayOf(user.firstLoginTime);
}

bool hasSlot(int dayIndex) {
    return dayIndex >= 0 && dayIndex < GTDataUser::kDayCount;
}

} // namespace

GTUser* GTUser::getInstance() {
    static auto* const instance = new GTUser;
    return instance;
}

GTUser::GTUser() : _user(engine::make<GTDataUser>()) {}

void GTUser::setup(int userGroup) {
    _today = nullptr;
    _user = engine::make<GTDataUser>();
    _user->init();
    _user->userGroup = userGroup;
    _isSetUp = true;

    if (std::ranges::find(_blacklist, _user->deviceId) != _blacklist.end()) {
        _isBlacklisted = true;
        TorvaneFile::getInstance()->setGTStatisticsUser(false);
    }

    _lastAcceptedTime = 0;
    _pauseTime = 0;
    _levelClock = {};
    _loadLastLevelInfo();
    _checkOnResumeTimeCount();
}

void GTUser::onPause() {
    _pauseTime = nowSeconds();
    if (_touchToday())
        _levelClock.pausedAt = engine::wallClock().unixMilliseconds();
    _sendDataToServer();
}

void GTUser::onResume() {
    _checkOnResumeTimeCount();
    _sendDataToServer();
}

bool GTUser::_loadCurrentDayIndex() {
    _dayIndex = dayIndexOf(*_user);
    if (!_isSetUp || !hasSlot(_dayIndex))
        return false;

    _user->currentDayIndex = _dayIndex;
    engine::Ref<GTDataDay>& slot = _user->days[_dayIndex];
    if (!slot)
        slot = GTDataDay::create();
    _today = slot;
    return true;
}

bool GTUser::_touchToday() {
    if (!_loadCurrentDayIndex())
        return false;
    _today->loginGame();
    return true;
}

void GTUser::_saveToFile() {
    // Until then the record is blank, and would wipe the stored one.
    if (_isSetUp)
        engine::store().setString(GTDataUser::kStoreKey, _user->toJsonString());
}

void GTUser::_checkOnResumeTimeCount() {
    const std::int64_t now = nowSeconds();
    const std::int64_t secondsAway = now - _pauseTime;
    TorvaneTool::Log("usage: back after %lld s", static_cast<long long>(secondsAway));
    if (_pauseTime == 0 || secondsAway > stats::kSameVisitGapSec)
        _addGameCount();
    _playMark = now;
    _pauseTime = now;

    if (_levelClock.pausedAt) {
        _levelClock.inBackground += engine::wallClock().unixMilliseconds() - *_levelClock.pausedAt;
        _levelClock.pausedAt.reset();
    }
}

void GTUser::_addGameCount() {
    if (!_touchToday())
        return;
    ++_today->useCount;
    ++_user->totalUseCount;
    _today->interruptedLevels.push_back(_lastLevel);
    _saveToFile();
}

void GTUser::_checkUserTimeAndCount() {
    const std::int64_t now = nowSeconds();
    if (const std::int64_t played = now - _playMark; stats::isPlausibleSpan(played))
        _addGameTime(static_cast<int>(played));
    _playMark = now;
}

void GTUser::_addGameTime(int seconds) {
    if (!_touchToday())
        return;
    TorvaneTool::Log("usage: %d s played", seconds);
    _today->playSeconds += seconds;
    _user->totalPlaySeconds += seconds;
}

int GTUser::getUserGroup() const {
    return _user->userGroup;
}

int GTUser::getUserTotalUseCount() const {
    return _user->totalUseCount;
}

int GTUser::getUserTotalUseDays() const {
    return static_cast<int>(std::ranges::count_if(_user->days, [](const auto& day) { return day && day->played; }));
}

float GTUser::getUserTotalPaySum() const {
    return _user->totalPay;
}

int GTUser::getUserTotalPayCount() const {
    return _user->totalPayCount;
}

int GTUser::getUserTotalCostGems() const {
    return _user->totalGemsSpent;
}

int GTUser::getUserTotalGotGems() const {
    return _user->gemCount + _user->totalGemsSpent;
}

int GTUser::getTodayPlaySeconds() const {
    const int index = dayIndexOf(*_user);
    return hasSlot(index) && _user->days[index] ? _user->days[index]->playSeconds : 0;
}

} // namespace gtuser2
