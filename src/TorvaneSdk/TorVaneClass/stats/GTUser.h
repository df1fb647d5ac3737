#pragma once

#include "TorvaneSdk/TorVaneClass/stats/GTDataDay.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gtuser2 {

class GTDataUser;
struct ChangeContext;

/// Keeps the per-day usage record of this install and mirrors it to the statistics gateway.
/// Nothing is counted before `setup`, nor on a day outside the two years that the record covers.
class GTUser : public engine::Object {
public:
    static GTUser* getInstance();

    void setup(int userGroup);
    void onPause();
    void onResume();

    // Levels.

    void addStartLevel(int level);
    void addWinLevel(int level);
    void addFailLevel(int level);
    void addReplayLevel(int level);
    void addQuitLevel(int level);
    void setMaxLv(int level);

    // Ad placements.

    void shouldDisplayPlacement(const std::string& placement);
    void cancelDisplayPlacement(const std::string& placement);
    void hasDisplayPlacement(const std::string& placement, bool isHouseAd);
    void torvaneDisplayPlacement(const std::string& placement);
    void clickPlacement(const std::string& placement);

    // Counters whose meaning is the game's own.

    /// Sets a numbered counter. The value 0 is not recorded.
    void updateCustomIntDic(int number, int value);
    void updateCustomIntDic(const std::map<int, int>& counters);
    /// Sets one of the five custom integers; `kind` counts from 1.
    void customInt(int kind, int value);
    void setCustomInt3(int value) { customInt(3, value); }
    void setCustomInt4(int value) { customInt(4, value); }
    void setCustomInt5(int value) { customInt(5, value); }
    void customInt3add(int amount) { _addToCustomInt(3, amount); }
    void customInt4add(int amount) { _addToCustomInt(4, amount); }
    void customInt5add(int amount) { _addToCustomInt(5, amount); }
    void dbgInfo(const std::string& text);
    void appendDbgInfo(const std::string& text);

    // Gems, props and purchases. The platform id, the level value and the custom values are passed on unread.

    void userAlterGem(int change);
    void userCostGem(int gems);
    void userGotGem(int gems);
    /// The maps give a count for each prop id.
    void updatePropNum(int platformId, int propId, int count, int levelValue, const std::map<int, int>& extraProps,
                       int custom1, int custom2);
    void purchase(int platformId, int purchaseId, float price, int levelValue, const std::map<int, int>& props,
                  int custom1, int custom2);

    /// Probes the statistics gateway. The callback hears its answer or `sdk::kNetworkFail`.
    void neworkIsOk(const std::function<void(const std::string&)>& callback);

    /// A later `setup` on that device takes the install out of the statistics sample for good.
    void addStatisticsBlacklist(const std::string& deviceId) { _blacklist.push_back(deviceId); }
    bool isInStatisticsBlacklist() const { return _isBlacklisted; }

    int getUserGroup() const;
    int getUserTotalUseCount() const;
    int getUserTotalUseDays() const;
    float getUserTotalPaySum() const;
    int getUserTotalPayCount() const;
    int getUserTotalCostGems() const;
    int getUserTotalGotGems() const;
    /// 0 without a record for today.
    int getTodayPlaySeconds() const;

private:
    using Records = json11::Json::array;

    GTUser();

    /// Points `_today` at today's record; false when there can be none.
    bool _loadCurrentDayIndex();
    /// `_loadCurrentDayIndex`, and marks the day as played.
    bool _touchToday();
    void _saveToFile();

    void _checkOnResumeTimeCount();
    void _addGameCount();
    void _checkUserTimeAndCount();
    /// Leaves the saving to the sync, its only caller.
    void _addGameTime(int seconds);

    void _endLevel(int level, GTDataDay::LevelResult result, int GTDataDay::*counter);
    /// Stops the level clock.
    int _getLevelSeconds();
    void _loadLastLevelInfo();
    void _saveLastLevelInfo() const;

    void _addToCustomInt(int kind, int amount);

    /// Counts the play time and saves; then reports, as far as the throttle and the sample allow.
    void _sendDataToServer();
    bool _isGTStatisticsUser() const;
    void _saveSummary() const;
    void _sendPayload(const std::string& payload);
    void _onSyncReply(const std::string& reply, int sentOnDayIndex);

    void _bookPayment(float price);
    ChangeContext _changeContext(int platformId, int levelValue, int custom1, int custom2) const;
    void _sendProps(const Records& records);
    void _sendPurchases(const Records& records);
    static Records _getUnsendProps();
    static Records _getUnsendPurchases();
    static void _updateUnsendProps(const Records& records);
    static void _updateUnsendPurchases(const Records& records);
    static void _clearUnsendProps();
    static void _clearUnsendPurchase();

    /// Times the running level, in milliseconds, without the time spent in the background.
    struct LevelClock {
        std::optional<std::int64_t> startedAt;
        std::optional<std::int64_t> pausedAt;
        std::int64_t inBackground = 0;
    };

    engine::Ref<GTDataUser> _user;
    bool _isSetUp = false;
    GTDataDay* _today = nullptr;
    int _dayIndex = 0;

    // Unix seconds.
    std::int64_t _pauseTime = 0; ///< 0 until the first use has been counted.
    std::int64_t _playMark = 0;  ///< The second up to which play time has been counted.
    GTDataDay::LevelInfo _lastLevel;
    LevelClock _levelClock;

    std::string _pendingPayload;
    std::string _lastAcceptedPayload;
    std::int64_t _lastAcceptedTime = 0;

    std::vector<std::string> _blacklist;
    bool _isBlacklisted = false;
};

} // namespace gtuser2
