// The grid of the sliding-tile mode, and that mode's names for the grid types.
#pragma once

#include "board/TileGrid.h"

using pushpVector = CVector;
using pushpMapCfgKernal = MapCfgKernal;

/// The part of the sliding configuration that its grid and board rely on. `ppPuzzleConfig` derives from it, which
/// gives `ppPuzzleConfig::pushpeDir` and `g_pppConfig->oppositeDirs` without the boards depending on the mode.
struct pushpGridConfig {
    using pushpeDir = eDir;
    using pushpeMapType = eMapType;
    using pushpeTileAnchor = eTileAnchor;

    static constexpr std::span<const pushpeDir> oppositeDirs{gDirOp};
};

class pushpMapAssisant : public TileGrid {
public:
    /// Builds an empty grid. The outline is never drawn.
    void setUpWithUserMap(const pushpMapCfgKernal& config) { setUp(config); }

    /// The layout's directions; `all8` adds the diagonals on square and diamond grids.
    std::vector<pushpGridConfig::pushpeDir> getMapDirArr(bool all8 = false) const { return layoutDirs(all8); }

    /// The region around `start`, breadth first. The start is part of it only when a neighbour leads back to it.
    Cells searchSameValuePos(const engine::Vec2& start, const RegionTest& test) const {
        return flood(start, test, {.startFirst = false, .shuffle = false, .excluded = {}});
    }
};
