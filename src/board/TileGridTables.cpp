/*
 * Holds the constant tables that turn directions into cell offsets, pixel steps and angle sectors.
 * Tables of eight steps are indexed by `eDir`, so their order must follow that enum. Cell offsets
 * count y downwards, while anchors and pixel steps count it upwards.
 */
#include "board/TileGrid.h"

using engine::Vec2;

// clang-format off
const std::array<Vec2, 8> TileGrid::dirDeltaArr    {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
const std::array<Vec2, 4> TileGrid::dirDeltaArrHalf{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// For a 64 by 32 cell, the entry {2, -2} is two half cells right and two down: (64, -32), the
// bottom-right corner.
const std::array<Vec2, 9> TileGrid::anchorDeltaArr{{{0, 0},  {2, 0},  {1, 0},
                                                    {0, -2}, {2, -2}, {1, -2},
                                                    {0, -1}, {2, -1}, {1, -1}}};

const std::array<Vec2, 8> TileGrid::isoDistances {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {0, 2},  {2, 0}, {-2, 0},  {0, -2}}};
// Left and right are zero because hexagons in columns have no neighbour straight across; in
// `hex2Distances` the same holds for up and down.
const std::array<Vec2, 8> TileGrid::hexDistances {{{0, 2}, {0, 0},  {0, -2},  {0, 0},  {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
const std::array<Vec2, 8> TileGrid::hex2Distances{{{0, 0}, {2, 0},  {0, 0},   {-2, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

const std::array<Vec2, 6> TileGrid::hexSearch0 {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {1, -1}}};
const std::array<Vec2, 6> TileGrid::hexSearch1 {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, 1},  {1, 1}}};
const std::array<Vec2, 6> TileGrid::hex2Search0{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {-1, -1}, {-1, 1}}};
const std::array<Vec2, 6> TileGrid::hex2Search1{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1},  {1, 1}}};

// Each table pairs by index with its A table: in an even column, kDirDownLeft steps like kDirLeft.
const std::array<eDir, 2> TileGrid::hexC1  {kDirDownLeft, kDirDownRight};
const std::array<eDir, 2> TileGrid::hexC1A {kDirLeft,     kDirRight};
const std::array<eDir, 2> TileGrid::hexC2  {kDirUpLeft,   kDirUpRight};
const std::array<eDir, 2> TileGrid::hexC2A {kDirLeft,     kDirRight};
const std::array<eDir, 2> TileGrid::hex2C1 {kDirUpRight,  kDirDownRight};
const std::array<eDir, 2> TileGrid::hex2C1A{kDirUp,       kDirDown};
const std::array<eDir, 2> TileGrid::hex2C2 {kDirUpLeft,   kDirDownLeft};
const std::array<eDir, 2> TileGrid::hex2C2A{kDirUp,       kDirDown};

const std::array<eDir, 8> TileGrid::deg2Dir    {kDirRight, kDirUpRight,  kDirUp,   kDirUpLeft,
                                                kDirLeft,  kDirDownLeft, kDirDown, kDirDownRight};
// Entry 0 covers 0 to 59 degrees here, but 330 to 29 in `deg2DirHex2`.
const std::array<eDir, 6> TileGrid::deg2DirHex {kDirUpRight, kDirUp, kDirUpLeft, kDirDownLeft, kDirDown, kDirDownRight};
const std::array<eDir, 6> TileGrid::deg2DirHex2{kDirRight, kDirUpRight, kDirUpLeft, kDirLeft, kDirDownLeft, kDirDownRight};
// clang-format on

const engine::ColorF TileGrid::debugLayerColor{1, 0, 0, 1};
