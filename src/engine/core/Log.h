#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// One line on standard error. Outside text is only ever an argument, never the format.
[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
/// Written only when the environment sets PICTUREWALL_LOG=debug, so that ordinary runs stay quiet.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// Says that a required asset was not found: one error line, and an entry in the journal.
void reportMissingAsset(std::string_view name);

/// Sends the lines to `sink` instead of standard error; null undoes it.
void setLogSink(std::function<void(const std::string& line)> sink);

} // namespace engine
