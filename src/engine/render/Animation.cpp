/*
 * Keeps one process-wide cache of animations by name, built on first use and never destroyed, and
 * looks them up.
 */
#include "engine/render/Animation.h"

namespace engine {

AnimationCache& animations() {
    static auto* const instance = new AnimationCache;
    return *instance;
}

Animation* AnimationCache::find(const std::string& name) const {
    const auto cached = _animations.find(name);
    return cached != _animations.end() ? cached->second.get() : nullptr;
}

} // namespace engine
