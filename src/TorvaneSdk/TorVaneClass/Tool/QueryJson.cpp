#include "TorvaneSdk/TorVaneClass/Tool/QueryJson.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

namespace sdk {

std::string queryJson(const json11::Json& value) {
    constexpr std::string_view kReserved = "&+%#";

    std::string text;
    bool inString = false;
    bool escaped = false;
    for (const char character : value.dump()) {
        if (character == '"' && !escaped)
            inString = !inString;
        escaped = character == '\\' && !escaped;

        // Outside a string there is only the "+" of an exponent, which JSON does not need.
        if (kReserved.find(character) == std::string_view::npos)
            text += character;
        else if (inString)
            text += format("\\u%04x", character);
    }
    return text;
}

} // namespace sdk
