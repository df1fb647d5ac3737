// The orders in which pieces come into play: in the tray, in waves, in the guide and in autoplay.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// How a board of one size type deals its pieces.
struct DealingPlan {
    /// Pieces per wave; together, all of them.
    std::vector<int> waves;
    /// The home cells of the pieces in the order in which the guide deals them. Empty: this size has no guide.
    std::vector<engine::Vec2> guideOrder;
    /// Where the guide's first waves land.
    std::vector<std::vector<engine::Vec2>> guideWaveCells;
    int guideSteps = -1;
    /// With this many steps left, the guide has the biggest group moved to where it belongs.
    int guideHomeStep = -1;
};

const DealingPlan& dealingPlan(int sizeType);

/// An order of the 48 pieces that makes autoplay repeatable.
extern const std::vector<int> g_fixedAutoplayOrder;

/// A tray order in which pieces that belong together come at about the same time.
struct TrayPreset {
    std::vector<int> ids;
    /// The lengths of the stretches of `ids` that are shuffled, each on its own.
    std::vector<int> groupSizes;
};

extern const std::vector<TrayPreset> g_trayOrderPresetArr;

/// The ids from 1 to `pieceCount`.
std::vector<int> allPieceIds(int pieceCount);

/// The valid ids of `wish`, once each, followed by all that it lacks.
std::vector<int> completedOrder(const std::vector<int>& wish, int pieceCount);

/// The pieces that are not `onBoard`: as `saved` when that holds exactly those, else in a newly drawn order.
std::vector<int> trayOrder(int pieceCount, const std::vector<int>& onBoard, const std::vector<int>& saved);
