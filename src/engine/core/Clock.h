#pragma once

#include <cstdint>

namespace engine {

/// The one wall clock behind every reading of the time. It is the system's until it is set; from then on it moves
/// only with the frames.
class Clock {
public:
    std::int64_t unixSeconds() const { return unixMicroseconds() / 1'000'000; }
    std::int64_t unixMilliseconds() const { return unixMicroseconds() / 1'000; }
    std::int64_t unixMicroseconds() const;

    void set(double unixSeconds);
    /// Moves a clock that was set.
    void advance(double seconds);

private:
    bool _isSet = false;
    std::int64_t _setAtMicroseconds = 0;
    double _secondsSinceSet = 0;
};

Clock& wallClock();

} // namespace engine
