// The game's fixed configuration: the tables that exist before any of its code runs.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

/// How the design size is fitted to the screen.
enum eFitMode { kFitByRatio = 0, kFitHeight = 1, kFitWidth = 2 };

struct GameCfg {
    engine::Size designSize;
    std::string appId;
    int fitMode = kFitByRatio;
};

extern GameCfg g_gameCfg;

/// The area in which a jigsaw is played, which is also the size of every picture.
constexpr float kJigsawAreaWidth = 756;
constexpr float kJigsawAreaHeight = 1008;

/// One way of cutting a picture into a grid of pieces.
struct sJigsawPieceCfg {
    std::string prefix; ///< In front of the names of its mask sheets and frames.
    int rows = 0;
    int cols = 0;
    engine::Size cellSize;
    engine::Vec2 offset;            ///< Of the grid inside the play area.
    std::vector<std::string> files; ///< The sheets to cache before cutting.
};

/// The piece layouts, by a picture's size type.
extern std::vector<sJigsawPieceCfg> jigsawCfgArr;
/// The sheets of every piece layout, without prefix and extension.
extern const std::vector<std::string> jigsawVec;
/// The sheets of the small pieces.
extern const std::vector<std::string> jigsawSmallVec;
/// The sheets of the block mode.
extern const std::vector<std::string> wood3dVec;

/// Fills in the `offset` and `files` of every piece layout.
void completeJigsawLayouts();

/// One variant of the rule by which the block mode grants coins.
struct sScoreAlg {
    int firstBase = 0;
    int firstSteps = 0;
    int stepBase = 0;
    int stepSteps = 0;
    int stepPerCoin = 0;
    float lateFactor = 0;
    int scaleDivisor = 0;
    float stepScale = 0;
};

extern const std::vector<sScoreAlg> g_scoreAbTestArr;

/// A scripted level of the block mode.
struct sOnlineMannalCfg {
    engine::Size mapSize;
    std::vector<std::vector<int>> startTiles; ///< Each is value, column, row.
    std::vector<std::vector<int>> shapeLists; ///< Pattern ids in offering order.
    std::vector<int> extraValues;
    std::vector<int> coinCells; ///< Per shape, the 1-based number of its coin cell; 0 for none.
};

extern sOnlineMannalCfg g_guideCfg;
/// The scripted levels of this build; empty when it has none.
extern std::string ten_levelJson;

/// The length of the block mode's gift countdown.
int getPigWaitSeconds();
