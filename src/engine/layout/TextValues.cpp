// Reading single words as numbers, colours, lengths and names.
#include "engine/layout/TextFormat.h"

#include "engine/core/Text.h"
#include "engine/file/Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::format {
namespace {

constexpr float kLargestNumber = 1e7f;
constexpr std::size_t kLongestQuote = 60;

/// Takes the number off the front of `text`.
std::optional<float> takeNumber(std::string_view& text) {
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    // The fixed form has no exponents: "1e3" yields 1 and leaves "e3", which the callers refuse.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
    // Written as a negation so that NaN, for which each comparison is false, is refused along with
    // numbers that are too large.
    if (error != std::errc() || !(std::abs(number) <= kLargestNumber))
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Short and on one line, whatever the file held.
std::string quote(const std::string& text) {
    std::string shown(leadingCharacters(text, kLongestQuote));
    // The unsigned parameter leaves the bytes of characters beyond ASCII alone; only control
    // characters become spaces.
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' '; }, ' ');
    return "'" + shown + "'";
}

} // namespace

float Value::number() const {
    std::string_view rest = text;
    const auto number = takeNumber(rest);
    // The number has to be the whole text, so "12px" is refused.
    if (!number || !rest.empty())
        reject("a number");
    return *number;
}

int Value::integer() const {
    const float value = number();
    if (value != std::trunc(value))
        reject("a whole number");
    // The limit of ten million fits an `int` and is below 2^24, up to which a float holds whole
    // numbers exactly.
    return static_cast<int>(value);
}

float Value::seconds() const {
    const float value = number();
    if (value < 0)
        reject("a time of 0 or more");
    return value;
}

bool Value::flag() const {
    return choice<bool>({{"yes", true}, {"no", false}});
}

float Value::opacity() const {
    const float value = number();
    if (value < 0 || value > 255)
        reject("an opacity from 0 to 255");
    return value;
}

Color Value::color() const {
    // Wraps around for an empty text, which does no harm because the check for '#' comes first and
    // refuses it.
    const std::size_t digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 6 && digits != 8))
        reject("a colour such as #ffcc00");
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was no hexadecimal digit. Eight digits at
    // most fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        reject("a colour such as #ffcc00");

    // Spreads the digits out and doubles each: "#fc0" becomes 0x0F0C00, and times 0x11 that is
    // 0xFFCC00.
    if (digits == 3)
        return Color::hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
    // With eight digits the last two are split off as the second argument: "#ffcc0080" gives
    // 0xFFCC00 and 0x80.
    return digits == 6 ? Color::hex(bits) : Color::hex(bits >> 8, static_cast<std::uint8_t>(bits));
}

Vec2 Value::pair() const {
    const auto both = items(2);
    return {both[0].number(), both[1].number()};
}

Vec2 Value::factors() const {
    return text.find(',') == std::string::npos ? Vec2(number(), number()) : pair();
}

Vec2 Value::anchor() const {
    if (text.find(',') != std::string::npos)
        return pair();
    // The names stand for fractions of width and height, with 1 at the top.
    return choice<Vec2>({{"center", {0.5, 0.5}},
                         {"left", {0, 0.5}},
                         {"right", {1, 0.5}},
                         {"top", {0.5, 1}},
                         {"bottom", {0.5, 0}},
                         {"top-left", {0, 1}},
                         {"top-right", {1, 1}},
                         {"bottom-left", {0, 0}},
                         {"bottom-right", {1, 0}}});
}

Blend Value::blend() const {
    // Colours are premultiplied, so adding light takes them as they are.
    return choice<Blend>({{"normal", Blend::normal()}, {"add", {BlendFactor::One, BlendFactor::One}}});
}

// Adds up terms, each a number with an optional unit. For "50%-20" and a whole of 300, the first
// term gives 150 and leaves "-20", whose sign is read as part of the next number, so the sum is
// 130.
float Value::length(float whole, Size screen) const {
    std::string_view rest = text;
    float sum = 0;
    // The body runs at least once, so an empty text is refused instead of counting as 0.
    do {
        const auto term = takeNumber(rest);
        const float unit = takePrefix(rest, "%")    ? whole / 100
                           : takePrefix(rest, "vw") ? screen.width / 100
                           : takePrefix(rest, "vh") ? screen.height / 100
                                                    : 1;
        // What follows a term must be the end or the sign of the next one, which rules out "10px"
        // and "10 20".
        if (!term || !(rest.empty() || rest.front() == '+' || rest.front() == '-'))
            reject("a length such as 40, 50% or 100%-20");
        sum += *term * unit;
    } while (!rest.empty());
    // The terms were limited one by one before their units were applied, so the sum needs a check
    // of its own.
    if (!(std::abs(sum) <= kLargestNumber))
        reject("a smaller length");
    return sum;
}

Vec2 Value::lengths(const Surroundings& around) const {
    const auto both = items(2);
    // "%" refers to the parent's width in the first item and its height in the second, while "vw"
    // and "vh" mean the same in both.
    return {both[0].length(around.parent.width, around.screen), both[1].length(around.parent.height, around.screen)};
}

// Applies the same test to each part as `namesPlainFile`; the two must go on accepting the same
// names, or collecting images ahead of time could throw.
const std::string& Value::fileName() const {
    for (const Value& part : split('/'))
        if (!path::isPlainName(part.text))
            reject("a relative file name");
    return text;
}

// There is always at least one part: an empty text gives one empty part, and "a," gives "a" and an
// empty one. Callers may therefore use the first without a check.
std::vector<Value> Value::split(char separator) const {
    std::vector<Value> parts{{{}, line}};
    for (const char c : text) {
        if (c == separator)
            parts.push_back({{}, line});
        else
            parts.back().text += c;
    }
    return parts;
}

std::vector<Value> Value::items(std::size_t count) const {
    auto parts = split(',');
    if (parts.size() != count)
        reject(std::to_string(count) + " values with commas between them");
    return parts;
}

// For text of the wrong form, where the message can say what was expected. `fail` is for text that
// reads well but cannot be accepted.
void Value::reject(const std::string& expected) const {
    throw FormatError{line, "expected " + expected + ", not " + quote(text)};
}

void Value::fail(const std::string& problem) const {
    throw FormatError{line, problem + ": " + quote(text)};
}

} // namespace engine::format
