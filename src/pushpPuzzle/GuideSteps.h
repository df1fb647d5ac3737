// The moves of the guided first game. Its board is the solved one, but for the tiles that these moves bring home.
#pragma once

#include "engine/core/Json.h"
#include "pushpPuzzle/SlidingRules.h"

#include <span>

struct GuideStep {
    int tile;
    engine::Vec2 start;
};

/// Empty for a group that has no guide.
std::span<const GuideStep> guideStepsFor(int group);

/// The guide's board, in the form of a level's save.
json11::Json guideBoardFor(int group, engine::Size puzzle);
