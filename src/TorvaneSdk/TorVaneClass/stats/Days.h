// UTC day numbers, by which all of the statistics count.
#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

#include <cstdint>
#include <string>

namespace stats {

inline constexpr int kSecondsPerDay = 86400;
/// A return after at most this long belongs to the same use of the game.
inline constexpr int kSameVisitGapSec = 120;

constexpr int dayOf(std::int64_t unixSeconds) {
    return static_cast<int>(unixSeconds / kSecondsPerDay);
}

inline int today() {
    return dayOf(nowSeconds());
}

/// A day number read back from a store: one before 1970, or after the last second that a store keeps, is damage and
/// reads as none (0), so that no difference of two days can overflow.
constexpr int storedDay(std::int64_t day) {
    return day >= 0 && day <= dayOf(kLastStoredSecond) ? static_cast<int>(day) : 0;
}

/// Whether `name` is a day as the day maps name it, in decimal, of a day that `storedDay` keeps.
inline bool isDayName(const std::string& name) {
    const int day = string2Int(name);
    return day > 0 && storedDay(day) == day && int2String(day) == name;
}

/// Whether a span can have been played in one go. Any other comes from a change of the clock.
constexpr bool isPlausibleSpan(std::int64_t seconds) {
    return seconds > 0 && seconds < kSecondsPerDay;
}

} // namespace stats
