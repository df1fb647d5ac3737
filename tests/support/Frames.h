#pragma once

#include "engine/core/Scheduler.h"
#include "engine/desktop/Frame.h"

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

} // namespace test
