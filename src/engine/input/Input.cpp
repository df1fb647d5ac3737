/*
 * Passes touches and keys to callbacks that may themselves remove listeners, drop nodes or cancel
 * touches. A new touch or a key event walks a fresh list from `listenersInOrder`; those that claim
 * the finger are kept in `_gestures` and alone hear its later events, until `finish` takes the
 * entry out. The lists hold weak references, so a listener destroyed on the way is skipped.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

Input& input() {
    static auto* const instance = new Input;
    return *instance;
}

void InputListener::remove() {
    if (!_registered)
        return;
    // The registry may hold the last reference, and erasing it would destroy this object while the
    // method still runs.
    const Ref<InputListener> held = this;
    // Chosen before `_node` is cleared, or a node's listener would be sought among the fixed ones.
    auto& registry = _node ? _node->_listeners : input()._fixedListeners;
    _registered = false;
    _node = nullptr;
    std::erase_if(registry, [this](const Ref<InputListener>& entry) { return entry.get() == this; });
}

bool InputListener::isListening() const {
    return _registered && _enabled && (!_node || _node->isOnStage());
}

InputListener* Input::listenToTouches(TouchHandlers handlers, int priority) {
    auto listener = make<InputListener>(std::move(handlers));
    listener->_priority = priority;
    // The first greater priority, so equal ones keep the order of registration: 0 added to -1, 0,
    // 5 goes before 5.
    const auto place = std::ranges::find_if(
        _fixedListeners, [priority](const Ref<InputListener>& other) { return other->_priority > priority; });
    return *_fixedListeners.insert(place, std::move(listener));
}

/// The reverse of the drawing order.
void Input::collect(const Node* node, std::vector<Weak<InputListener>>& listeners) {
    if (!node)
        return;
    const auto& children = node->children();
    auto child = children.rbegin();
    // Relies on children sorted by z order. With -1, 0 and 2, the order is 2, 0, the node itself,
    // -1.
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        collect(*child, listeners);
    listeners.insert(listeners.end(), node->_listeners.begin(), node->_listeners.end());
    for (; child != children.rend(); ++child)
        collect(*child, listeners);
}

std::vector<Weak<InputListener>> Input::listenersInOrder() const {
    // `listenToTouches` keeps the list sorted, so one cut parts the negative priorities from the
    // rest.
    const auto afterScene = std::ranges::find_if(
        _fixedListeners, [](const Ref<InputListener>& listener) { return listener->_priority >= 0; });
    std::vector<Weak<InputListener>> listeners;
    collect(director().overlay(), listeners);
    listeners.insert(listeners.end(), _fixedListeners.begin(), afterScene);
    collect(director().scene(), listeners);
    listeners.insert(listeners.end(), afterScene, _fixedListeners.end());
    return listeners;
}

void Input::touchDown(Vec2 position, int finger) {
    // A finger that comes down again without an end has its old touch cancelled first, so its
    // claimants are not left waiting.
    if (const auto lost = _gestures.find(finger); lost != _gestures.end())
        touchCancel(lost->second.touch.position, finger);

    Gesture gesture{{finger, position, position, position}, {}};
    for (const auto& entry : listenersInOrder()) {
        const auto listener = entry.lock();
        if (!listener || !listener->isListening() || !listener->_touch.began)
            continue;
        // Keeps the node alive should the callback drop it.
        const Ref<Node> owner = listener->_node;
        if (!listener->_touch.began(gesture.touch))
            continue;
        gesture.claimants.push_back(entry);
        if (listener->_touch.swallows)
            break;
    }
    _gestures[finger] = std::move(gesture);
}

void Input::touchMove(Vec2 position, int finger) {
    const auto found = _gestures.find(finger);
    if (found == _gestures.end())
        return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.position, position);
    // A copy, since a callback may cancel the touch and so erase the entry being read.
    notify(Gesture(found->second), &TouchHandlers::moved);
}

void Input::touchUp(Vec2 position, int finger) {
    finish(position, finger, &TouchHandlers::ended);
}

void Input::touchCancel(Vec2 position, int finger) {
    finish(position, finger, &TouchHandlers::cancelled);
}

void Input::cancelTouches() {
    // Begins anew each round, since callbacks may change the map.
    while (!_gestures.empty()) {
        const Touch touch = _gestures.begin()->second.touch;
        touchCancel(touch.position, touch.finger);
    }
}

void Input::finish(Vec2 position, int finger, TouchPhase phase) {
    // Taken out before the callbacks, so that a `cancelTouches` from one of them does not end this
    // finger twice.
    auto entry = _gestures.extract(finger);
    if (!entry)
        return;
    Touch& touch = entry.mapped().touch;
    touch.previous = std::exchange(touch.position, position);
    notify(entry.mapped(), phase);
}

void Input::notify(const Gesture& gesture, TouchPhase phase) {
    for (const auto& entry : gesture.claimants) {
        // A claimant that is disabled or off the stage misses this event but keeps its claim, and
        // hears later ones once it is back.
        const auto listener = entry.lock();
        if (!listener || !listener->isListening() || !(listener->_touch.*phase))
            continue;
        const Ref<Node> owner = listener->_node;
        (listener->_touch.*phase)(gesture.touch);
    }
}

void Input::keyDown(Key key) {
    dispatch(key, &KeyHandlers::pressed);
}

void Input::keyUp(Key key) {
    dispatch(key, &KeyHandlers::released);
}

void Input::dispatch(Key key, KeyPhase phase) {
    KeyEvent event{key};
    // No claims are kept for keys: a release starts from the top again, whoever consumed the
    // press.
    for (const auto& entry : listenersInOrder()) {
        const auto listener = entry.lock();
        if (!listener || !listener->isListening() || !(listener->_keys.*phase))
            continue;
        const Ref<Node> owner = listener->_node;
        (listener->_keys.*phase)(event);
        if (event.consumed)
            return;
    }
}

} // namespace engine
