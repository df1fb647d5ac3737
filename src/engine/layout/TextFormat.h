// The indented lines of words in which layouts, skeletons, atlases and particle files are written.
// Mistakes travel as `FormatError` up to the function that loads the file, and no further.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::format {

constexpr std::size_t kMostBytesPerLoad = 1 << 20;

struct FormatError {
    /// 0 for the file as a whole.
    int line = 0;
    std::string message;
};

/// Writes the one log line of a failed load.
void report(const std::string& file, const FormatError& error);

/// The sizes that the shares in a length refer to.
struct Surroundings {
    Size parent;
    Size screen;
};

/// A piece of text that knows its line. Every reading throws when the text is not of that form.
struct Value {
    std::string text;
    int line = 0;

    /// Finite and of moderate size, so that sums and conversions to integers are safe.
    float number() const;
    int integer() const;
    float seconds() const;
    bool flag() const;
    float opacity() const;
    Color color() const;
    /// "X,Y".
    Vec2 pair() const;
    /// "X,Y", or one number for both.
    Vec2 factors() const;
    Vec2 anchor() const;
    Blend blend() const;
    /// A sum such as "50%-20", where `whole` is 100%.
    float length(float whole, Size screen) const;
    Vec2 lengths(const Surroundings& around) const;
    /// A name that cannot lead out of the folders in which files are looked for.
    const std::string& fileName() const;

    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, result] : choices) {
            if (name == text)
                return result;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        reject("one of " + names);
    }

    std::vector<Value> split(char separator) const;
    /// The items of a list that must have exactly `count` of them.
    std::vector<Value> items(std::size_t count) const;

    [[noreturn]] void reject(const std::string& expected) const;
    [[noreturn]] void fail(const std::string& problem) const;
};

/// `key=value`, or a bare value with an empty key.
struct Word {
    std::string key;
    Value value;
    bool quoted = false;

    bool isBare() const { return key.empty() && !quoted; }
};

struct Line {
    int number = 0;
    /// Never empty.
    std::vector<Word> words;
    std::vector<Line> children;

    const std::string& keyword() const { return words.front().value.text; }
    /// The word at `index`, which must be there and have no key.
    const Value& argument(std::size_t index, const std::string& what) const;
    std::span<const Word> wordsFrom(std::size_t index) const;
    void expectNoChildren() const;
    [[noreturn]] void fail(std::string problem) const;
};

/// The unindented lines of a text, each with the lines under it.
std::vector<Line> parseOutline(std::string_view text);
std::vector<Line> readOutline(const std::string& file);
/// For files that share one allowance: the file's size is taken off `bytesLeft`, which must suffice.
std::vector<Line> readOutline(const std::string& file, std::size_t& bytesLeft);

/// `name` in `folder` when it is there, else `name` as it stands.
std::string findBeside(const std::string& folder, const std::string& name);

/// The `key=value` words and flags of a line. Readers take what they know; what is left over is a mistake.
class Properties {
public:
    Properties() = default;
    explicit Properties(std::span<const Word> words) { add(words); }

    /// A later word replaces an earlier one with the same key. A bare word is a flag, with the value "yes".
    void add(std::span<const Word> words);
    std::optional<Value> take(std::string_view key);
    bool takeFlag(std::string_view key, bool fallback = false);
    float takeNumber(std::string_view key, float fallback);
    /// Every property whose key starts with `prefix`, without it.
    std::vector<Word> takePrefixed(char prefix);
    void expectAllTaken() const;

private:
    std::vector<Word> _words;
};

} // namespace engine::format
