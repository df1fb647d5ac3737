#pragma once

#include "engine/core/Journal.h"

#include <string>
#include <vector>

namespace test {

/// The sounds started since the last call.
inline std::vector<std::string> takeSounds() {
    std::vector<std::string> sounds;
    for (const json11::Json& entry : engine::journal().take())
        if (entry["sound"].is_string())
            sounds.push_back(entry["sound"].string_value());
    return sounds;
}

} // namespace test
