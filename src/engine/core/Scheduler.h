#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// The length of every frame.
constexpr float kFrameSeconds = 1.0f / 60;

/// When a timer runs: first after `delay` (after `interval` when there is no delay), then `repeat` more times.
/// A time of 0 means the next frame.
struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;
    int repeat = kForever;
    float delay = 0;
};

/// What a timer calls: a function of nothing, or of the seconds since its last run.
class TimerCallback {
public:
    template <std::invocable<float> Function>
    TimerCallback(Function function) : _function(std::move(function)) {}
    template <std::invocable<> Function>
    requires(!std::invocable<Function, float>) TimerCallback(Function function)
        : _function([run = std::move(function)](float) mutable { run(); }) {}

    void operator()(float seconds) const { _function(seconds); }

private:
    std::function<void(float)> _function;
};

/// Runs callbacks on later frames, each under a key of its owner, in the order of scheduling.
/// Scheduling a live key re-arms it and keeps the first callback. A timer is unregistered before its last run, so
/// that run may schedule the same key anew.
class Scheduler {
public:
    void schedule(Owner owner, std::string_view key, Timing timing, TimerCallback callback);
    void once(Owner owner, std::string_view key, float delay, TimerCallback callback);
    void every(Owner owner, std::string_view key, float interval, TimerCallback callback);
    /// Runs once at the start of the next frame; has neither owner nor key.
    void post(std::function<void()> callback);

    bool isScheduled(Owner owner, std::string_view key) const;
    void cancel(Owner owner, std::string_view key);
    void cancelAll(Owner owner);

    /// Holds or frees the timers that `owner` has now; ones scheduled later are not held.
    void setPaused(Owner owner, bool paused);

    void tick(float seconds);

private:
    struct Timer;
    using Timers = std::vector<std::shared_ptr<Timer>>;

    Timer* find(Owner owner, std::string_view key) const;
    void advance(Timer& timer, float seconds);
    void unregister(Timer& timer);
    void sweep();

    Timers _timers;
    std::unordered_map<const void*, std::vector<Timer*>> _byOwner;
    std::vector<std::function<void()>> _posted;
    unsigned _frame = 0;
};

Scheduler& scheduler();

} // namespace engine
