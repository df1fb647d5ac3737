#pragma once

#include <cstdint>

/// The endpoints of the publisher's gateways. `TorvaneNet` and `GameToolNet` each serve a part of these numbers.
enum class NET_ACT : std::int32_t {
    HouseAdList = 0,
    HouseAdShow = 1,
    HouseAdClick = 2,
    HouseAdClickTracking = 3,
    BehaviorUser = 4,
    BehaviorGameOut = 5,
    BehaviorLevel = 6,
    ServerConfig = 7,
    AdPositionShow = 8,
    AdShowsOfDay = 9,
    LevelReport = 10,
    UsageLegacy = 11,
    AdVipUser = 12,
    AttributionLookup = 13,
    AttributionIgnore = 14,
    AttributionReport = 15,
    UsageSync = 16,
    Props = 17,
    Purchase = 18,
    RetentionServerTime = 19,
    RetentionDaily = 20,
    RetentionReportByGet = 21,
    RetentionReport = 22,
    Reachability = 24,
};
