// The game's start-up sequence.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class Payload;
}

/// Readies everything that the game needs and builds its first scene, the picture wall; null when that fails to load.
/// Runs once.
engine::Ref<engine::Scene> startGame();

/// Sets `g_slidingTest` to the install's user group, which is drawn on the very first start.
void readUserGroup();

/// Reorders the pictures for the install channel that the Java side has found out late.
void onChannelCaught(const engine::Payload& event);

/// Reports the device's memory to the usage statistics.
void setDeviceMemInfo();

/// Where a build with scripted levels fills `g_guideCfg`. This one has none.
void initMannalLvls();
