// Frames, sprites and sheets by name. A name is that of a cached frame, else that of an image file.
// Every function copes with a null node.
#pragma once

#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class ControlButton;
class ProgressNode;
} // namespace engine

/// A missing image gives the default empty picture, and null when there is none. No frame is added to the cache.
engine::Ref<engine::SpriteFrame> getSpriteFrameU(const std::string& name);
engine::Ref<engine::Sprite> getSpriteU(const std::string& name);
/// False leaves the sprite as it was.
bool setSpriteU(engine::Sprite* sprite, const std::string& name);

void setControlButtonImg(engine::ControlButton* button, engine::SpriteFrame* normal, engine::SpriteFrame* highlighted,
                         engine::SpriteFrame* disabled);
/// The one image for all three states.
void setControlButtonImgName(engine::ControlButton* button, const std::string& name);

/// The colour's alpha becomes the opacity.
void spSetColor4b(engine::Sprite* sprite, engine::Color color);

/// Each name lacks its ".plist" unless `namesAreComplete`. `tag` names the step in the timing log.
void cachePlists(const std::vector<std::string>& names, bool namesAreComplete, const std::string& tag = {});
void unCachePlists(const std::vector<std::string>& names, bool namesAreComplete, const std::string& tag = {});

/// Caches an animation of the frames that `frameFormat` names with the numbers 0 to `count` - 1, starting with
/// `firstNumber` and wrapping round. Frames that cannot be had are left out.
void cacheAnimationAni(const std::string& frameFormat, int count, int firstNumber, float secondsPerFrame,
                       const std::string& animationName, int loops);

/// These put a progress node made of the sprite in the sprite's place; null for a sprite without a parent.
engine::ProgressNode* createProgressBar(engine::Sprite* sprite, bool vertical);
engine::ProgressNode* createProgressRad(engine::Sprite* sprite);

/// With `removeUnused`, frees the textures that nothing shows any more.
void dumpTextureInfo(bool removeUnused);
