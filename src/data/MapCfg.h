// The configurations of the four block boards and of the jigsaw board.
#pragma once

#include "board/GridTypes.h"

#include <string>
#include <vector>

struct MapCfg : MapCfgKernal {
    std::vector<engine::Vec2> presetCells; ///< Blocked from the start.
    int shapeSlots = 0;                    ///< Shapes offered at a time.
    int baseSpecies = 0;                   ///< Kinds of shape, before the level is added.
    // Prefixes of image names.
    std::string bkImg;
    std::string hintImg;
    std::string shadowImg;
    std::string tileImg;
    engine::Size shapeGridSz; ///< Of the grid in which a shape pattern is drawn.
    bool uniqueShapes = true; ///< Shapes that are offered together all differ.
};

struct MapCfgJigsaw : MapCfgKernal {};

/// By board type. Boards work on copies.
extern std::vector<MapCfg> g_mapCfg;
extern MapCfgJigsaw g_jigsawCfg;

/// Fills both in; until then they are empty.
void initMapCfgs();
