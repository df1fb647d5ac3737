#pragma once

#include "engine/core/Json.h"

#include <string>

namespace sdk {

/// The JSON text of `value`, safe to stand unencoded in a query or a form body. Inside strings "&", "+", "%" and "#"
/// become \u00XX, so the receiver reads the same value, and a text without them keeps its bytes.
std::string queryJson(const json11::Json& value);

} // namespace sdk
