/*
 * Every call is appended to `calls` first, then answered by the handler a test has set for that
 * name, or else, for names ending in "ForKey", from the map `stored`. The queries at the end work
 * from `calls` afresh each time, so a test that clears it also resets their results. Both
 * containers are open to tests, which can plant a value in `stored` before the game reads it.
 */
#include "support/JavaRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace test {
namespace {

/// As the Java store answers: it keeps every number as a long or a double, and a read of an int or a long gives what
/// Java's conversions make of it.
JavaRecorder::Value asRead(const JavaRecorder::Value& stored, const std::string& signature) {
    std::int64_t whole = 0;
    if (const auto* number = std::get_if<int>(&stored))
        whole = *number;
    else if (const auto* number = std::get_if<std::int64_t>(&stored))
        whole = *number;
    else if (const auto* number = std::get_if<double>(&stored))
        whole = std::isnan(*number) ? 0
                : *number >= 0x1p63 ? std::numeric_limits<std::int64_t>::max()
                                    : static_cast<std::int64_t>(std::max(*number, -0x1p63));
    else
        return stored;
    if (signature.ends_with(")J"))
        return whole;
    if (signature.ends_with(")I"))
        return static_cast<int>(static_cast<std::uint32_t>(whole));
    return stored;
}

} // namespace

JavaRecorder::Value JavaRecorder::invoke(const Call& call) {
    calls.push_back(call);
    // A handler goes before the store: once a test answers a "set…ForKey" method, its calls no
    // longer change `stored`.
    if (const auto handler = _handlers.find(call.method); handler != _handlers.end())
        return handler->second(call);
    if (!call.method.ends_with("ForKey"))
        return {};

    const auto& key = std::get<std::string>(call.arguments.at(0));
    if (call.method.starts_with("set")) {
        stored[key] = call.arguments.at(1);
        return {};
    }
    if (stored.contains(key))
        return asRead(stored[key], call.signature);
    // An absent key gives the caller's own default, unconverted.
    return call.arguments.size() > 1 ? call.arguments[1] : Value();
}

void JavaRecorder::answer(const std::string& method, Value result) {
    answerWith(method, [result = std::move(result)](const Call&) { return result; });
}

void JavaRecorder::answerWith(const std::string& method, std::function<Value(const Call&)> handler) {
    _handlers[method] = std::move(handler);
}

json11::Json JavaRecorder::argumentsOf(const std::string& method) const {
    json11::Json::array lists;
    for (const Call& call : calls) {
        if (call.method != method)
            continue;
        json11::Json::array arguments;
        for (const Value& argument : call.arguments)
            arguments.push_back(engine::java::toJson(argument));
        lists.emplace_back(arguments);
    }
    return lists;
}

int JavaRecorder::count(const std::string& method) const {
    return static_cast<int>(argumentsOf(method).array_items().size());
}

std::vector<std::string> JavaRecorder::methods() const {
    std::vector<std::string> names;
    for (const Call& call : calls)
        names.push_back(call.method);
    return names;
}

JavaRecorder& javaSide() {
    // Never destroyed, so it stays usable while other statics are torn down.
    static auto& instance = *new JavaRecorder;
    return instance;
}

} // namespace test
