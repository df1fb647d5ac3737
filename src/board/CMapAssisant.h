// The grid of the jigsaw board, the block board and the offered block shapes.
#pragma once

#include "board/TileGrid.h"

class CMapAssisant : public TileGrid {
public:
    /// Builds an empty grid; development builds also draw its outline.
    void setUpWithUserMap(const MapCfgKernal& config);

    std::vector<eDir> getMapDirArr() const { return layoutDirs(false); }
    /// The offsets of the cell's neighbours; `all8` adds the corners on square and diamond grids.
    Cells getAroundTposesOffsetArr(engine::Vec2 cell, bool all8) const;

    /// The region around `start`, breadth first with the start in front. `shuffle` takes neighbours in random order.
    Cells searchSameValuePos(const engine::Vec2& start, const Cells& excluded, const RegionTest& test,
                             bool shuffle) const;
};
