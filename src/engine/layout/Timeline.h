// One timeline of a loaded layout, bound to its nodes.
#pragma once

#include "engine/layout/Keyframes.h"

namespace engine {

struct TimelineTrack {
    enum class Kind {
        /// A number, blended between the keys.
        Blended,
        /// A state that changes at each key.
        Stepped,
        /// Something that happens at each key, and only when its time comes.
        Event,
    };

    Kind kind;
    Keyframes keys;
    std::function<void(const KeyValue&)> apply;
    /// The value in the tree.
    KeyValue rest{};
};

struct Timeline {
    std::string name;
    float duration = 0;
    bool autoplays = false;
    bool resets = false;
    /// The timelines whose end state this one starts from, and that follows it; empty for none.
    std::string from;
    std::string next;
    std::vector<TimelineTrack> tracks;
};

} // namespace engine
