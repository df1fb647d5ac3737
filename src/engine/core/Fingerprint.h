#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

/// The size and a 64-bit hash of some bytes, to tell whether a file kept beside its findings is still the one that was
/// checked. Not keyed: it says that bytes changed, not who changed them.
inline std::string fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016" PRIx64, bytes.size(), hash);
    return text;
}

} // namespace engine
