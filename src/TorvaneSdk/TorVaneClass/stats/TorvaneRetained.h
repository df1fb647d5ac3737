#pragma once

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

/// Records the days on which the player comes back, and reports them to the retention gateway.
/// Days are UTC day numbers; an interval day counts from the day of the first launch, which is 0.
class TorvaneRetained {
public:
    static TorvaneRetained* getInstance();

    /// Loads the stored state and listens for the Java side's events. Once per launch.
    void init();

    // The reports and their triggers.

    void applicationOnResume();
    void applicationOnPause();
    /// Sends the full report if it is due.
    void handSendRequest();
    /// The long report. Only when `full` does it mark today in the bitmap and count as today's report.
    void sendRequest(bool full);
    /// The short report about the last day of use.
    void sendEverydayRequest();
    /// Asks for the server login date, without which neither report goes out.
    void saveTimeForServer();

    /// True while today's full report is still due.
    bool isIntervalSendDayFinished();
    int getSendDay();
    void setSendDay();
    /// Makes a full report due again today.
    void resetSendDay();

    // Visits.

    void enterGame();
    void exitGame();
    void addLoginNumForDay(int day);
    int getLoginNumForDay(int day) const;
    void addUseSecForDay(int day, int seconds);
    int getUseSecForDay(int day) const;
    void setLastLoginDay(int day);
    int getClientLoginDay() const { return _clientLoginDay; }
    /// Never negative.
    int getCurIntervalLoginDay() const;
    int getIntervalLoginDayForDay(int day) const { return day - _clientLoginDay; }

    // The return bitmap: bit d - 1 stands for interval day d, and the last bit for every later day too.

    /// Marks today, unless a later day has been marked already.
    void createReturnArray();
    /// Reloads the bitmap if it is blank up to the word of that day.
    void freshReturnArray(int intervalDay);
    void initReturnArray();
    void saveReturnArray();

    // What the reports carry.

    /// The Unix second under which the gateway knows this install; 0 until it has told. One that no store can keep
    /// is taken as none.
    std::int64_t getServerLoginDate();
    void putServerLoginDate(std::int64_t seconds);
    bool isSendDeviceInfoFinished();
    void setSendDeviceInfoFinished();
    bool isSendGoogleIdFinished();
    void setSendGoogleIdFinished();
    int getFirstVersionCode() const { return _firstVersionCode; }
    int getGroup1_10() const { return _group; }
    void setGroup1_10(int group) { _group = group; }
    std::string getRandomUUID() const;

    // Changing any of these makes a full report due. An index out of range is ignored, and reads as -1.

    int getIntSpare(int index) const;
    void setIntSpare(int index, int value);
    void setStringSpare(int index, const std::string& text);
    int getLevelType();
    void setLevelType(int type);

    // The one-time imports of what older versions stored.

    void initRetainedFromPlatformDataAndroid();
    void initRetainedFromPlatformDataIOS();

private:
    /// A figure for each day, by the decimal text of its number.
    using DayMap = json11::Json::object;

    TorvaneRetained() = default;

    static int getIntForKey(const std::string& key, int defaultValue = 0);
    static void setIntForKey(const std::string& key, int value);
    static int getLongForKey(const std::string& key, int defaultValue = 0);
    static void setLongForKey(const std::string& key, int value);
    static bool getBoolForKey(const std::string& key);
    static void setBoolForKey(const std::string& key, bool value);
    static std::string getStringForKey(const std::string& key);
    static void setStringForKey(const std::string& key, const std::string& value);

    void initNumForDay();
    void initSecondsForDay();
    void initIntSpareList();
    void initStringSpareList();
    void saveIntSpareList();
    void saveStringSpareList();
    void _saveLoginCounts();
    void _saveUseSeconds();

    void _startWithoutOlderData();
    void _importOlderDays();
    void _importOlderLists();

    void _listenForEvents();
    json11::Json::array _fullReportValues(const std::string& deviceId);
    void _onFullReportAccepted(bool full, bool carriedDeviceId);
    static int _f2i_1000(float value);

    int _firstVersionCode = 0;
    int _clientLoginDay = 0;
    int _lastLoginDay = 0; ///< The day that the next daily report describes.
    int _lastMarkedIntervalDay = 0;
    int _group = 1;
    int _deviceMemory = -1;
    std::int64_t _enterSec = 0;
    std::int64_t _exitSec = 0;
    bool _isAskingForDate = false;

    // Read from the store on first use.
    std::optional<std::int64_t> _serverLoginDate;
    std::optional<int> _sendDay;
    std::optional<int> _levelType;
    std::optional<bool> _deviceInfoSent;
    std::optional<bool> _deviceIdSent;

    std::array<int, 10> _returnBitmap{};
    std::array<int, 5> _intSpares{};
    std::array<std::string, 4> _stringSpares;
    DayMap _loginCounts;
    DayMap _useSeconds;
};
