// What the block mode keeps ready: its sprite sheets, the animations of falling tiles and a pool of smoke effects.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Action;
}

/// Prepares all three. Does nothing while they are prepared.
void dealCacheWoodRes();
/// Gives all three up, shortly afterwards.
void dealRleaseWoodRes();

void cacheWoodDropAni();
void uncacheWoodDropAni();
/// An action that plays one of the drop animations, chosen at random.
engine::Ref<engine::Action> getWoodDropAni();
