/*
 * Gives the usage, throttle, retention and level classes bodies with which their callers link and
 * run, though nothing is recorded or sent. Each `getInstance` still hands out a real object, so a
 * call through it simply returns. Three of the classes also have full bodies in .cpp files named
 * after them, and a program may hold only one definition of a function, so link either those files
 * or this one.
 */
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

namespace gtuser2 {
GTUser* GTUser::getInstance() {
    static auto* instance = new GTUser;
    return instance;
}
GTUser::GTUser() = default;
void GTUser::setup(int) {}
void GTUser::onPause() {}
void GTUser::onResume() {}
void GTUser::updateCustomIntDic(int, int) {}
void GTUser::shouldDisplayPlacement(const std::string&) {}
void GTUser::clickPlacement(const std::string&) {}
// A caller that adds up or compares play time sees a day without play.
int GTUser::getTodayPlaySeconds() const {
    return 0;
}
} // namespace gtuser2

ServerSendController* ServerSendController::getInstance() {
    static ServerSendController instance;
    return &instance;
}
// Reads nothing from `TorvaneFile`, so creating the object needs no store to be ready.
ServerSendController::ServerSendController() : _firstLaunchSec(0), _firstLaunchDay(0) {}
void ServerSendController::resetAllOnPause() {}

TorvaneRetained* TorvaneRetained::getInstance() {
    static TorvaneRetained instance;
    return &instance;
}
void TorvaneRetained::init() {}
void TorvaneRetained::applicationOnPause() {}
void TorvaneRetained::applicationOnResume() {}
void TorvaneRetained::setLevelType(int) {}
void TorvaneRetained::setIntSpare(int, int) {}
void TorvaneRetained::resetSendDay() {}
void TorvaneRetained::handSendRequest() {}

TorvaneLevelStatistics* TorvaneLevelStatistics::getInstance() {
    static TorvaneLevelStatistics instance;
    return &instance;
}
void TorvaneLevelStatistics::statistics_levelStart(int, int) {}
void TorvaneLevelStatistics::statistics_levelFinish(int, int, int, int, int, int, int, const std::string&) {}
void TorvaneLevelStatistics::statistics_levelFail(int, int, int, int, const std::string&) {}
void TorvaneLevelStatistics::statistics_levelQuit(int, int, int, int, const std::string&) {}
void TorvaneLevelStatistics::statistics_levelReplay(int, int, int, int, const std::string&) {}
