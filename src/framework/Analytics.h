// Reports what the player does: named events to the Java side, level events to the SDK's level statistics as well.
#pragma once

#include <string>

void onEvent(const std::string& name);

void onEvent_startLevel(int mode, int level, const std::string& label = {});
void onEvent_finishLevel(int mode, int level, const std::string& label, const std::string& info, int result1,
                         int result2, int result3, int result4, int result5);
void onEvent_failLevel(int mode, int level, const std::string& label, const std::string& info);
void onEvent_replayLevel(int mode, int level, const std::string& info);
void onEvent_quitLevel(int mode, int level, const std::string& info);

/// "name_package_version", by which server requests name the app; the middle is empty without `withPackage`.
std::string getAppInfo(bool withPackage);

/// Posts a level's score to the rank server and ignores the reply.
void gVossaLevelScoreRport(int level, int score, const std::string& info);
