// The named timelines of one loaded layout, and their player.
#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
struct Timeline;

class TimelineListener {
public:
    virtual ~TimelineListener() = default;
    virtual void onTimelineCompleted(const std::string& name) = 0;
};

/// Owned by the layout's root. Plays one timeline at a time, while the root is on stage and until its clean-up.
class Timelines : public Object {
public:
    Timelines(Node& root, std::vector<Timeline> timelines);
    ~Timelines() override;

    bool has(const std::string& name) const;
    /// Seconds; 0 for an unknown name.
    float duration(const std::string& name) const;
    /// The timeline that is playing; empty when there is none.
    std::string runningName() const;

    /// Applies the keys at time 0 at once. A running timeline is replaced and reports no end.
    /// An unknown name is logged, changes nothing and gives false.
    bool play(const std::string& name);
    /// Leaves everything where it is, and reports no end.
    void stop();

    /// Not owned: a listener other than the root itself clears this before it dies.
    void setListener(TimelineListener* listener) { _listener = listener; }
    /// Called after the listener whenever a timeline ends.
    void setEndCallback(std::function<void(const std::string& name)> callback) { _endCallback = std::move(callback); }

private:
    const Timeline* find(const std::string& name) const;
    void advance(float seconds);
    void applyKeys();
    void complete();

    Weak<Node> _root;
    std::vector<Timeline> _timelines;
    TimelineListener* _listener = nullptr;
    std::function<void(const std::string&)> _endCallback;

    const Timeline* _running = nullptr;
    double _time = 0;
    /// Counts the starts, so that a pass over the keys notices when one of them has caused another.
    unsigned _plays = 0;
    /// For each track of the running timeline, how many of its keys have been applied.
    std::vector<std::size_t> _keysApplied;
};

/// The timelines of the layout whose root is `node` (every root has them, if only an empty set); null for any other
/// node.
Timelines* timelinesOf(const Node& node);

} // namespace engine
