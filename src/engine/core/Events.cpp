/*
 * Keeps the listeners in one list and delivers each event from a copy of the matching pointers, so
 * a callback may add or remove listeners, or send again, during delivery. Each removal goes
 * through `removeWhere`, which marks the listener; `send` needs that mark because its copy still
 * holds listeners that have left the list.
 */
#include "engine/core/Events.h"

namespace engine {

struct Events::Listener {
    const void* identity;
    WatchedOwner owner;
    std::string name;
    Callback callback;
    bool removed = false;
};

void Events::listen(Owner owner, std::string_view name, Callback callback) {
    // Adding a listener also clears out those whose owners are gone; until then `send` passes over
    // them.
    removeWhere([](const Listener& listener) { return listener.owner.isGone(); });
    _listeners.push_back(std::make_shared<Listener>(
        Listener{owner.identity(), WatchedOwner(owner), std::string(name), std::move(callback)}));
}

void Events::remove(Owner owner, std::string_view name) {
    removeWhere(
        [&](const Listener& listener) { return listener.identity == owner.identity() && listener.name == name; });
}

void Events::removeAll(Owner owner) {
    removeWhere([&](const Listener& listener) { return listener.identity == owner.identity(); });
}

void Events::removeNamed(std::string_view name) {
    removeWhere([&](const Listener& listener) { return listener.name == name; });
}

void Events::send(std::string_view name, const Payload& payload) {
    std::vector<std::shared_ptr<Listener>> audience;
    for (const auto& listener : _listeners)
        if (listener->name == name)
            audience.push_back(listener);

    for (const auto& listener : audience) {
        if (listener->removed || listener->owner.isGone())
            continue;
        // Kept in a variable so that what `hold` returns lasts until the callback has finished.
        const auto heldOwner = listener->owner.hold();
        listener->callback(payload);
    }
}

void Events::removeWhere(const std::function<bool(const Listener&)>& matches) {
    // Destroyed only once the list is in order: what a callback holds may remove listeners as it goes.
    std::vector<std::shared_ptr<Listener>> removed;
    for (auto& listener : _listeners) {
        if (matches(*listener)) {
            listener->removed = true;
            removed.push_back(std::move(listener));
        }
    }
    // Moving from a pointer left it null. Erasing keeps the order of the rest, on which the order
    // of delivery rests.
    std::erase(_listeners, nullptr);
}

Events& events() {
    // Never deleted, so destructors that run while the program exits can still use it.
    static auto& instance = *new Events;
    return instance;
}

} // namespace engine
