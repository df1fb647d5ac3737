/*
 * Builds the shared host description with its defaults on first use.
 */
#include "engine/core/Platform.h"

namespace engine {

Platform& platform() {
    static auto& instance = *new Platform;
    return instance;
}

} // namespace engine
