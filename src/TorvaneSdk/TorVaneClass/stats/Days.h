// UTC day numbers, by which all of the statistics count.
#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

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

/// Whether a span can have been played in one go. Any other comes from a change of the clock.
constexpr bool isPlausibleSpan(std::int64_t seconds) {
    return seconds > 0 && seconds < kSecondsPerDay;
}

} // namespace stats
