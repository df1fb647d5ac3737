/*
 * Sends calls through the one `Bridge` set beforehand, and gives empty values or unchanged text
 * while there is none.
 */
#include "engine/java/Java.h"

#include "engine/core/Journal.h"

namespace engine::java {
namespace {

constexpr std::string_view kHostPackage = "picturewall/host/";

// Not owned: it must stay alive until `setBridge` replaces it or sets null.
Bridge* currentBridge = nullptr;

} // namespace

void setBridge(Bridge* bridge) {
    currentBridge = bridge;
}

Value invoke(const Call& call) {
    if (journal().isEnabled() && !call.className.starts_with(kHostPackage)) {
        json11::Json::array arguments;
        for (const Value& argument : call.arguments)
            arguments.push_back(toJson(argument));
        // Noted before the call is made, so the entry holds the arguments but no result.
        journal().record({{"java", call.method}, {"class", call.className}, {"args", arguments}});
    }
    return invokeUnrecorded(call);
}

Value invokeUnrecorded(const Call& call) {
    // Without a bridge, the empty value makes `call<int>` give 0, just as a failed call does.
    return currentBridge ? currentBridge->invoke(call) : Value();
}

std::string fileNameText(std::string_view fileName) {
    return currentBridge ? currentBridge->fileNameText(fileName) : std::string(fileName);
}

json11::Json toJson(const Value& value) {
    const auto convert = []<class T>(const T& held) -> json11::Json {
        if constexpr (std::same_as<T, std::monostate>)
            return nullptr;
        else
            return held;
    };
    return std::visit(convert, value);
}

// No parameters and the result "V" give "()V".
std::string detail::signatureOf(std::initializer_list<const char*> parameters, const char* result) {
    std::string signature = "(";
    for (const char* parameter : parameters)
        signature += parameter;
    return signature + ")" + result;
}

} // namespace engine::java
