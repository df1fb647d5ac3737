#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::java {

/// An argument or a result. The empty alternative is `void`, null, or the result of a call that failed.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

struct Call {
    /// With slashes, as in "java/lang/System".
    std::string className;
    std::string method;
    /// As JNI writes it, such as "(Ljava/lang/String;I)Z".
    std::string signature;
    std::vector<Value> arguments;
};

/// The one seam to the Java side: JNI in the program, a recorder in the tests.
class Bridge {
public:
    virtual ~Bridge() = default;
    /// A method that is missing or throws gives the empty value and a log line.
    virtual Value invoke(const Call& call) = 0;
    /// See `fileNameText`. As it is where Java names files in UTF-8, as a phone does.
    virtual std::string fileNameText(std::string_view fileName) { return std::string(fileName); }
};

void setBridge(Bridge* bridge);
/// The text to hand to Java for the file of these bytes, so that its file functions reach that very file: they name
/// files in the character set of the locale, which need not be UTF-8.
std::string fileNameText(std::string_view fileName);
/// Makes the call, and notes it in the journal unless it goes to the desktop host's own classes.
Value invoke(const Call& call);
Value invokeUnrecorded(const Call& call);

json11::Json toJson(const Value& value);

namespace detail {

template <class T>
constexpr const char* kTypeCode = nullptr;
template <>
inline constexpr const char* kTypeCode<void> = "V";
template <>
inline constexpr const char* kTypeCode<bool> = "Z";
template <>
inline constexpr const char* kTypeCode<int> = "I";
template <>
inline constexpr const char* kTypeCode<std::int64_t> = "J";
template <>
inline constexpr const char* kTypeCode<float> = "F";
template <>
inline constexpr const char* kTypeCode<double> = "D";
template <>
inline constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";

template <class T>
using Crossing = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

std::string signatureOf(std::initializer_list<const char*> parameters, const char* result);

} // namespace detail

/// Calls a static method, whose signature follows from the C++ types: `call<int>("a/b", "count", "key", true)` is
/// "(Ljava/lang/String;Z)I". A call that fails gives 0, false or the empty text.
template <class Result = void, class... Args>
Result call(std::string_view className, std::string_view method, const Args&... arguments) {
    using namespace detail;
    static_assert(kTypeCode<Result> && (kTypeCode<Crossing<Args>> && ...), "This type cannot cross to Java");
    [[maybe_unused]] const Value result = invoke({std::string(className),
                                                  std::string(method),
                                                  signatureOf({kTypeCode<Crossing<Args>>...}, kTypeCode<Result>),
                                                  {Value(Crossing<Args>(arguments))...}});
    if constexpr (!std::is_void_v<Result>) {
        const auto* value = std::get_if<Result>(&result);
        return value ? *value : Result{};
    }
}

} // namespace engine::java
