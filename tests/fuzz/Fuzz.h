// What every fuzz target shares: one sandboxed world for the whole run, and the input as text.
#pragma once

#include "support/Sandbox.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>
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

/// Every path beneath `root` but those beneath `except`, to show that nothing else was written.
inline std::set<std::filesystem::path> everythingBelow(const std::filesystem::path& root,
                                                       const std::filesystem::path& except) {
    namespace fs = std::filesystem;
    std::set<fs::path> found;
    for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->path() == except) {
            entry.disable_recursion_pending();
            continue;
        }
        // The store's own files come and go as it writes.
        if (!entry->path().filename().string().starts_with("engine.db"))
            found.insert(entry->path());
    }
    return found;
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
