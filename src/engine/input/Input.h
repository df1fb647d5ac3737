#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

class Node;

/// Any of the callbacks may be empty. Without `began`, no touch is claimed.
struct TouchHandlers {
    /// Returns whether it claims the touch; only a claimant hears the rest of it.
    std::function<bool(const Touch&)> began{};
    std::function<void(const Touch&)> moved{};
    std::function<void(const Touch&)> ended{};
    std::function<void(const Touch&)> cancelled{};
    /// Keeps a claimed touch from the listeners below.
    bool swallows = false;
};

enum class Key { Back, Menu };

struct KeyEvent {
    Key key = Key::Back;
    /// A handler sets this to keep the event from the listeners below.
    bool consumed = false;
};

struct KeyHandlers {
    std::function<void(KeyEvent&)> pressed{};
    std::function<void(KeyEvent&)> released{};
};

/// A registration for touches or keys, held by its node or, with a fixed priority, by `input()`.
class InputListener : public Object {
public:
    explicit InputListener(TouchHandlers handlers) : _touch(std::move(handlers)) {}
    explicit InputListener(KeyHandlers handlers) : _keys(std::move(handlers)) {}

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void setSwallows(bool swallows) { _touch.swallows = swallows; }
    /// Ends the registration, also from inside a callback. The listener is destroyed unless the caller holds it.
    void remove();

private:
    friend class Input;
    friend class Node;

    bool isListening() const;

    TouchHandlers _touch;
    KeyHandlers _keys;
    Node* _node = nullptr;
    int _priority = 0;
    bool _enabled = true;
    bool _registered = true;
};

/// Hands touches and keys to the listeners: those of the overlay, those with a negative fixed priority, those of
/// the scene from the top-most node down (invisible nodes too), then those with other fixed priorities.
/// Nodes register through `Node::listenToTouches` and `Node::listenToKeys`.
class Input {
public:
    /// A listener without a node; lower priorities hear first. It stays until it is removed.
    InputListener* listenToTouches(TouchHandlers handlers, int priority);

    /// Positions are in design points. Events of a finger that is not down are ignored.
    void touchDown(Vec2 position, int finger = 0);
    void touchMove(Vec2 position, int finger = 0);
    void touchUp(Vec2 position, int finger = 0);
    void touchCancel(Vec2 position, int finger = 0);
    /// Cancels every finger that is down, where it is.
    void cancelTouches();

    void keyDown(Key key);
    void keyUp(Key key);

private:
    friend class InputListener;

    using TouchPhase = std::function<void(const Touch&)> TouchHandlers::*;
    using KeyPhase = std::function<void(KeyEvent&)> KeyHandlers::*;

    struct Gesture {
        Touch touch;
        std::vector<Weak<InputListener>> claimants;
    };

    static void collect(const Node* node, std::vector<Weak<InputListener>>& listeners);
    static void notify(const Gesture& gesture, TouchPhase phase);
    std::vector<Weak<InputListener>> listenersInOrder() const;
    void finish(Vec2 position, int finger, TouchPhase phase);
    void dispatch(Key key, KeyPhase phase);

    std::vector<Ref<InputListener>> _fixedListeners;
    std::map<int, Gesture> _gestures;
};

Input& input();

} // namespace engine
