// Readings of the wall clock, and durations as texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Milliseconds since the Unix epoch.
int64_t getuSecond();

/// The start mark of the timing log, as `getuSecond` gave it.
inline int64_t g_opTimeStart = 0;

/// Marks a loading step for whoever times it: an empty tag sets the start mark. Nothing is written.
void opTimeUsedLog(const std::string& tag);

/// Local year, month (from 1), day, hour, minute and second.
std::vector<int> getCurrentDateTime();

enum eTimeStyle { kMinutesSeconds = 2, kHoursMinutesSeconds = 3 };

/// 3725 seconds are "01:02:05" in style 3, "62:05" in style 2 and "00:62:05" in any other.
std::string convertTimeIntervalToString(int seconds, int style);
