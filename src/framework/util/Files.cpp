/*
 * Both functions forward to the engine's file service; a copy holds the whole file in memory, and
 * an unreadable source leaves `target` untouched.
 */
#include "framework/util/Files.h"

#include "engine/file/Files.h"

bool copy_file(const std::string& source, const std::string& target) {
    const auto bytes = engine::files().read(source);
    return bytes && engine::files().write(target, *bytes);
}

void removeSearchPath(const std::string& path) {
    engine::files().removeSearchPath(path);
}
