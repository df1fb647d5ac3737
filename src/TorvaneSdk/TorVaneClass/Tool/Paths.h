// Checks for names that come from outside and become paths.
#pragma once

#include <string_view>

namespace sdk {

/// One path component: not empty, "." or "..", short enough for a file name, without separators or control characters.
bool isPlainName(std::string_view name);

/// Whether `path`, appended to a folder, stays in it: not empty, not absolute, and without a ".." component.
bool staysInsideFolder(std::string_view path);

} // namespace sdk
