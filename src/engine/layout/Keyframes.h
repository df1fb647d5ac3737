// Keyed values over time, as written in timelines and in skeleton animations.
#pragma once

#include "engine/action/Easing.h"
#include "engine/layout/TextFormat.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A number, a pair or a colour.
using KeyValue = std::array<float, 3>;

KeyValue toKeyValue(Vec2 pair);
KeyValue toKeyValue(Color color);
/// Rounded and clamped, since easings overshoot.
unsigned char toByte(float value);
Color toColor(const KeyValue& value);

class Keyframes {
public:
    struct Key {
        float time = 0;
        KeyValue value{};
        /// Shapes the way from the key before to this one.
        Easing easing;
    };

    /// `keys` is not empty and in order of time. All of them are late by `delay`.
    Keyframes(std::vector<Key> keys, float delay, bool repeats);

    /// The time of the last key in the first round.
    float endTime() const { return _delay + _keys.back().time; }
    bool repeats() const { return _repeats; }
    std::size_t size() const { return _keys.size(); }

    /// Blends between the keys, and holds the first and the last beyond them.
    KeyValue valueAt(float time) const;
    /// How many keys lie at or before `time`, counting every round.
    std::size_t countReached(float time) const;
    /// The value of a key by its place in that count.
    const KeyValue& valueOf(std::size_t index) const { return _keys[index % _keys.size()].value; }

private:
    struct Position {
        std::size_t rounds;
        float time;
        /// The first key after `time`.
        std::size_t nextKey;
    };
    Position locate(float time) const;

    std::vector<Key> _keys;
    float _delay;
    bool _repeats;
};

/// The "TIME:VALUE~EASING ..." words of a line with its options, before the values have a meaning.
class KeyList {
public:
    static constexpr std::size_t kMostKeysPerLoad = 100'000;

    KeyList(const format::Line& line, std::size_t firstWord);

    /// The keys for the `nth` target of the line. They are taken off `keysLeft`, which must suffice.
    Keyframes build(std::size_t nth, std::size_t& keysLeft,
                    const std::function<KeyValue(const format::Value&)>& read) const;

private:
    struct RawKey {
        float time;
        format::Value value;
        Easing easing;
    };

    std::vector<RawKey> _keys;
    float _stagger = 0;
    bool _repeats = false;
};

} // namespace engine
