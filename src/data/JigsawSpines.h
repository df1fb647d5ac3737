// Creates and starts the skeleton animations that bring a picture to life.
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {
class Skeleton;
}

/// Which animations a skeleton plays. Any other value plays nothing.
enum spineAniType : int {
    kSpineLoop = 0,           ///< "1" looped.
    kSpineOnce = 1,           ///< "1".
    kSpineIntroThenLoop = 2,  ///< "1", then "2" looped.
    kSpineIntroThenCycle = 3, ///< "1", then "2" and "3" in turn for ever.
    kSpineTwoThenLoop = 4,    ///< "1", "2", then "3" looped.
    kSpineTwoOnce = 5,        ///< "1", then "2".
    kSpineAmbient = 7,        ///< "1" looped, from the start of a board.
    kSpineFinale = 8,         ///< "animation", when the picture is finished.
    kSpineAmbientWhole = 10,  ///< "animation" looped, from the start of a board.
    kSpineShine = 11,         ///< "1"; for a picture without skeletons of its own.
};

/// The skeleton of the files `name`, already playing; null when they are missing or damaged.
engine::Ref<engine::Skeleton> createJigsawSpine(const std::string& name, float scale, spineAniType mode);

/// Replaces whatever the skeleton plays.
void playJigsawSpineAni(engine::Skeleton* skeleton, spineAniType mode);

/// Queues the animations once each, and again whenever the last has ended.
void spineAniCircleRepeat(engine::Skeleton* skeleton, const std::vector<std::string>& names);
