// Changes that play out on a node over time. Actions.h has the functions that make them.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace engine {

class Node;

/// One change over time. It keeps its own progress, so it plays on one node at a time.
class Action : public Object {
public:
    static constexpr int kNoTag = -1;

    /// Seconds from start to end: 0 for an instant, infinity for an endless action.
    double duration() const { return _duration; }

    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Notes the values to start from. Called before the first `seek` of every run.
    virtual void begin(Node& /*node*/) {}
    /// Brings the node to its state at `time` seconds. An easing may push `time` beyond either end.
    virtual void seek(Node& node, double time) = 0;

    /// Whether `time` is at the end, allowing for the rounding in a sum of frame steps.
    bool isOverAt(double time) const;

protected:
    explicit Action(double duration) : _duration(duration > 0 ? duration : 0) {}

private:
    double _duration;
    int _tag = kNoTag;
};

using ActionRef = Ref<Action>;

/// The actions running on one node. Any of its operations may be called from inside a running action.
class ActionList {
public:
    /// The action begins with the next `step`. Adding one that is already running restarts it.
    void add(ActionRef action);
    void remove(const Action* action);
    void removeTagged(int tag);
    void clear();

    Action* findTagged(int tag) const;
    bool empty() const { return _runs.empty(); }
    std::size_t size() const { return _runs.size(); }

    /// Advances the actions in the order of adding and drops those that end. Keeps `node` alive meanwhile.
    void step(Node& node, float seconds);

private:
    struct Run {
        ActionRef action;
        unsigned long serial = 0;
        double time = 0;
        bool begun = false;
    };

    std::vector<Run> _runs;
    unsigned long _nextSerial = 0;
};

} // namespace engine
