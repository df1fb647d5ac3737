#pragma once

#include "engine/java/Java.h"

#include <functional>

namespace test {

/// Stands in for the Java side. It records every call, and answers as a test has told it to. Left alone, it keeps
/// the key-value store of "set…ForKey" and "get…ForKey", and answers anything else with 0, false or the empty text.
class JavaRecorder final : public engine::java::Bridge {
public:
    using Value = engine::java::Value;
    using Call = engine::java::Call;

    Value invoke(const Call& call) override;

    void answer(const std::string& method, Value result);
    void answerWith(const std::string& method, std::function<Value(const Call&)> handler);
    /// Whether a test has told it how to answer that method.
    bool answers(const std::string& method) const { return _handlers.contains(method); }

    /// The arguments of each call of that method, as a JSON array of arrays.
    json11::Json argumentsOf(const std::string& method) const;
    int count(const std::string& method) const;
    /// The names of the methods called, in order.
    std::vector<std::string> methods() const;

    std::vector<Call> calls;
    std::map<std::string, Value> stored;

private:
    std::map<std::string, std::function<Value(const Call&)>> _handlers;
};

JavaRecorder& javaSide();

} // namespace test
