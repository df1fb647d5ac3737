#pragma once

#include "TorvaneSdk/TorVaneClass/core/TorvaneDelegate.h"

/// The SDK's entry: starts its parts, passes the app's life cycle on to them, and keeps the play and level clocks.
class TorvaneSdk {
public:
    /// The `TorvaneTool` time mark at which the running span of play began.
    static constexpr const char* kPlayTimeMark = "GameTotalTime";

    static TorvaneSdk* getInstance();

    /// Once per launch. The delegate is not owned.
    void init(TorvaneDelegate* delegate, int levelType, int group);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    void levelStart(int level);
    /// `result` is 1 for a finish, 2 for a fail and 3 for a quit.
    void levelEnd(int level, int result);

    /// Bracket one shot of a shooting game, for the behaviour records.
    void levelShootStart();
    void levelShootEnd();

    /// Switches the native and the Java logs together.
    void setLogMode(bool on);
    bool isLogMode() const;

    /// Asks the Java side for the device id, unless one is stored.
    void requestDeviceId();
    /// Fetches a newer server configuration. It rules the ads from the next launch on.
    void requestConfigDataFromServer();

    /// Null before `init`.
    TorvaneDelegate* getTorvaneDelegate() const { return _delegate; }

    void setIsUserBehaviorData(bool on) { _recordsBehavior = on; }
    bool isUserBehaviorData() const { return _recordsBehavior; }

private:
    TorvaneSdk() = default;

    bool _recordsBehavior = false;
    TorvaneDelegate* _delegate = nullptr;
};
