// Actions made of other actions.
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::act {
namespace {

// The duration helpers and the classes below dereference each entry unchecked, so nulls must go
// first.
std::vector<ActionRef> withoutNulls(std::vector<ActionRef> actions) {
    std::erase_if(actions, [](const ActionRef& action) { return !action; });
    return actions;
}

double totalDuration(const std::vector<ActionRef>& actions) {
    double total = 0;
    for (const ActionRef& action : actions)
        total += action->duration();
    return total;
}

double longestDuration(const std::vector<ActionRef>& actions) {
    double longest = 0;
    for (const ActionRef& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

/// Plays `count` turns, going round the list of actions.
class Series final : public Action {
public:
    static constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

    // `count` is in turns, not actions: sequence() passes the length of its list, repeat() a list
    // of one and the number of times. The list may be empty only when `count` is 0, since seek()
    // takes a remainder by its size.
    Series(double duration, std::vector<ActionRef> actions, std::size_t count)
        : Action(duration), _actions(std::move(actions)), _count(count) {}

    void begin(Node&) override {
        _turn = 0;
        _turnStart = 0;
        _turnBegun = false;
    }

    // One call may pass through several turns. With durations 0.2 and 0.3 and a time of 0.25, the
    // first action is sought to 0.2, then the second begins and is sought to 0.05.
    void seek(Node& node, double time) override {
        // Once the whole is over, each remaining turn is begun and driven to its end, even if
        // rounding in `_turnStart` leaves its local time short.
        const bool ending = isOverAt(time);
        while (_turn < _count) {
            Action& action = *_actions[_turn % _actions.size()];
            // Begun only when its turn comes, so that it starts from what the earlier actions left
            // on the node.
            if (!std::exchange(_turnBegun, true))
                action.begin(node);

            // An easing around the series can hand on a time that runs backwards or below 0. Turns
            // already passed are not reopened; the current one is held at its start.
            const double local = std::max(time - _turnStart, 0.0);
            if (!ending && !action.isOverAt(local)) {
                action.seek(node, local);
                return;
            }
            ++_turn;
            _turnStart += action.duration();
            _turnBegun = false;
            action.seek(node, action.duration());

            // An endless round that takes no time would never let the frame end.
            if (_count == kEndless && action.isOverAt(0))
                return;
        }
    }

private:
    std::vector<ActionRef> _actions;
    std::size_t _count;
    std::size_t _turn = 0;
    double _turnStart = 0;
    bool _turnBegun = false;
};

class Together final : public Action {
public:
    // The base is initialized before the members, so the durations are read before the list is
    // moved away.
    explicit Together(std::vector<ActionRef> actions)
        : Action(longestDuration(actions)), _actions(std::move(actions)) {}

    void begin(Node& node) override {
        _over.assign(_actions.size(), false);
        for (const ActionRef& action : _actions)
            action->begin(node);
    }

    void seek(Node& node, double time) override {
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            // An action that has ended is not sought again, so an instant one acts once. With
            // durations 0.2 and 0.5, a time of 0.3 seeks the first to 0.2, and later calls skip
            // it.
            if (_over[i])
                continue;
            Action& action = *_actions[i];
            const bool over = action.isOverAt(time);
            _over[i] = over;
            action.seek(node, over ? action.duration() : time);
        }
    }

private:
    std::vector<ActionRef> _actions;
    std::vector<bool> _over;
};

class Eased final : public Action {
public:
    Eased(ActionRef action, Easing easing) : Action(action->duration()), _action(std::move(action)), _easing(easing) {}

    void begin(Node& node) override { _action->begin(node); }

    void seek(Node& node, double time) override {
        // A duration of 0 would divide by zero, and an infinite one would multiply infinity by 0,
        // so both pass the time on unbent. Otherwise, for 2 s squared, time 1 is progress 0.5,
        // eased to 0.25, and the inner action is sought to 0.5.
        const bool bendable = duration() > 0 && std::isfinite(duration());
        _action->seek(node, bendable ? duration() * _easing(static_cast<float>(time / duration())) : time);
    }

private:
    ActionRef _action;
    Easing _easing;
};

} // namespace

ActionRef sequence(std::vector<ActionRef> actions) {
    actions = withoutNulls(std::move(actions));
    const double duration = totalDuration(actions);
    const std::size_t count = actions.size();
    return make<Series>(duration, std::move(actions), count);
}

ActionRef together(std::vector<ActionRef> actions) {
    return make<Together>(withoutNulls(std::move(actions)));
}

ActionRef repeat(ActionRef action, int times) {
    if (!action || times <= 0)
        return delay(0);
    // The same action object is begun anew for each turn, so its begin() must reset whatever state
    // it keeps.
    return make<Series>(action->duration() * times, std::vector{action}, static_cast<std::size_t>(times));
}

ActionRef forever(ActionRef action) {
    if (!action)
        return nullptr;
    return make<Series>(std::numeric_limits<double>::infinity(), std::vector{action}, Series::kEndless);
}

ActionRef ease(ActionRef action, Easing easing) {
    if (!action)
        return nullptr;
    return make<Eased>(std::move(action), easing);
}

ActionRef easeIn(ActionRef action, float rate) {
    return ease(std::move(action), {Easing::Curve::Power, Easing::Side::In, rate});
}

// Not the mirrored `Side::Out`: with rate 2, progress 0.25 becomes 0.5 here, where the mirrored
// curve would give 0.4375.
ActionRef easeOut(ActionRef action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}

ActionRef easeInOut(ActionRef action, float rate) {
    return ease(std::move(action), {Easing::Curve::Power, Easing::Side::InOut, rate});
}

ActionRef easeBackOut(ActionRef action) {
    return ease(std::move(action), {Easing::Curve::Back, Easing::Side::Out});
}

ActionRef tagged(int tag, ActionRef action) {
    if (action)
        action->setTag(tag);
    return action;
}

} // namespace engine::act
