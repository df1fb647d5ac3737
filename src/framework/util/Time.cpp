/*
 * Reads the engine's wall clock and formats durations; the one piece of state is the start mark,
 * which opTimeUsedLog sets.
 */
#include "framework/util/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"

#include <ctime>

int64_t getuSecond() {
    return engine::wallClock().unixMilliseconds();
}

void opTimeUsedLog(const std::string& tag) {
    if (tag.empty())
        g_opTimeStart = getuSecond();
}

std::vector<int> getCurrentDateTime() {
    const std::time_t now = engine::wallClock().unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    // std::tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string convertTimeIntervalToString(int seconds, int style) {
    const int minutes = seconds / 60;
    if (style == kMinutesSeconds)
        return engine::formatText("%02d:%02d", minutes, seconds % 60);
    // With hours left at 0 the subtraction below takes nothing away, so the minutes may run past
    // 59.
    const int hours = style == kHoursMinutesSeconds ? minutes / 60 : 0;
    return engine::formatText("%02d:%02d:%02d", hours, minutes - hours * 60, seconds % 60);
}
