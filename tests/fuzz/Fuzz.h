// What every fuzz target shares: one sandboxed world for the whole run, and the input as text.
#pragma once

#include "support/Sandbox.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace fuzz {

/// The built assets, an empty data folder and a set clock, made on the first call.
inline void world() {
    static test::Sandbox sandbox;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Splits at the first form feed, so that one input can carry two files.
inline std::pair<std::string, std::string> twoParts(std::string_view input) {
    const auto split = input.find('\f');
    if (split == std::string_view::npos)
        return {std::string(input), {}};
    return {std::string(input.substr(0, split)), std::string(input.substr(split + 1))};
}

/// Stops the run with a message when `holds` is false, as a sanitizer would.
inline void check(bool holds, const char* what) {
    if (!holds) {
        // Unbuffered, so that the line reaches a log before the trap ends the program.
        std::fprintf(stderr, "broken: %s\n", what);
        __builtin_trap();
    }
}

} // namespace fuzz
