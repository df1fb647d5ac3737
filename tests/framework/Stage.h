// What the framework's tests share: a running scene and a finger.
#pragma once

#include "engine/core/Journal.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "support/Frames.h"
#include "support/Printers.h"
#include "support/Sounds.h"

namespace test {

template <class T>
engine::Ref<T> putOnStage(engine::Ref<T> node) {
    engine::director().replaceScene(engine::make<engine::Scene>(node.get()));
    runFrames();
    return node;
}

inline void tap(engine::Vec2 point) {
    engine::input().touchDown(point);
    engine::input().touchUp(point);
}

inline void tap(const engine::Node* node) {
    tap(node->boxInWorld().center());
}

/// Caches a frame of one colour under that name.
inline engine::SpriteFrame* addFrame(const std::string& name, int side = 100, engine::Color color = engine::kWhite) {
    const auto texture = engine::make<engine::Texture>(engine::Image(side, side, color), name);
    engine::spriteFrames().add(name, engine::make<engine::SpriteFrame>(texture.get()));
    return engine::spriteFrames().find(name);
}

} // namespace test
