/*
 * Formats printf-style messages and passes each one as a single line to the installed sink or,
 * without one, to standard error. The public functions differ in prefix and condition, and all of
 * them end in writeLine().
 */
#include "engine/core/Log.h"

#include "engine/core/Journal.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

std::function<void(const std::string&)>& logSink() {
    static auto& sink = *new std::function<void(const std::string&)>;
    return sink;
}

void writeLine(std::string line) {
    // Line breaks inside a message become spaces, which keeps it on one line. The unsigned
    // parameter stops UTF-8 bytes from counting as negative and being replaced.
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' '; }, ' ');
    if (logSink())
        logSink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine(formatTextList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    writeLine("error: " + formatTextList(format, arguments));
    va_end(arguments);
}

void logDebug(const char* format, ...) {
    // Read once, on the first call; later changes to the environment have no effect.
    static const bool enabled = [] {
        const char* level = std::getenv("PICTUREWALL_LOG");
        return level != nullptr && std::string_view(level) == "debug";
    }();
    if (!enabled)
        return;
    va_list arguments;
    va_start(arguments, format);
    writeLine("debug: " + formatTextList(format, arguments));
    va_end(arguments);
}

void reportMissingAsset(std::string_view name) {
    // A string_view need not end in a null byte, which %s relies on, hence the copy.
    logError("%s is missing", std::string(name).c_str());
    journal().record({{"missing", name}});
}

void setLogSink(std::function<void(const std::string&)> sink) {
    logSink() = std::move(sink);
}

} // namespace engine
