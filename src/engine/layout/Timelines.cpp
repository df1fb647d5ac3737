/*
 * Plays the timelines of one layout, driven by a timer on its root. Starting one first brings the
 * tree into its starting state and applies the keys at time 0; each timer call then moves the time
 * on, applies what is due and, at the end, reports it and starts the follower. Keys and callbacks
 * may run code that starts or stops a timeline, so a counter is compared after them before the
 * running state is used again.
 */
#include "engine/layout/Timelines.h"

#include "engine/action/TimeSlack.h"
#include "engine/core/Log.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kTimerKey = "layoutTimeline";

using Kind = TimelineTrack::Kind;

void applyRest(const Timeline& timeline) {
    for (const TimelineTrack& track : timeline.tracks)
        if (track.kind != Kind::Event)
            track.apply(track.rest);
}

// Needs at least one key, since `size() - 1` would wrap round for none. Events are skipped:
// jumping to an end state must not set off a sound.
void applyLastKey(const TimelineTrack& track) {
    if (track.kind != Kind::Event)
        track.apply(track.keys.valueOf(track.keys.size() - 1));
}

/// A track that is through leaves its property to the game's code.
bool isThrough(const TimelineTrack& track, std::size_t keysApplied) {
    return keysApplied == track.keys.size() && !track.keys.repeats();
}

} // namespace

Timelines::Timelines(Node& root, std::vector<Timeline> timelines) : _root(&root), _timelines(std::move(timelines)) {}

Timelines::~Timelines() = default;

const Timeline* Timelines::find(const std::string& name) const {
    const auto found = std::ranges::find(_timelines, name, &Timeline::name);
    return found == _timelines.end() ? nullptr : &*found;
}

bool Timelines::has(const std::string& name) const {
    return find(name) != nullptr;
}

float Timelines::duration(const std::string& name) const {
    const Timeline* timeline = find(name);
    return timeline ? timeline->duration : 0;
}

std::string Timelines::runningName() const {
    // The root's clean-up ends a timeline by cancelling its timer.
    return _running && _root && _root->hasTimer(kTimerKey) ? _running->name : std::string();
}

bool Timelines::play(const std::string& name) {
    const Timeline* timeline = find(name);
    const Ref<Node> root = _root.lock();
    if (!timeline || !root) {
        logError("the layout has no timeline '%s'", name.c_str());
        return false;
    }

    // The order matters, as later steps overwrite earlier ones: unfinished tracks jump to their
    // last key, then come the rest values, then the end state of `from`, then the new keys.
    if (_running)
        for (std::size_t i = 0; i < _keysApplied.size(); ++i)
            if (!isThrough(_running->tracks[i], _keysApplied[i]))
                applyLastKey(_running->tracks[i]);
    if (timeline->resets)
        std::ranges::for_each(_timelines, applyRest);
    if (const Timeline* base = find(timeline->from))
        std::ranges::for_each(base->tracks, applyLastKey);

    _running = timeline;
    _time = 0;
    ++_plays;
    _keysApplied.assign(timeline->tracks.size(), 0);
    root->every(kTimerKey, 0, [self = Weak<Timelines>(this)](float seconds) {
        if (const auto held = self.lock())
            held->advance(seconds);
    });
    applyKeys();
    return true;
}

void Timelines::stop() {
    _running = nullptr;
    // Stopping counts too, so a stop from within a key ends the pass, and one from within a
    // callback keeps the follower from starting.
    ++_plays;
    if (_root)
        _root->cancelTimer(kTimerKey);
}

void Timelines::advance(float seconds) {
    const Ref<Node> root = _root.lock();
    _time += seconds;
    // Summed frame times can fall just short of the duration. Setting the time to the exact
    // duration lets keys at the very end be reached.
    const bool over = _time >= _running->duration - kTimeSlack;
    if (over)
        _time = _running->duration;

    const unsigned plays = _plays;
    applyKeys();
    if (over && plays == _plays)
        complete();
}

void Timelines::applyKeys() {
    const unsigned plays = _plays;
    const auto time = static_cast<float>(_time);
    for (std::size_t i = 0; plays == _plays && i < _keysApplied.size(); ++i) {
        const TimelineTrack& track = _running->tracks[i];
        if (isThrough(track, _keysApplied[i]))
            continue;
        const std::size_t reached = track.keys.countReached(time);
        // The new count is stored before applying, because a key may start another timeline, which
        // refills this list.
        const std::size_t applied = std::exchange(_keysApplied[i], reached);
        // A long frame may pass several keys. With 1 applied and 3 reached, keys 1 and 2 are both
        // applied, in order, so no event is lost.
        if (track.kind == Kind::Blended)
            track.apply(track.keys.valueAt(time));
        else
            for (std::size_t key = applied; key < reached; ++key)
                track.apply(track.keys.valueOf(key));
    }
}

void Timelines::complete() {
    // Stopping first means that a timeline started by a callback is not cancelled here. The
    // reference outlives the stop, as it points into the stored list.
    const Timeline& ended = *_running;
    const bool wasOnStage = _root->isOnStage();
    stop();

    const unsigned plays = _plays;
    if (_listener)
        _listener->onTimelineCompleted(ended.name);
    // Called through a copy, since the callback may replace itself.
    if (const auto callback = _endCallback)
        callback(ended.name);

    const bool removedMeanwhile = wasOnStage && !_root->isOnStage();
    if (!ended.next.empty() && plays == _plays && !removedMeanwhile)
        play(ended.next);
}

Timelines* timelinesOf(const Node& node) {
    return dynamic_cast<Timelines*>(node.attachment());
}

} // namespace engine
