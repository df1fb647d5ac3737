// Reading what servers and install referrers say.
#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace sdk {

/// Nothing when the text is not JSON, which tells it apart from the text "null".
std::optional<json11::Json> parseJson(std::string_view text);

/// 0 for a number that no float can hold, since one infinity would spoil every sum and JSON text that it enters.
float finiteFloat(double number);

/// The `finiteFloat` of the number at the start of `text`; 0 when there is none.
float leadingFloat(const std::string& text);

} // namespace sdk
