// Reading what servers and install referrers say.
#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct HttpReply;
struct HttpRequest;
} // namespace engine

namespace sdk {

/// How much one kind of text from outside may hold. Each bound is far above what a real one holds; a text past it
/// is refused as a damaged one, before any work is spent on it.
struct OutsideBound {
    /// Names the kind in the log line.
    const char* what = "";
    std::size_t mostBytes = 0;
};

/// The one log line of a text refused for its size.
void logRefused(const OutsideBound& bound);
/// Whether `text` is within `bound`; one log line when it is not.
bool isWithin(std::string_view text, const OutsideBound& bound);
/// Stops the reply to `request` at `bound` while it arrives.
void limitReply(engine::HttpRequest& request, const OutsideBound& bound);
/// Whether the reply was stopped at the bound of its request; one log line when it was.
bool wasStoppedAtBound(const engine::HttpReply& reply, const OutsideBound& bound);
/// The bytes of a gzip or zlib stream that unpacks to `bound` at most. Empty, with one log line, for one that says
/// that it unpacks to more; empty for one that does not unpack within it.
std::string inflateWithin(std::string_view packed, const OutsideBound& bound);

/// Nothing when the text is not JSON, which tells it apart from the text "null".
std::optional<json11::Json> parseJson(std::string_view text);

/// 0 for a number that no float can hold, since one infinity would spoil every sum and JSON text that it enters.
float finiteFloat(double number);

/// The `finiteFloat` of the number at the start of `text`; 0 when there is none.
float leadingFloat(const std::string& text);

} // namespace sdk
