#pragma once

#include <cstdint>
#include <map>

/// Throttles the retention report and the usage sync: a kind is held back for a while after each accepted report.
class ServerSendController {
public:
    enum class SERVER_TYPE { Retention = 0, UsageSync = 1 };

    static ServerSendController* getInstance();

    bool isSendCheckOk(SERVER_TYPE kind) const;
    /// The rule itself, on Unix seconds and a UTC day number. A `lastSuccess` of 0 means none.
    static bool isSendCheckOk(std::int64_t lastSuccess, std::int64_t firstLaunchSec, int firstLaunchDay,
                              std::int64_t now);

    void onSendSuccess(SERVER_TYPE kind);
    /// Lets the next report of each kind through, unless it is a full-screen ad that paused the game.
    void resetAllOnPause();

private:
    ServerSendController();

    std::map<SERVER_TYPE, std::int64_t> _lastSuccess{{SERVER_TYPE::Retention, 0}, {SERVER_TYPE::UsageSync, 0}};
    std::int64_t _firstLaunchSec;
    int _firstLaunchDay;
};
