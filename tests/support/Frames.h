#pragma once

#include "engine/core/Scheduler.h"
#include "engine/desktop/Frame.h"

#include <unistd.h>

#include <chrono>
#include <cmath>

namespace test {

/// Runs frames without drawing. Before each, pending texture loads, transfers and judgings of sounds finish.
inline void runFrames(int count = 1) {
    while (count-- > 0)
        engine::stepFrame(engine::Pace::Repeatable);
}

inline void runFor(double seconds) {
    runFrames(static_cast<int>(std::lround(seconds / engine::kFrameSeconds)));
}

/// Runs frames until `done` holds, for at most `seconds` of real time: some work, such as judging a sound from outside,
/// ends in another process. Whether it held.
template <class Done>
bool runUntil(Done done, double seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runFrames();
        usleep(1000);
    }
    return true;
}

} // namespace test
