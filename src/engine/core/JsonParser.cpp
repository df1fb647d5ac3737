/*
 * Parses JSON text by letting nlohmann's event parser drive a builder that keeps a stack of open
 * containers. Each finished value goes into the innermost open container, or becomes the result
 * when none is open. A handler that returns false stops the parse, and the caller then gets null.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

namespace json11 {
namespace {

constexpr std::size_t kMaxDepth = 200;

/// Builds a `Json` from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json result;
    std::string error;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Values past the int64 range turn into doubles and lose precision: 18446744073709551615
        // is kept as 2^64.
        return value <= INT64_MAX ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& name) override {
        // The name waits here until its value is complete. A nested container has its own entry,
        // so it cannot overwrite it.
        _open.back().key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        error = "not JSON at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        bool isObject = false;
        std::string key;
        Json::object members;
        Json::array items;
    };

    bool open(bool isObject) {
        // 200 open containers are accepted and the next one is refused, which also bounds the
        // recursion when the value is written.
        if (_open.size() == kMaxDepth) {
            error = "nested too deeply";
            return false;
        }
        _open.emplace_back().isObject = isObject;
        return true;
    }

    bool close() {
        // Popped before it is added, so that add() sees the parent on top and not the container
        // itself.
        Container done = std::move(_open.back());
        _open.pop_back();
        return add(done.isObject ? Json(std::move(done.members)) : Json(std::move(done.items)));
    }

    // A repeated key overwrites the earlier value: {"a":1,"a":2} keeps 2.
    bool add(Json value) {
        if (_open.empty())
            result = std::move(value);
        else if (Container& parent = _open.back(); parent.isObject)
            parent.members[parent.key] = std::move(value);
        else
            parent.items.push_back(std::move(value));
        return true;
    }

    std::vector<Container> _open;
};

} // namespace

Json Json::parse(std::string_view text, std::string& error) {
    Builder builder;
    const bool parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    error = builder.error;
    // The result may already be filled when text after the first value fails the parse, so the
    // flag decides.
    return parsed ? builder.result : Json();
}

Json Json::parse(std::string_view text) {
    std::string error;
    return parse(text, error);
}

} // namespace json11
