/*
 * Cuts and checks path texts without asking the file system.
 */
#include "engine/file/Path.h"

#include <algorithm>

namespace engine::path {

std::string directory(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0: nothing here, the whole text in `fileName`.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

std::string fileName(std::string_view path) {
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string extension(std::string_view path) {
    // Only the file name is searched, so "a.b/c" has no extension.
    const std::string name = fileName(path);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string withExtension(std::string_view path, std::string_view newExtension) {
    path.remove_suffix(extension(path).size());
    return std::string(path).append(newExtension);
}

bool isPlainName(std::string_view name) {
    // Well under the file system's 255, so that a suffix still fits.
    constexpr std::size_t kLongestName = 200;
    // Unsigned, since UTF-8 bytes above 0x7f can be negative as plain `char` and would count as
    // control characters.
    const auto isUnsafe = [](unsigned char character) {
        return character == '/' || character == '\\' || character < ' ' || character == 0x7f;
    };
    return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
           std::ranges::none_of(name, isUnsafe);
}

} // namespace engine::path
