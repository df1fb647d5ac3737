#pragma once

#include "engine/core/Json.h"

namespace engine {

class Runtime;

/// Carries out one command of script mode, and gives its reply: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
json11::Json runCommand(Runtime& runtime, const json11::Json& command);

} // namespace engine
