/*
 * Turns the "timeline" lines of a loaded layout into timelines, stored under the layout's root in
 * a map shared by all roots. For each key line a list of keys is made once, and then one track for
 * each node that the line names: the property word chooses how values are read and which function
 * later applies them. Rest values and relative keys are worked out from the nodes as they stand
 * now, so the tree must be built first. Names of other timelines are gathered on the way and
 * checked at the end, so a timeline may refer to a later one.
 */
#include "engine/layout/LayoutFile.h"

#include "engine/audio/Audio.h"
#include "engine/core/Options.h"
#include "engine/layout/Timelines.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace engine {
namespace {

using format::Line;
using format::Value;
using Kind = TimelineTrack::Kind;
using Target = LayoutFile::NamedNode;

// The limit holds for one root. It is checked before adding, so the 256th timeline still fits and
// the next one fails.
constexpr std::size_t kMostTimelines = 256;

/// A property of every node.
struct Property {
    // Called once, while the layout is read, to fetch the rest value; `set` runs each time the
    // track is applied. Both use the same units, so a rest value can be handed straight back to
    // `set`.
    KeyValue (*get)(const Node&);
    void (*set)(Node&, const KeyValue&);
    Kind kind = Kind::Blended;
};

constexpr Property kPosition{[](const Node& node) { return toKeyValue(node.position()); },
                             [](Node& node, const KeyValue& value) { node.setPosition(value[0], value[1]); }};
constexpr Property kX{[](const Node& node) { return KeyValue{node.x()}; },
                      [](Node& node, const KeyValue& value) { node.setX(value[0]); }};
constexpr Property kY{[](const Node& node) { return KeyValue{node.y()}; },
                      [](Node& node, const KeyValue& value) { node.setY(value[0]); }};
constexpr Property kScale{[](const Node& node) {
                              return KeyValue{node.scaleX(), node.scaleY()};
                          },
                          [](Node& node, const KeyValue& value) { node.setScale(value[0], value[1]); }};
constexpr Property kRotation{[](const Node& node) { return KeyValue{node.rotation()}; },
                             [](Node& node, const KeyValue& value) { node.setRotation(value[0]); }};
constexpr Property kOpacity{[](const Node& node) { return KeyValue{static_cast<float>(node.opacity())}; },
                            [](Node& node, const KeyValue& value) { node.setOpacity(toByte(value[0])); }};
constexpr Property kColor{[](const Node& node) { return toKeyValue(node.color()); },
                          [](Node& node, const KeyValue& value) { node.setColor(toColor(value)); }};
constexpr Property kSize{[](const Node& node) { return toKeyValue(node.size().toVec2()); },
                         [](Node& node, const KeyValue& value) {
                             // A length below 0 is held at 0, each axis by itself: (-4, 30)
                             // becomes (0, 30).
                             node.setSize({std::max(value[0], 0.f), std::max(value[1], 0.f)});
                         }};
// Stepped, because a flag has no middle: blended from 0 to 1, any value just above 0 would already
// count as visible.
constexpr Property kVisible{[](const Node& node) { return KeyValue{node.isVisible() ? 1.f : 0.f}; },
                            [](Node& node, const KeyValue& value) { node.setVisible(value[0] != 0); }, Kind::Stepped};

/// A word by which timelines key a property, and how its values read.
struct Channel {
    std::string_view name;
    Property property;
    // Gives the value in the form that the property's `set` takes. The target is there for words
    // that are relative to the node or its surroundings.
    KeyValue (*read)(const Value&, const Target&);
};

KeyValue readLengths(const Value& value, const Target& target) {
    return toKeyValue(value.lengths(target.around));
}

// Several words may share a property. "offset", "zoom" and "turn" are relative to the node, but
// are made absolute here, at reading: with the node at x = 100, an offset of 20 is stored as 120,
// and stays 120 if the game moves the node later.
constexpr Channel kChannels[] = {
    {"at", kPosition, readLengths},
    {"x", kX,
     [](const Value& value, const Target& on) {
         return KeyValue{value.length(on.around.parent.width, on.around.screen)};
     }},
    {"y", kY,
     [](const Value& value, const Target& on) {
         return KeyValue{value.length(on.around.parent.height, on.around.screen)};
     }},
    {"offset", kPosition,
     [](const Value& value, const Target& on) { return toKeyValue(on.node->position() + value.lengths(on.around)); }},
    {"scale", kScale, [](const Value& value, const Target&) { return toKeyValue(value.factors()); }},
    {"zoom", kScale,
     [](const Value& value, const Target& on) {
         // Multiplies each axis by its own scale: a node scaled (2, 1) with a factor of 1.5 gets
         // the key (3, 1.5). An axis whose scale is 0 stays at 0.
         return KeyValue{on.node->scaleX() * value.factors().x, on.node->scaleY() * value.factors().y};
     }},
    {"rotate", kRotation, [](const Value& value, const Target&) { return KeyValue{value.number()}; }},
    {"turn", kRotation,
     [](const Value& value, const Target& on) { return KeyValue{on.node->rotation() + value.number()}; }},
    {"opacity", kOpacity, [](const Value& value, const Target&) { return KeyValue{value.opacity()}; }},
    {"color", kColor, [](const Value& value, const Target&) { return toKeyValue(value.color()); }},
    {"size", kSize, readLengths},
    {"visible", kVisible, [](const Value& value, const Target&) { return KeyValue{value.flag() ? 1.f : 0.f}; }},
};

bool contains(const std::vector<Timeline>& timelines, const std::string& name) {
    return std::ranges::find(timelines, name, &Timeline::name) != timelines.end();
}

// The options are looked up when the key's time comes, not at loading, so a change to them also
// affects timelines that are already loaded.
void playSound(const std::string& file) {
    if (options().timelineSounds)
        audio().play(options().timelineSoundPrefix + file);
}

/// Makes the track of one line for one of its nodes.
class TrackReader {
public:
    // `nth` is the node's place in the line's comma list, from 0. The reader keeps references
    // only, so it is made for one track and dropped at once.
    TrackReader(const LayoutFile& file, const KeyList& keys, std::size_t nth, std::size_t& keysLeft)
        : _file(file), _keys(keys), _nth(nth), _keysLeft(keysLeft) {}

