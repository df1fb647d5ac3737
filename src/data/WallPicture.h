// The picture inside a frame of the wall.
#pragma once

#include "data/jigsawLevelCfg.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

/// A node with the picture centred on its origin: a still image under its mask and overlay or, for an animated picture
/// that is not `locked`, its skeletons. An `open` picture shows in full, and its skeletons start after `delay` seconds.
engine::Ref<engine::Node> createJigsawSceneLogoMap(jigsawLevelCfg picture, bool locked, bool open, float delay);
