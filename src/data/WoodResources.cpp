/*
 * Loads and releases what the falling tiles of the block mode need. Caching loads the sheets,
 * builds the animations, then grows the effect pool; releasing goes the opposite way after a short
 * delay, so that the sheets go last. The functions share the animations by name, numbered 1 to 60.
 */
#include "data/WoodResources.h"

#include "data/CEffectPool.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Animation.h"
#include "framework/GameConfig.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"

#include <array>

using namespace engine;

namespace {

// Tiles that fall together tumble out of step: each animation has its own pace, and one of two first frames.
constexpr std::array kFirstFrames{0, 30};
constexpr int kAnimationsPerFirstFrame = 30;
constexpr int kDropAnimations = kFirstFrames.size() * kAnimationsPerFirstFrame;
constexpr int kDropFrames = 60;
constexpr float kSlowestFrameRate = 44;
constexpr float kFastestFrameRate = 54;
constexpr int kEndlessLoops = -2;

constexpr int kPooledEffects = 50;
constexpr float kReleaseDelay = 0.05f;

std::string dropAnimationName(int number) {
    return formatNumber("xiaochu_%d", number);
}

void releaseNow() {
    g_efxPool->entries.clear();
    uncacheWoodDropAni();
    unCachePlists(wood3dVec, false, "dealRleaseWoodRes");
    dumpTextureInfo(true);
}

} // namespace

void dealCacheWoodRes() {
    // The first animation stands for the whole set: while it is cached, repeated calls load
    // nothing more.
    if (animations().find(dropAnimationName(1)))
        return;
    cachePlists(wood3dVec, false, "cacheWoodGameRes");
    cacheWoodDropAni();
    for (int loaded = 0; loaded < kPooledEffects; ++loaded) {
        if (!g_efxPool->grow())
            break;
    }
}

void dealRleaseWoodRes() {
    scheduleOnce(releaseNow, kReleaseDelay, "dealRleaseWoodRes");
}

void cacheWoodDropAni() {
    opTimeUsedLog("");
    for (int index = 0; index < kDropAnimations; ++index) {
        const float frameRate = rng().real(kSlowestFrameRate, kFastestFrameRate);
        // Numbers 1 to 30 start at frame 0, and 31 to 60 at frame 30. At 50 frames a second, a
        // frame lasts 0.02 seconds and a loop 1.2.
        cacheAnimationAni("xiaochu_%d.png", kDropFrames, kFirstFrames[index / kAnimationsPerFirstFrame], 1 / frameRate,
                          dropAnimationName(index + 1), kEndlessLoops);
    }
    opTimeUsedLog("cache anis");
}

void uncacheWoodDropAni() {
    for (int number = 1; number <= kDropAnimations; ++number)
        animations().remove(dropAnimationName(number));
}

Ref<Action> getWoodDropAni() {
    // When nothing is cached under the name, `act::animate` returns an instant that leaves the
    // sprite as it is.
    return act::animate(animations().find(dropAnimationName(rng().between(1, kDropAnimations))));
}
