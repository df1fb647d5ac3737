/*
 * Turns JSON values into text and into plain C++ types. A value is a variant whose strings, arrays
 * and objects sit behind shared pointers to const data, so copies share them. dump() walks the
 * tree through the recursive write(), which appends to one string. The accessors check which
 * alternative is held and otherwise fall back to zero, false or an empty container, and the two
 * lookups build on that, so they can be chained through members that do not exist.
 */
#include "engine/core/Json.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace json11 {
namespace {

const Json kNull;

void writeString(const std::string& text, std::string& out) {
    // The two strings run in parallel and must keep the same order: a newline is found at index 4,
    // where the other holds 'n'.
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    for (const char character : text) {
        if (const auto index = kSpecial.find(character); index != std::string_view::npos)
            out.append({'\\', kEscapes[index]});
        else if (static_cast<unsigned char>(character) < ' ')
            out += engine::formatText("\\u%04x", character);
        else
            out += character;
    }
    out += '"';
}

std::string numberText(const Json& number) {
    // Integers skip the double path, which would lose digits above 2^53: 9007199254740993 would
    // come out ending in 2.
    if (number.is_integer())
        return std::to_string(number.int64_value());
    // "-0" would read back as the integer 0, which writes differently.
    if (number.number_value() == 0)
        return "0";
    // JSON has no infinity or NaN, hence null. Seventeen significant digits are enough to read the
    // same double back.
    return std::isfinite(number.number_value()) ? engine::formatText("%.17g", number.number_value()) : "null";
}

void write(const Json& value, std::string& out) {
    // Empty for the first item and a comma after that, because the exchange returns the old value.
    // Each nested call starts with its own.
    const char* separator = "";
    switch (value.type()) {
    case Json::NUL:
        out += "null";
        break;
    case Json::BOOL:
        out += value.bool_value() ? "true" : "false";
        break;
    case Json::NUMBER:
        out += numberText(value);
        break;
    case Json::STRING:
        writeString(value.string_value(), out);
        break;
    case Json::ARRAY:
        out += '[';
        for (const Json& item : value.array_items()) {
            out += std::exchange(separator, ",");
            write(item, out);
        }
        out += ']';
        break;
    case Json::OBJECT:
        out += '{';
        for (const auto& [key, member] : value.object_items()) {
            out += std::exchange(separator, ",");
            writeString(key, out);
            out += ':';
            write(member, out);
        }
        out += '}';
        break;
    }
}

} // namespace

Json::Json(std::string value) : _value(std::make_shared<const std::string>(std::move(value))) {}
Json::Json(array items) : _value(std::make_shared<const array>(std::move(items))) {}
Json::Json(object members) : _value(std::make_shared<const object>(std::move(members))) {}

std::string Json::dump() const {
    std::string text;
    write(*this, text);
    return text;
}

Json::Type Json::type() const {
    // Indexed by the variant's position, so it must follow the order of alternatives in `_value`,
    // not that of the enum. Both number alternatives map to NUMBER.
    constexpr Type kTypeOfAlternative[] = {NUL, BOOL, NUMBER, NUMBER, STRING, ARRAY, OBJECT};
    return kTypeOfAlternative[_value.index()];
}

double Json::number_value() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return static_cast<double>(*integer);
    const auto* real = std::get_if<double>(&_value);
    return real ? *real : 0;
}

std::int64_t Json::int64_value() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (const auto* integer = std::get_if<std::int64_t>(&_value))
        return *integer;
    const double real = number_value();
    if (std::isnan(real))
        return 0;
    // 2^63 is the first double beyond the largest int64, and casting it would be undefined. -2^63
    // also lands here and gives its exact value.
    if (std::abs(real) >= 0x1p63)
        return real > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(real);
}

float Json::float_value() const {
    // A double past a float's range has no float to become: the conversion is undefined, not infinite.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double real = number_value();
    return std::isnan(real) ? 0.0f : static_cast<float>(std::clamp(real, -kLargest, kLargest));
}

int Json::int_value() const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, since narrowing first would wrap: 3000000000 becomes
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(int64_value(), Limits::min(), Limits::max()));
}

bool Json::bool_value() const {
    return is_bool() && std::get<bool>(_value);
}

template <class T>
const T& Json::sharedOrEmpty() const {
    // One per type and never freed, so a returned reference stays valid even during exit.
    static const T& empty = *new T;
    const auto* shared = std::get_if<Shared<T>>(&_value);
    // A moved-from value still holds its alternative, but with a null pointer, so both are
    // checked.
    return shared && *shared ? **shared : empty;
}

const std::string& Json::string_value() const {
    return sharedOrEmpty<std::string>();
}
const Json::array& Json::array_items() const {
    return sharedOrEmpty<array>();
}
const Json::object& Json::object_items() const {
    return sharedOrEmpty<object>();
}

const Json& Json::operator[](std::size_t index) const {
    return index < array_items().size() ? array_items()[index] : kNull;
}

// The result refers into this value's shared data or to the common null, so it must not outlive
// the last copy of the value.
const Json& Json::operator[](const std::string& key) const {
    const auto member = object_items().find(key);
    return member != object_items().end() ? member->second : kNull;
}

bool Json::operator==(const Json& other) const {
    // Compared as int64, because 2^53 and 2^53 + 1 would be equal as doubles. An integer 1 and a
    // double 1.0 go on to the double comparison and are equal.
    if (is_integer() && other.is_integer())
        return int64_value() == other.int64_value();
    return type() == other.type() && bool_value() == other.bool_value() && number_value() == other.number_value() &&
           string_value() == other.string_value() && array_items() == other.array_items() &&
           object_items() == other.object_items();
}

} // namespace json11
