#pragma once

#include <string>
#include <string_view>

namespace engine::path {

/// Up to and including the last "/"; empty when there is none.
std::string directory(std::string_view path);
/// What follows the last "/".
std::string fileName(std::string_view path);
/// From the last "." of the file name on; empty when there is none.
std::string extension(std::string_view path);
/// `newExtension` includes its dot, and is appended to a name that has none.
std::string withExtension(std::string_view path, std::string_view newExtension);

/// Whether outside text can safely become one component of a path: not empty, ".", ".." or over-long, and free of
/// slashes, backslashes and control characters.
bool isPlainName(std::string_view name);

} // namespace engine::path