    // There is no node to guard here. The empty rest value is a mere placeholder, since the player
    // passes over event tracks when it restores rest values.
    TimelineTrack sound() { return listed<std::string>(Kind::Event, {}, &Value::fileName, playSound); }

    // The words for every node are tried first, then those for one type of node. A skeleton
    // therefore takes "play" as an animation, even if it is also the root of an included layout.
    // Nothing is returned after the last line, so this relies on `fail` not coming back.
    TimelineTrack track(const Target& target, const Value& property, const TimelinesByRoot& timelines) {
        if (const auto* channel = std::ranges::find(kChannels, property.text, &Channel::name);
            channel != std::end(kChannels))
            return plain(target, *channel);
        if (auto* sprite = dynamic_cast<Sprite*>(target.node); sprite && property.text == "image")
            return image(*sprite);
        if (auto* system = dynamic_cast<ParticleSystem*>(target.node); system && property.text == "emit")
            return emission(*system);
        if (auto* skeleton = dynamic_cast<Skeleton*>(target.node); skeleton && property.text == "play")
            return animation(*skeleton);
        // The file's own root has an entry in the map too, so it must be ruled out by name;
        // otherwise a key could make the player replace the very timeline it is running. An
        // included layout must have been read earlier to be found here.
        if (property.text == "play" && target.node != _file.root && timelines.contains(target.node))
            return nestedTimeline(*target.node, timelines.at(target.node));
        property.fail("not a property that this node can key");
    }

private:
    /// Wraps `set(node, value)`, since the game may destroy a node while its timeline runs.
    template <class T, class Set>
    static auto onNode(T& node, Set set) {
        // The lock holds the node until `set` is done; if the node is gone, the key does nothing.
        // The value is generic because tracks hand over numbers, flags, names or frames.
        return [weak = Weak<T>(&node), set](const auto& value) {
            if (const Ref<T> held = weak.lock())
                set(*held, value);
        };
    }

