/*
 * Builds the shared settings with their defaults on first use.
 */
#include "engine/core/Options.h"

namespace engine {

Options& options() {
    static auto& instance = *new Options;
    return instance;
}

} // namespace engine
