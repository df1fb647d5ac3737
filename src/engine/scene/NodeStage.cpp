// What a node does over time: entering and leaving the stage, actions, timers and updates.
#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::setOnStage(Node& node, bool onStage) {
    if (onStage)
        node.enterStage();
    else
        node.leaveStage();
}

// The hooks may add, move and remove nodes, so both walks go over a copy and look again before each step.

void Node::enterStage() {
    if (_onStage)
        return;
    // Keeps the node alive if a hook drops the last other reference to it.
    const Ref<Node> held = this;
    // Set before `setPaused`, which reads it: with the flag still false the timers would stay held
    // and no steps would be requested.
    _onStage = true;
    setPaused(false);
    for (const auto& child : std::vector(children())) {
        // An earlier child's hook may have taken this node off the stage or moved this child
        // elsewhere.
        if (_onStage && child->_parent == this)
            child->enterStage();
    }
    // Runs after the children have entered, and not at all if one of their hooks took this node
    // off again.
    if (_onStage)
        onEnterStage();
}

void Node::leaveStage() {
    if (!_onStage)
        return;
    const Ref<Node> held = this;
    _onStage = false;
    // With `_onStage` now false this pauses the timers but keeps them, so they go on after the
    // next `enterStage`. Dropping timers and actions is left to `cleanUp`.
    holdTimers();
    for (const auto& child : std::vector(children())) {
        if (!_onStage && child->_parent == this)
            child->leaveStage();
    }
    if (!_onStage)
        onLeaveStage();
}

void Node::cleanUp() {
    stopActions();
    cancelTimers();
    for (const auto& child : std::vector(_children))
        child->cleanUp();
}

void Node::setPaused(bool paused) {
    _paused = paused;
    // Both calls read the new `_paused`: timers follow it at once, and a resumed node with work to
    // do asks for steps again.
    holdTimers();
    requestSteps();
}

void Node::run(Action* action) {
    if (!action)
        return;
    if (!_actions)
        _actions = std::make_unique<ActionList>();
    _actions->add(action);
    requestSteps();
}

void Node::run(Action* action, int tag) {
    if (action)
        action->setTag(tag);
    run(action);
}

void Node::stopAction(Action* action) {
    if (_actions)
        _actions->remove(action);
}

void Node::stopActionTagged(int tag) {
    if (_actions)
        _actions->removeTagged(tag);
}

void Node::stopActions() {
    if (_actions)
        _actions->clear();
}

Action* Node::actionTagged(int tag) const {
    return _actions ? _actions->findTagged(tag) : nullptr;
}

int Node::actionCount() const {
    return _actions ? static_cast<int>(_actions->size()) : 0;
}

void Node::schedule(std::string_view key, Timing timing, TimerCallback callback) {
    scheduler().schedule(this, key, timing, std::move(callback));
    // A timer added while the node is paused or off stage must wait like the others.
    holdTimers();
}

void Node::once(std::string_view key, float delay, TimerCallback callback) {
    scheduler().once(this, key, delay, std::move(callback));
    holdTimers();
}

void Node::every(std::string_view key, float interval, TimerCallback callback) {
    scheduler().every(this, key, interval, std::move(callback));
    holdTimers();
}

void Node::cancelTimer(std::string_view key) {
    scheduler().cancel(this, key);
}

void Node::cancelTimers() {
    scheduler().cancelAll(this);
}

bool Node::hasTimer(std::string_view key) const {
    return scheduler().isScheduled(this, key);
}

void Node::holdTimers() {
    // Timers run only while the node is on stage and not paused.
    scheduler().setPaused(this, _paused || !_onStage);
}

void Node::setUpdating(bool updating) {
    _updating = updating;
    requestSteps();
}

bool Node::needsSteps() const {
    return _onStage && !_paused && (_updating || actionCount() > 0);
}

void Node::requestSteps() {
    // The flag keeps the node from being listed twice while a request is pending.
    if (_stepsRequested || !needsSteps())
        return;
    _stepsRequested = true;
    director()._steppedNodes.emplace_back(this);
}

void Node::step(float seconds) {
    // `_actions` is checked as well because an updating node needs steps even if it never ran an
    // action.
    if (needsSteps() && _actions)
        _actions->step(*this, seconds);
    // Asked again because an action may have paused the node, taken it off the stage or stopped
    // its updates.
    if (needsSteps() && _updating)
        update(seconds);
}

} // namespace engine
