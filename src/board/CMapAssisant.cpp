/*
 * Hands set-up, neighbour offsets and region search on to the general grid, fixing the options
 * that the boards need.
 */
#include "board/CMapAssisant.h"

#include "framework/BuildSwitches.h"

using engine::Vec2;

void CMapAssisant::setUpWithUserMap(const MapCfgKernal& config) {
    setUp(config);
    if (!g_release)
        _drawDebugLayer();
}

TileGrid::Cells CMapAssisant::getAroundTposesOffsetArr(Vec2 cell, bool all8) const {
    // The offsets are copied, so the caller gets a list of its own to reorder or trim.
    const auto offsets = neighbourOffsets(cell, all8);
    return {offsets.begin(), offsets.end()};
}

TileGrid::Cells CMapAssisant::searchSameValuePos(const Vec2& start, const Cells& excluded, const RegionTest& test,
                                                 bool shuffle) const {
    return flood(start, test, {.startFirst = true, .shuffle = shuffle, .excluded = excluded});
}
