// UTC day numbers, by which all of the statistics count.
#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

#include <limits>

namespace stats {

inline constexpr int kSecondsPerDay = 86400;
/// A return after at most this long belongs to the same use of the game.
inline constexpr int kSameVisitGapSec = 120;

constexpr int dayOf(int unixSeconds) {
    return unixSeconds / kSecondsPerDay;
}

inline int today() {
    return dayOf(getTime());
}

/// A day number read back from a store: one before 1970, or beyond the last second that an int holds, is damage and
/// reads as none (0), so that no difference of two days can overflow.
constexpr int storedDay(int day) {
    return day >= 0 && day <= dayOf(std::numeric_limits<int>::max()) ? day : 0;
}

/// Whether a span can have been played in one go. Any other comes from a change of the clock.
constexpr bool isPlausibleSpan(std::int64_t seconds) {
    return seconds > 0 && seconds < kSecondsPerDay;
}

} // namespace stats
