/*
 * Passes level events to the SDK's statistics with their results and info, while the Java side
 * gets only the mode and level of a start, finish or fail. Replays and quits go to the SDK alone.
 * Scores take a separate way, as a request to the rank server.
 */
#include "framework/Analytics.h"

#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"
#include "framework/CGConst.h"
#include "framework/JavaBridge.h"
#include "framework/ServerRequest.h"

void onEvent(const std::string& name) {
    // Without the qualifier this would call itself.
    bridge::onEvent(name);
}

void onEvent_startLevel(int mode, int level, const std::string& /*label*/) {
    TorvaneLevelStatistics::getInstance()->statistics_levelStart(mode, level);
    bridge::onEvent_startLevel(mode, level, "");
}

void onEvent_finishLevel(int mode, int level, const std::string& /*label*/, const std::string& info, int result1,
                         int result2, int result3, int result4, int result5) {
    TorvaneLevelStatistics::getInstance()->statistics_levelFinish(mode, level, result1, result2, result3, result4,
                                                                  result5, info);
    bridge::onEvent_finishLevel(mode, level, "");
}

void onEvent_failLevel(int mode, int level, const std::string& /*label*/, const std::string& info) {
    TorvaneLevelStatistics::getInstance()->statistics_levelFail(mode, level, 0, 0, info);
    bridge::onEvent_failLevel(mode, level, "", "");
}

void onEvent_replayLevel(int mode, int level, const std::string& info) {
    TorvaneLevelStatistics::getInstance()->statistics_levelReplay(mode, level, 0, 0, info);
}

void onEvent_quitLevel(int mode, int level, const std::string& info) {
    TorvaneLevelStatistics::getInstance()->statistics_levelQuit(mode, level, 0, 0, info);
}

std::string getAppInfo(bool withPackage) {
    // "Game", "com.game" and "1.0" give "Game_com.game_1.0"; without the package both underscores
    // remain, as in "Game__1.0".
    std::string info = getAppName() + "_";
    if (withPackage)
        info += getAppIdOrPackageName();
    return info + "_" + getCurVersion();
}

void gVossaLevelScoreRport(int level, int score, const std::string& info) {
    // Needs `g_const`, so `initBaseDefMosk` must have run. Base and path are joined with no
    // separator, and the server reads the array's values by position.
    getStrFromServer(g_const->rankServerBase + g_const->levelScorePath, json11::Json::array{level, score, "", info},
                     kNoAct, {}, {});
}
