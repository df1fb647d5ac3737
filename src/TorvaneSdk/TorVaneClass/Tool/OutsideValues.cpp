#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace sdk {
namespace {

/// The engine's words for a transfer that it stopped at its request's bound.
constexpr std::string_view kStoppedAtBound = "the reply is too large";

} // namespace

void logRefused(const OutsideBound& bound) {
    engine::logError("The %s is larger than %zu bytes and is refused", bound.what, bound.mostBytes);
}

bool isWithin(std::string_view text, const OutsideBound& bound) {
    if (text.size() <= bound.mostBytes)
        return true;
    logRefused(bound);
    return false;
}

void limitReply(engine::HttpRequest& request, const OutsideBound& bound) {
    request.maxReplyBytes = bound.mostBytes;
}

bool wasStoppedAtBound(const engine::HttpReply& reply, const OutsideBound& bound) {
    if (reply.status != 0 || reply.error != kStoppedAtBound)
        return false;
    logRefused(bound);
    return true;
}

std::string inflateWithin(std::string_view packed, const OutsideBound& bound) {
    if (const auto named = namedGzipSize(packed); named && *named > bound.mostBytes) {
        logRefused(bound);
        return {};
    }
    return engine::inflateBytes(packed, bound.mostBytes).value_or("");
}

std::optional<json11::Json> parseJson(std::string_view text) {
    std::string error;
    json11::Json value = json11::Json::parse(text, error);
    return error.empty() ? std::optional(std::move(value)) : std::nullopt;
}

float finiteFloat(double number) {
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

float leadingFloat(const std::string& text) {
    return finiteFloat(std::strtod(text.c_str(), nullptr));
}

} // namespace sdk
