#pragma once

#include <string>

/// The one place to ask for facts about the player, the device and this run.
class TorvaneUserData {
public:
    static TorvaneUserData* getInstance();

    /// The second at which this run started; -1 before the SDK has.
    int getCurLoginGameTimeSec() const { return _loginSec; }
    void setCurLoginGameTimeSec(int second) { _loginSec = second; }
    /// The seconds played in this run, up to the last pause or level end.
    int getCurPlayGameTimeSec() const { return _playSec; }
    void addCurPlayGameTimeSec(int seconds) { _playSec += seconds; }

    int getCurLevel() const;
    void setCurLevel(int level);
    void setCurLevelLeave() {}
    int getMaxLevel() const;
    int getPlayNumForLevel(int level) const;
    int getCurEnterLevelTimeSec() const;

    int getLoginGameNum() const;
    int getFirstLaunchSec() const;
    int getGameTotalTimeSec() const;
    int getLevelTotalTimeSec() const;
    int getAdShowForDay(int day) const;
    int getFirstAppVersion() const;
    std::string getRandomUUID() const;

    std::string getDeviceName() const;
    std::string getDeviceResolution() const;
    std::string getAndroidVersion() const;
    int getAndroidAPIVersion() const;
    std::string getCountryCode() const;
    int getAppVersion() const;
    std::string getCurrentLanguageCode() const;

private:
    TorvaneUserData() = default;

    int _loginSec = -1;
    int _playSec = 0;
};
