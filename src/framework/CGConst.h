// The names of the game's own custom events, and a few constants that the modes share.
#pragma once

#include <string>

class CGConst {
public:
    static CGConst* instance();

    float guideStartDelay = 1.0f / 58;
    std::string evtEnterBackground = "appEnterBackground";
    std::string evtEnterForeground = "appEnterForeground";
    std::string evtTodayRankGot = "todayRankGot";

    /// A score report goes to `rankServerBase` followed by one of the two paths. All three are deployment settings.
    std::string rankServerBase;
    std::string todayScorePath;
    std::string levelScorePath;
};

inline CGConst* g_const = nullptr;
