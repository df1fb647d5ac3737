#include "engine/action/Action.h"

#include "engine/action/TimeSlack.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

bool Action::isOverAt(double time) const {
    return time >= _duration - kTimeSlack;
}

void ActionList::add(ActionRef action) {
    if (!action)
        return;
    remove(action.get());
    _runs.push_back({std::move(action), _nextSerial++});
}

void ActionList::remove(const Action* action) {
    const auto run = std::ranges::find(_runs, action, [](const Run& each) { return each.action.get(); });
    if (run == _runs.end())
        return;
    // Released only after the erasure: what the action has captured may come back to this list as it dies.
    const ActionRef removed = std::move(run->action);
    _runs.erase(run);
}

void ActionList::removeTagged(int tag) {
    while (const Action* action = findTagged(tag))
        remove(action);
}

void ActionList::clear() {
    std::vector<Run> removed;
    removed.swap(_runs);
}

Action* ActionList::findTagged(int tag) const {
    const auto run = std::ranges::find(_runs, tag, [](const Run& each) { return each.action->tag(); });
    return run == _runs.end() ? nullptr : run->action.get();
}

void ActionList::step(Node& node, float seconds) {
    const Ref<Node> keepAlive(&node);
    const auto firstFrom = [this](unsigned long serial) {
        return std::ranges::lower_bound(_runs, serial, {}, &Run::serial);
    };

    // Walks by serial number, since any action may add and remove others. Those added wait for the next step.
    const unsigned long limit = _nextSerial;
    for (auto run = _runs.begin(); run != _runs.end() && run->serial < limit;) {
        run->time += seconds;
        const Run current = *run;
        run->begun = true;

        const bool over = current.action->isOverAt(current.time);
        if (!current.begun)
            current.action->begin(node);
        current.action->seek(node, over ? current.action->duration() : current.time);

        if (const auto same = firstFrom(current.serial); over && same != _runs.end() && same->serial == current.serial)
            _runs.erase(same);
        run = firstFrom(current.serial + 1);
    }
}

} // namespace engine
