#pragma once

#include "engine/core/Json.h"

namespace engine {

/// An XML property list as JSON: dates and data stay texts. Null when it is damaged or nests too deeply.
json11::Json parsePropertyList(std::string_view xml);

} // namespace engine
