/*
 * Parses keyed values from a line and blends between them over time. A KeyList checks the words
 * once and keeps the values as unread text; build() then makes Keyframes for one target, with a
 * reader from the caller giving the values their meaning. The queries on Keyframes share locate(),
 * which takes off the delay, folds repeats into one round and searches for the next key. That
 * search depends on the time order that the parser enforces.
 */
#include "engine/layout/Keyframes.h"

#include "engine/action/TimeSlack.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kShortestRound = 0.01f;

Easing readEasing(const format::Value& name) {
    const auto easing = Easing::named(name.text);
    if (!easing)
        name.fail("unknown easing");
    return *easing;
}

} // namespace

KeyValue toKeyValue(Vec2 pair) {
    return {pair.x, pair.y};
}

KeyValue toKeyValue(Color color) {
    return {static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)};
}

unsigned char toByte(float value) {
    // Clamping first keeps the conversion in range: 300 becomes 255.5 and is cut to 255, while
    // 127.5 becomes 128.
    return static_cast<unsigned char>(std::clamp(value, 0.f, 255.f) + 0.5f);
}

Color toColor(const KeyValue& value) {
    return {toByte(value[0]), toByte(value[1]), toByte(value[2])};
}

Keyframes::Keyframes(std::vector<Key> keys, float delay, bool repeats)
    : _keys(std::move(keys)), _delay(delay), _repeats(repeats) {}

Keyframes::Position Keyframes::locate(float time) const {
    Position position{0, time - _delay, 0};
    if (_repeats && position.time > 0) {
        // With keys at 0 and 2, a delay of 1 and a time of 6, 5 is left after the delay, which
        // gives 2 rounds and a time of 1 within the third. The last key's time must be above zero
        // here.
        position.rounds = static_cast<std::size_t>(position.time / _keys.back().time);
        position.time -= static_cast<float>(position.rounds) * _keys.back().time;
    }
    // A key exactly at this time counts as reached, and so does one later by no more than the
    // slack.
    const auto next = std::ranges::upper_bound(_keys, position.time + kTimeSlack, {}, &Key::time);
    position.nextKey = static_cast<std::size_t>(next - _keys.begin());
    return position;
}

KeyValue Keyframes::valueAt(float time) const {
    const Position position = locate(time);
    if (position.nextKey == 0)
        return _keys.front().value;
    if (position.nextKey == _keys.size())
        return _keys.back().value;

    const Key& from = _keys[position.nextKey - 1];
    const Key& to = _keys[position.nextKey];
    // The search puts `to` strictly later than `from`, so the divisor is not zero even where keys
    // share a time; such keys make a jump. An easing may return a share outside 0 to 1, and lerp
    // then extrapolates.
    const float share = to.easing((position.time - from.time) / (to.time - from.time));
    KeyValue value;
    for (std::size_t i = 0; i < value.size(); ++i)
        value[i] = std::lerp(from.value[i], to.value[i], share);
    return value;
}

std::size_t Keyframes::countReached(float time) const {
    const Position position = locate(time);
    // Two full rounds of two keys and one key reached in the third give 5.
    return position.rounds * _keys.size() + position.nextKey;
}

KeyList::KeyList(const format::Line& line, std::size_t firstWord) {
    line.expectNoChildren();
    std::vector<const format::Value*> keyWords;
    format::Properties options;
    for (const format::Word& word : line.wordsFrom(firstWord)) {
        // A colon in a word without a key marks a keyframe; everything else is taken as an option,
        // in whatever order they stand.
        if (word.key.empty() && word.value.text.find(':') != std::string::npos)
            keyWords.push_back(&word.value);
        else
            options.add({&word, 1});
    }
    if (keyWords.empty())
        line.fail("expected keys such as 0.5:255");

    const auto ease = options.take("ease");
    // Read before the keys, as it is the default for those without an easing of their own.
    const Easing usualEasing = ease ? readEasing(*ease) : Easing();
    if (const auto stagger = options.take("stagger"))
        _stagger = stagger->seconds();
    _repeats = options.takeFlag("repeat");
    options.expectAllTaken();

    for (const format::Value* word : keyWords) {
        const auto timeAndRest = word->split(':');
        const auto valueAndEasing = timeAndRest[1].split('~');
        if (timeAndRest.size() > 2 || valueAndEasing.size() > 2)
            word->reject("TIME:VALUE or TIME:VALUE~EASING");
        const float time = timeAndRest[0].seconds();
        // Equal times are allowed, for a sudden change of value.
        if (!_keys.empty() && time < _keys.back().time)
            word->fail("key out of order");
        _keys.push_back(
            {time, valueAndEasing[0], valueAndEasing.size() == 2 ? readEasing(valueAndEasing[1]) : usualEasing});
    }
    // The length of a round is a divisor in Keyframes::locate().
    if (_repeats && _keys.back().time < kShortestRound)
        line.fail("keys that repeat must take some time");
}

Keyframes KeyList::build(std::size_t nth, std::size_t& keysLeft,
                         const std::function<KeyValue(const format::Value&)>& read) const {
    // Compared before subtracting, because the unsigned count would wrap around.
    if (_keys.size() > keysLeft)
        throw format::FormatError{_keys.front().value.line, "too many keys"};
    keysLeft -= _keys.size();

    std::vector<Keyframes::Key> keys;
    for (const RawKey& key : _keys)
        keys.push_back({key.time, read(key.value), key.easing});
    // The stagger delays each target by its place: with 0.1 seconds, target 0 starts at once and
    // target 3 is 0.3 seconds late.
    return {std::move(keys), _stagger * static_cast<float>(nth), _repeats};
}

} // namespace engine
