#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Frames to be shown one after another at an even pace.
class Animation : public Object {
public:
    Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops = 1)
        : _frames(std::move(frames)), _secondsPerFrame(secondsPerFrame), _loops(loops) {}

    const std::vector<Ref<SpriteFrame>>& frames() const { return _frames; }
    float secondsPerFrame() const { return _secondsPerFrame; }
    int loops() const { return _loops; }
    /// Of all loops together.
    float duration() const {
        return _secondsPerFrame * static_cast<float>(_frames.size()) * static_cast<float>(_loops);
    }

private:
    std::vector<Ref<SpriteFrame>> _frames;
    float _secondsPerFrame;
    int _loops;
};

/// Animations by name.
class AnimationCache {
public:
    void add(const std::string& name, Animation* animation) { _animations[name] = animation; }
    /// Null unless it is cached.
    Animation* find(const std::string& name) const;
    void remove(const std::string& name) { _animations.erase(name); }
    void clear() { _animations.clear(); }

private:
    std::map<std::string, Ref<Animation>> _animations;
};

AnimationCache& animations();

} // namespace engine