    /// For values that are not numbers: each key holds a place in a list, whose first entry is the rest value.
    template <class T, class Read, class Apply>
    TimelineTrack listed(Kind kind, T rest, Read read, Apply apply) {
        // With the keys A and B the list becomes {rest, A, B} and the keys hold 1 and 2. The
        // track's own rest value is left at its default, place 0, which leads back to the first
        // entry.
        std::vector<T> values{std::move(rest)};
        // Each value read grows the list, so the keys must be complete before the list moves into
        // the apply function.
        Keyframes keys = _keys.build(_nth, _keysLeft, [&](const Value& value) {
            values.push_back(std::invoke(read, value));
            return KeyValue{static_cast<float>(values.size() - 1)};
        });
        return {kind, std::move(keys), [values = std::move(values), apply](const KeyValue& place) {
                    // The place must be exactly one that a key holds, so these tracks may be
                    // stepped or events but not blended: halfway between places 1 and 3 lies 2, an
                    // unrelated entry.
                    apply(values[static_cast<std::size_t>(place[0])]);
                }};
    }

    TimelineTrack plain(const Target& target, const Channel& channel) {
        const auto read = [&](const Value& value) { return channel.read(value, target); };
        // The current value of the node becomes the rest value. `read` refers to local variables,
        // which is fine as it is needed only while the keys are built.
        return {channel.property.kind, _keys.build(_nth, _keysLeft, read), onNode(*target.node, channel.property.set),
                channel.property.get(*target.node)};
    }

    TimelineTrack image(Sprite& sprite) {
        // The list holds strong references, so the frames, the resting one included, live as long
        // as the track even when no sprite shows them.
        return listed<Ref<SpriteFrame>>(
            Kind::Stepped, sprite.frame(), [this](const Value& image) { return _file.frame(image); },
            onNode(sprite, [](Sprite& node, SpriteFrame* frame) { node.setFrame(frame); }));
    }

    TimelineTrack emission(ParticleSystem& system) {
        return listed<bool>(Kind::Event, false, &Value::flag, onNode(system, [](ParticleSystem& node, bool emit) {
                                emit ? node.restart() : node.stopEmitting();
                            }));
    }

    TimelineTrack animation(Skeleton& skeleton) {
        // Checked while reading, so that a misspelt name fails at its place in the file and not
        // when the key is reached.
        const auto read = [&](const Value& name) {
            if (!skeleton.hasAnimation(name.text))
                name.fail("the skeleton has no such animation");
            return name.text;
        };
        return listed<std::string>(Kind::Event, {}, read, onNode(skeleton, [](Skeleton& node, const std::string& name) {
                                       node.play(0, name, false);
                                   }));
    }

    TimelineTrack nestedTimeline(Node& root, const std::vector<Timeline>& timelines) {
        const auto read = [&](const Value& name) {
            if (!contains(timelines, name.text))
                name.fail("the included layout has no such timeline");
            return name.text;
        };
        // Only the name is kept. The included layout's player is looked up when the key is
        // reached, and the key does nothing if the node has none.
        return listed<std::string>(Kind::Event, {}, read, onNode(root, [](Node& node, const std::string& name) {
                                       if (Timelines* player = timelinesOf(node))
                                           player->play(name);
                                   }));
    }

