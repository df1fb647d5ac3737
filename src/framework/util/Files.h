// Two conveniences on top of the engine's file service.
#pragma once

#include <string>

/// Copies an asset or a file to `target`; false when it is not found or cannot be written.
bool copy_file(const std::string& source, const std::string& target);

/// Undoes the adding of the search path `path`.
void removeSearchPath(const std::string& path);
