#pragma once

#include "TorvaneSdk/TorVaneClass/stats/GTDataDay.h"

#include <array>

namespace gtuser2 {

/// The usage record of this install: totals, counters, and a slot for each day of its first two years.
class GTDataUser : public engine::Object {
public:
    static constexpr int kDayCount = 730;
    /// Where the engine's store keeps `toJsonString`.
    static constexpr const char* kStoreKey = "user_data_gt_214_201";

    /// Describes the device, then loads the stored record.
    void init();
    /// Without a readable record, this is the first day.
    void loadAllLocalData();
    std::string toJsonString();

    std::string getPropsString() const;
    /// Refreshes the ad figures among the counters first.
    std::string getCustomIntsString();

    // Found anew by each launch.
    std::string deviceId;
    std::string randomId;
    std::string languageCode;
    std::string packageName;
    std::string deviceName;
    std::string screenResolution;
    std::string osVersion;
    int firstAppVersion = 0;
    int appVersion = 0;
    int currentDayIndex = 0;
    int maxLevel = 0;
    int userGroup = 0;

    // Stored.
    std::int64_t firstLoginTime = 0; ///< Unix seconds; stored in 32 bits.
    int totalPlaySeconds = 0;
    int totalUseCount = 0;
    int totalAdShows = 0;
    int firstPayLevel = 0;
    float totalPay = 0;
    int totalPayCount = 0;
    int gemCount = 0;
    int totalGemsSpent = 0;
    std::array<int, 5> customInts{};
    std::string debugText;
    std::map<int, int> props;    ///< Counts by prop id.
    std::map<int, int> counters; ///< Values by counter number.
    /// By days since `firstLoginTime`; null for a day without a record.
    std::array<engine::Ref<GTDataDay>, kDayCount> days;
    /// 1 for a day that the gateway has accepted whole.
    std::array<int, kDayCount> submitted{};

private:
    void _fillCustomIntDicWithAdWorthDatas();
};

} // namespace gtuser2
