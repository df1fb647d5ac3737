/*
 * Steps a scheduler by a fixed frame time and checks on which frames its timers call back. The
 * frame count goes up before each tick, so a callback made by note() records the number of the
 * tick that fired it, counting from 1.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Frames = std::vector<int>;

struct Timers : testing::Test {
    void run(int frames) {
        while (frames-- > 0) {
            ++frame;
            scheduler.tick(kFrameSeconds);
        }
    }
    TimerCallback note() {
        return [this] { fired.push_back(frame); };
    }

    Scheduler scheduler;
    int frame = 0;
    Frames fired;
};

TEST_F(Timers, FireOnTheFramesThatTheirTimingNames) {
    // An interval of 0.025 s is one and a half frames, so that timer is due at 1.5, 3, 4.5 and 6
    // and fires on frames 2, 3, 5 and 6: the time left over carries on.
    const std::pair<Timing, Frames> cases[] = {
        {{.repeat = 0}, {1}},
        {{.repeat = 0, .delay = 1}, {60}},
        {{.interval = 1.0f / 60, .repeat = 3}, {1, 2, 3, 4}},
        {{.interval = 0.5f, .repeat = 2, .delay = 0.1f}, {6, 36, 66}},
        {{.interval = 0.025f, .repeat = 3}, {2, 3, 5, 6}},
        {{.interval = 45}, {2700, 5400}},
    };
    for (const auto& [timing, expected] : cases) {
        frame = 0;
        fired.clear();
        scheduler.schedule(this, "key", timing, note());
        run(6000);
        EXPECT_EQ(fired, expected);
        EXPECT_EQ(scheduler.isScheduled(this, "key"), timing.repeat == Timing::kForever);
    }
}

TEST_F(Timers, ALiveKeyIsReArmedAndKeepsItsFirstCallback) {
    scheduler.once(this, "key", 1, note());
    scheduler.once(&frame, "key", 0.25f, note());
    run(30);
    // Re-armed on frame 30, the first timer fires 60 frames later, on 90, and this callback is
    // dropped.
    scheduler.once(this, "key", 1, [] { FAIL(); });
    run(120);
    EXPECT_EQ(fired, (Frames{15, 90}));
}

TEST_F(Timers, AOneShotMayScheduleItsOwnKeyWithAnotherCallback) {
    scheduler.once(this, "key", 0, [this] { scheduler.once(this, "key", 0, note()); });
    run(5);
    EXPECT_EQ(fired, Frames{2});
}

TEST_F(Timers, ACallbackMayCancelItselfAndOthers) {
    // The captured text is read after the cancelling, so the callback must outlive the removal of
    // its own timer.
    scheduler.every(this, "first", 0, [this, kept = std::string(100, 'x')] {
        scheduler.cancelAll(this);
        fired.push_back(static_cast<int>(kept.size()));
    });
    scheduler.every(this, "second", 0, note());
    run(3);
    EXPECT_EQ(fired, Frames{100});
}

TEST_F(Timers, PausedTimeDoesNotCount) {
    scheduler.once(this, "key", 0.5f, note());
    run(10);
    scheduler.setPaused(this, true);
    run(100);
    scheduler.setPaused(this, false);
    run(100);
    // Of the 30 frames needed, 10 pass before the pause and 20 after its 100.
    EXPECT_EQ(fired, Frames{130});
}

} // namespace
