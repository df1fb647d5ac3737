// The sliding mode's sizes, constants and switches. Its boards and scenes write some of them, and what they write
// holds until it is written again, across levels.
#pragma once

#include "board/pushpMapAssisant.h"

#include <map>
#include <vector>

struct ppPuzzleConfig : pushpGridConfig {
    /// Columns and rows of the grid.
    engine::Size mapSize{5, 5};
    /// Columns and rows of picture tiles; set it through `setPuzzleSize`.
    engine::Size puzzleSize{4, 4};
    int tileCount = 16;

    engine::Size tileSize{158, 158};
    engine::Size borderTileSize{166, 166};
    engine::Size boardContainerSize;
    /// One tile's cut of the picture, and the scale that brings it to 150 pixels.
    engine::Size tilePictureSize{150, 150};
    float tilePictureScale = 0;

    int bottomPictureIndex = 2;
    int defaultGid = -1;
    pushpeMapType mapOrientation = kMapSquare;
    /// An `eBoardFit`: the grid is scaled to its container's width.
    int fitMode = 1;
    bool eightWay = false;
    /// Tiles with one of these values cast the "c" variant of their shadow.
    std::vector<int> shadowVariantValues{1, 4, 5, 9, 12, 13, 14, 16, 18};

    /// How far the finger must travel before the tile follows it.
    int dragThreshold = 15;
    float moveStepDuration = 0.05f;
    bool slideEnabled = true;
    bool cutTilesFromPicture = true;

    /// The board has changed since it was last saved.
    bool boardDirty = false;

    /// The tile of each step of the guide, and where it starts and must end, by tile number.
    std::vector<int> guideTileIds;
    int guideStepCount = 0;
    std::map<int, engine::Vec2> guideStartCells;
    std::map<int, engine::Vec2> guideTargetCells;

    int gridWidth() const { return static_cast<int>(mapSize.width); }
    int puzzleColumns() const { return static_cast<int>(puzzleSize.width); }

    void setPuzzleSize(engine::Size size) {
        puzzleSize = size;
        tileCount = static_cast<int>(size.width * size.height);
    }
};

inline ppPuzzleConfig* const g_pppConfig = new ppPuzzleConfig;