    const LayoutFile& _file;
    const KeyList& _keys;
    std::size_t _nth;
    std::size_t& _keysLeft;
};

class TimelineReader {
public:
    // Indexing the map creates the root's entry, so a layout without timelines still gets an empty
    // set.
    TimelineReader(const LayoutFile& file, TimelinesByRoot& timelines, std::size_t& keysLeft)
        : _file(file), _all(timelines), _own(timelines[file.root]), _keysLeft(keysLeft) {}

    void read() {
        for (const Line& line : _file.lines)
            if (line.keyword() == "timeline")
                _own.push_back(readTimeline(line));
        for (const Value& name : _references)
            if (!contains(_own, name.text))
                name.fail("no such timeline");
    }

private:
    Timeline readTimeline(const Line& line) {
        const Value& name = line.argument(1, "a name");
        // An empty name is refused as well, because an empty string means "none" in `from`, `next`
        // and the player's running name.
        if (name.text.empty() || contains(_own, name.text))
            name.fail("name used twice");
        if (_own.size() == kMostTimelines)
            line.fail("too many timelines");

        Timeline timeline;
        timeline.name = name.text;
        for (const Line& keys : line.children)
            readTracks(keys, timeline.tracks);
        // Without a written time, the timeline lasts until its last track ends: tracks ending at
        // 0.5 and 1.2 give 1.2, and no tracks give 0.
        for (const TimelineTrack& track : timeline.tracks)
            timeline.duration = std::max(timeline.duration, track.keys.endTime());

        // The time is optional, so the third word counts as one only if it is bare and begins with
        // a digit or a point; "autoplay" in that place is left to the options. A written time wins
        // even when it is shorter than the tracks, and keys beyond it are then not reached.
        const bool hasSeconds = line.words.size() > 2 && line.words[2].isBare() &&
                                line.words[2].value.text.find_first_of("0123456789.") == 0;
        if (hasSeconds)
            timeline.duration = line.words[2].value.seconds();

        format::Properties options(line.wordsFrom(hasSeconds ? 3 : 2));
        timeline.autoplays = options.takeFlag("autoplay");
        timeline.resets = options.takeFlag("reset");
        timeline.from = takeReference(options, "from");
        // A loop is a timeline that follows itself, which needs no check of the name. With "loop"
        // present, a "next" is not taken and is left over for the check below.
        timeline.next = options.takeFlag("loop") ? timeline.name : takeReference(options, "next");
        options.expectAllTaken();
        return timeline;
    }

    std::string takeReference(format::Properties& options, std::string_view key) {
        // The whole value is kept, not just its text, so that the later check can fail at the word
        // itself.
        const auto name = options.take(key);
        return name ? _references.emplace_back(*name).text : std::string();
    }

    // "sound" is tested before the nodes are searched, so as the first word it never means a node.
    // It has no property word, hence its keys start one word earlier.
    void readTracks(const Line& line, std::vector<TimelineTrack>& tracks) {
        if (line.keyword() == "sound") {
            const KeyList keys(line, 1);
            tracks.push_back(TrackReader(_file, keys, 0, _keysLeft).sound());
            return;
        }
        const Value& property = line.argument(1, "a property");
        const KeyList keys(line, 2);
        std::size_t nth = 0;
        for (const Value& name : line.words.front().value.split(',')) {
            const auto target = _file.nodes.find(name.text);
            if (target == _file.nodes.end())
                name.fail("no such node");
            // For "a,b" this makes two tracks from the same keys, with the places 0 and 1.
            tracks.push_back(TrackReader(_file, keys, nth++, _keysLeft).track(target->second, property, _all));
        }
    }

    const LayoutFile& _file;
    const TimelinesByRoot& _all;
    std::vector<Timeline>& _own;
    std::size_t& _keysLeft;
    std::vector<Value> _references;
};

} // namespace

void readTimelines(const LayoutFile& file, TimelinesByRoot& timelines, std::size_t& keysLeft) {
    TimelineReader(file, timelines, keysLeft).read();
}

} // namespace engine
