/*
 * Tests when counted objects die, and how the scheduler and the event hub behave when their
 * callbacks release owners or change listeners. A probe object reports its own destruction through
 * a function, and weak references tell whether it is still there. Time moves only by explicit
 * ticks and events only by explicit sends, so each step can be checked by itself.
 */
#include "engine/core/Events.h"
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

struct Probe : Object {
    explicit Probe(std::function<void(Probe*)> lastWords = nullptr) : onDestroy(std::move(lastWords)) {}
    ~Probe() override {
        if (onDestroy)
            onDestroy(this);
    }

    std::function<void(Probe*)> onDestroy;
    int touched = 0;
};

TEST(Lifetime, TheLastReleaseDestroysAtOnceAndOnlyOnce) {
    const int liveBefore = Object::liveCount();
    int destroyed = 0;
    Weak<Probe> watcher;
    auto first = make<Probe>([&](Probe* self) {
        // Takes and gives back a reference inside the destructor; when the count falls to zero
        // again, that must not start a second destruction.
        const Ref<Probe> heldWhileDying = self;
        EXPECT_FALSE(watcher);
        ++destroyed;
    });
    watcher = first;
    // Held as the base type, so the last release has to reach the probe's destructor through
    // Object.
    Ref<Object> second = first;

    first.reset();
    EXPECT_TRUE(watcher);
    second.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::liveCount(), liveBefore);
}

TEST(Lifetime, AnOwnerOutlivesTheCallbackThatReleasesIt) {
    using Register = std::function<void(Probe*, std::function<void()>)>;
    const Register ways[] = {
        [](Probe* owner, auto body) { scheduler().every(owner, "key", 0, body); },
        [](Probe* owner, auto body) { events().listen(owner, "event", [body](const Payload&) { body(); }); },
        [](Probe* owner, auto body) { scheduler().post(whileAlive(owner, body)); },
    };
    for (const Register& registerCallback : ways) {
        auto owner = make<Probe>();
        const Weak<Probe> watcher = owner;
        int runs = 0;
        // The probe is captured as a plain pointer, so the callback does not keep its owner alive.
        // After the reset, touching it is valid only because whoever runs the callback holds the
        // owner until it returns.
        registerCallback(owner, [&, probe = owner.get()] {
            owner.reset();
            runs = ++probe->touched;
        });
        // One round reaches all three ways, as it both ticks and sends. The second shows that the
        // registration went with its owner: runs stays at 1.
        for (int round = 0; round < 2; ++round) {
            scheduler().tick(kFrameSeconds);
            events().send("event");
        }
        EXPECT_EQ(runs, 1);
        EXPECT_FALSE(watcher);
    }
}

TEST(Lifetime, ADestructorMayUseTheSchedulerThatDropsIt) {
    bool ranLater = false;
    auto held = make<Probe>([&](Probe*) { scheduler().once(&ranLater, "later", 0, [&] { ranLater = true; }); });
    // The callback now holds the last reference, so the probe dies when the scheduler drops the
    // entry. Its destructor then adds a new entry to that same scheduler, which the second tick
    // runs.
    scheduler().once(&held, "holder", 0, [last = std::move(held)] {});
    scheduler().tick(kFrameSeconds);
    scheduler().tick(kFrameSeconds);
    EXPECT_TRUE(ranLater);
}

TEST(Events, ListenersChangedDuringAnEventDoNotHearIt) {
    std::string heard;
    // Only the addresses matter, as two different owners of listeners.
    const int first = 0, second = 0;
    events().listen(&first, "event", [&](const Payload&) {
        heard += 'a';
        events().removeAll(&first);
        events().remove(&second, "event");
        events().listen(&second, "event", [&](const Payload& payload) { heard += payload.text(); });
    });
    events().listen(&second, "event", [&](const Payload&) { heard += 'b'; });

    events().send("event", Payload::ofText("1"));
    // By now only the replacement listens. Its text() adds nothing for this payload, so the result
    // is the a of the first event and the 2 of the last.
    events().send("event", Payload::ofJson("not a text payload"));
    events().send("event", Payload::ofText("2"));
    EXPECT_EQ(heard, "a2");
}

} // namespace
