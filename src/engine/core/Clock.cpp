/*
 * Sums the seconds of `advance` apart from the moment given to `set` and rounds to microseconds
 * only when the time is read, so the rounding of single steps does not pile up.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t Clock::unixMicroseconds() const {
    using namespace std::chrono;
    if (_isSet)
        return _setAtMicroseconds + std::llround(_secondsSinceSet * 1e6);
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(double unixSeconds) {
    _isSet = true;
    _setAtMicroseconds = std::llround(unixSeconds * 1e6);
    _secondsSinceSet = 0;
}

void Clock::advance(double seconds) {
    // Has no effect on a clock that was not set, as `set` starts the sum again from 0.
    _secondsSinceSet += seconds;
}

Clock& wallClock() {
    static Clock instance;
    return instance;
}

} // namespace engine
