// The eight directions from a cell of a tile board to its neighbours, which the boards and the tile shading share.
#pragma once

enum eDir : int {
    kDirUp,
    kDirRight,
    kDirDown,
    kDirLeft,
    kDirUpLeft,
    kDirUpRight,
    kDirDownLeft,
    kDirDownRight,
    kDirNone,         ///< No direction; also the way from a cell to itself.
    kDirNotNeighbour, ///< The two cells do not touch on this layout.
};

constexpr int kDirCount = 8;

/// True for the eight directions that lead somewhere.
constexpr bool isStepDir(eDir dir) {
    return dir >= kDirUp && dir < kDirCount;
}

/// The opposite of each direction.
inline constexpr eDir gDirOp[] = {kDirDown,     kDirLeft,    kDirUp,     kDirRight, kDirDownRight,
                                  kDirDownLeft, kDirUpRight, kDirUpLeft, kDirNone,  kDirNotNeighbour};
