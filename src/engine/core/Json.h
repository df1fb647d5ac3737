#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace json11 {

/// An immutable JSON value, cheap to copy. Accessors never throw: the wrong type reads as 0, false or empty, and a
/// missing member or item as null.
class Json {
public:
    enum Type { NUL, NUMBER, BOOL, STRING, ARRAY, OBJECT };
    using array = std::vector<Json>;
    using object = std::map<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>) Json(T value) : _value(static_cast<std::int64_t>(value)) {}
    Json(double value) : _value(value) {}
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(array items);
    Json(object members);
    template <class T>
    Json(const std::vector<T>& items) : Json(array(items.begin(), items.end())) {}
    template <class T>
    Json(const std::map<std::string, T>& members) : Json(object(members.begin(), members.end())) {}
    /// Keeps a pointer from turning into a flag.
    Json(const void*) = delete;

    /// Null, with the reason in `error`, when the text is not JSON or nests too deeply.
    static Json parse(std::string_view text, std::string& error);
    static Json parse(std::string_view text);

    /// Compact, with keys in byte order, integers in decimal and other numbers as "%.17g".
    std::string dump() const;

    Type type() const;
    bool is_null() const { return type() == NUL; }
    bool is_number() const { return type() == NUMBER; }
    bool is_bool() const { return type() == BOOL; }
    bool is_string() const { return type() == STRING; }
    bool is_array() const { return type() == ARRAY; }
    bool is_object() const { return type() == OBJECT; }
    /// A number that was given or written without a fraction or an exponent.
    bool is_integer() const { return std::holds_alternative<std::int64_t>(_value); }

    double number_value() const;
    /// This one and the next two stop at the ends of their range; the two integers cut the fraction off.
    float float_value() const;
    int int_value() const;
    std::int64_t int64_value() const;
    bool bool_value() const;
    const std::string& string_value() const;
    const array& array_items() const;
    const object& object_items() const;

    const Json& operator[](std::size_t index) const;
    const Json& operator[](const std::string& key) const;
    bool operator==(const Json& other) const;

private:
    template <class T>
    using Shared = std::shared_ptr<const T>;
    template <class T>
    const T& sharedOrEmpty() const;

    std::variant<std::monostate, bool, std::int64_t, double, Shared<std::string>, Shared<array>, Shared<object>> _value;
};

} // namespace json11
