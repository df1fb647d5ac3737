#include "support/JavaRecorder.h"

namespace test {

JavaRecorder::Value JavaRecorder::invoke(const Call& call) {
    calls.push_back(call);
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
        return stored[key];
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
    static auto& instance = *new JavaRecorder;
    return instance;
}

} // namespace test
