#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"

#include <functional>

namespace engine {

/// What a custom event carries: nothing, a text or JSON. Asked for the wrong kind, it gives an empty value.
class Payload {
public:
    Payload() = default;
    static Payload ofText(std::string text) { return {Kind::Text, std::move(text)}; }
    static Payload ofJson(json11::Json json) { return {Kind::Json, std::move(json)}; }

    bool isText() const { return _kind == Kind::Text; }
    bool isJson() const { return _kind == Kind::Json; }
    std::string text() const { return isText() ? _value.string_value() : std::string(); }
    json11::Json json() const { return isJson() ? _value : json11::Json(); }

private:
    enum class Kind { None, Text, Json };
    Payload(Kind kind, json11::Json value) : _kind(kind), _value(std::move(value)) {}

    Kind _kind = Kind::None;
    json11::Json _value;
};

/// Custom events by name, delivered at once, in the order in which their listeners were added.
class Events {
public:
    using Callback = std::function<void(const Payload&)>;

    void listen(Owner owner, std::string_view name, Callback callback);
    void remove(Owner owner, std::string_view name);
    void removeAll(Owner owner);
    /// Removes every listener of that name, whoever owns it.
    void removeNamed(std::string_view name);
    /// A listener that is added meanwhile does not get this event; nor does one that is removed meanwhile.
    void send(std::string_view name, const Payload& payload = {});

private:
    struct Listener;
    void removeWhere(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

Events& events();

} // namespace engine
