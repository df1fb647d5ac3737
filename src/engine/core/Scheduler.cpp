#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sums of frames miss round times by a hair; without this, a timer of one second could take 61 frames.
constexpr double kTolerance = 1e-4;

} // namespace

struct Scheduler::Timer {
    Timer(Owner by, std::string_view name, TimerCallback run)
        : identity(by.identity()), owner(by), key(name), callback(std::move(run)) {}

    void arm(Timing timing, unsigned frame) {
        interval = timing.interval;
        repeatsLeft = timing.repeat;
        untilDue = timing.delay > 0 ? timing.delay : timing.interval;
        sinceLastRun = 0;
        armedInFrame = frame;
    }

    const void* identity;
    WatchedOwner owner;
    std::string key;
    TimerCallback callback;
    float interval = 0;
    int repeatsLeft = 0;
    double untilDue = 0;
    double sinceLastRun = 0;
    unsigned armedInFrame = 0;
    bool paused = false;
    bool registered = true;
};

void Scheduler::schedule(Owner owner, std::string_view key, Timing timing, TimerCallback callback) {
    Timer* timer = find(owner, key);
    if (!timer) {
        timer = _timers.emplace_back(std::make_shared<Timer>(owner, key, std::move(callback))).get();
        _byOwner[owner.identity()].push_back(timer);
    }
    timer->arm(timing, _frame);
}

void Scheduler::once(Owner owner, std::string_view key, float delay, TimerCallback callback) {
    schedule(owner, key, {.repeat = 0, .delay = delay}, std::move(callback));
}

void Scheduler::every(Owner owner, std::string_view key, float interval, TimerCallback callback) {
    schedule(owner, key, {.interval = interval}, std::move(callback));
}

void Scheduler::post(std::function<void()> callback) {
    _posted.push_back(std::move(callback));
}

bool Scheduler::isScheduled(Owner owner, std::string_view key) const {
    return find(owner, key) != nullptr;
}

void Scheduler::cancel(Owner owner, std::string_view key) {
    if (Timer* timer = find(owner, key))
        unregister(*timer);
}

void Scheduler::cancelAll(Owner owner) {
    if (const auto entry = _byOwner.extract(owner.identity()))
        for (Timer* timer : entry.mapped())
            timer->registered = false;
}

void Scheduler::setPaused(Owner owner, bool paused) {
    if (const auto entry = _byOwner.find(owner.identity()); entry != _byOwner.end())
        for (Timer* timer : entry->second)
            timer->paused = paused;
}

void Scheduler::tick(float seconds) {
    ++_frame;
    for (const auto& callback : std::exchange(_posted, {}))
        callback();
    // By index, because callbacks add timers. Nothing is erased before the sweep.
    for (std::size_t index = 0; index < _timers.size(); ++index)
        advance(*_timers[index], seconds);
    sweep();
}

Scheduler::Timer* Scheduler::find(Owner owner, std::string_view key) const {
    const auto entry = _byOwner.find(owner.identity());
    if (entry == _byOwner.end())
        return nullptr;
    // A new object may lie at the address of one that is gone.
    const auto match = std::ranges::find_if(
        entry->second, [key](const Timer* timer) { return timer->key == key && !timer->owner.isGone(); });
    return match != entry->second.end() ? *match : nullptr;
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (timer.registered && timer.owner.isGone())
        unregister(timer);
    if (!timer.registered || timer.paused || timer.armedInFrame == _frame)
        return;

    timer.sinceLastRun += seconds;
    timer.untilDue -= seconds;
    if (timer.untilDue > kTolerance)
        return;

    // What this run came late is taken off the next wait, so that a repeating timer does not drift.
    timer.untilDue = std::max(timer.untilDue + timer.interval, 0.0);
    if (timer.repeatsLeft == 0)
        unregister(timer);
    else if (timer.repeatsLeft > 0)
        --timer.repeatsLeft;

    const auto heldOwner = timer.owner.hold();
    timer.callback(static_cast<float>(std::exchange(timer.sinceLastRun, 0)));
}

void Scheduler::unregister(Timer& timer) {
    timer.registered = false;
    const auto entry = _byOwner.find(timer.identity);
    std::erase(entry->second, &timer);
    if (entry->second.empty())
        _byOwner.erase(entry);
}

void Scheduler::sweep() {
    // A callback may hold the last reference to something whose destructor calls back in, so the list is put in
    // order before any callback is destroyed.
    Timers ended;
    for (auto& timer : _timers)
        if (!timer->registered)
            ended.push_back(std::move(timer));
    std::erase(_timers, nullptr);
}

Scheduler& scheduler() {
    static auto& instance = *new Scheduler;
    return instance;
}

} // namespace engine
