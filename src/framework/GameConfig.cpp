/*
 * Defines the global configuration tables and completes the jigsaw layouts, whose offsets and
 * sheet names are derived from the other values.
 */
#include "framework/GameConfig.h"

#include <array>

GameCfg g_gameCfg{{640, 1136}, "picturewall", kFitByRatio};

const std::vector<sScoreAlg> g_scoreAbTestArr{
    {0, 0, 0, 0, 0, 0, 0, 0},    {150, 7, 150, 6, 10, 0, 0, 0},    {150, 7, 90, 4, 10, 0, 0, 0},
    {50, 3, 75, 3, 10, 0, 0, 0}, {150, 7, 150, 6, 10, 0, 5, 0.5f},
};

const std::vector<std::string> jigsawSmallVec{"pJigsawSmall", "pJigsawLightShadowSmall", "pJigsawLineSmall"};

std::string ten_levelJson;

// Prefix, rows, columns and cell size are given here; the two empty members wait for
// `completeJigsawLayouts`.
std::vector<sJigsawPieceCfg> jigsawCfgArr{
    {"", 8, 6, {126, 126}, {}, {}},
    {"4_6_", 6, 4, {188, 168}, {}, {}},
    {"3_4_", 4, 3, {252, 252}, {}, {}},
    {"9_12_", 12, 9, {84, 84}, {}, {}},
};

const std::vector<std::string> jigsawVec{"pJigsawShadowUp", "pJigsawShadowDown", "pJigsawLine", "pJigsawLight",
                                         "pJigsaw"};

const std::vector<std::string> wood3dVec{"pTile3d", "pTile3dDrop-0"};

sOnlineMannalCfg g_guideCfg{{8, 8}, {}, {}, {}, {}};

void completeJigsawLayouts() {
    for (sJigsawPieceCfg& layout : jigsawCfgArr) {
        // Cleared first, so that a repeated call does not list the sheets twice.
        layout.files.clear();
        for (const std::string& sheet : jigsawVec)
            layout.files.push_back(layout.prefix + sheet);
        // Centres the grid: 4 columns of 188 fill 752 of 756, giving an x offset of 2. The other
        // layouts fill the area exactly and get 0.
        layout.offset = {(kJigsawAreaWidth - layout.cols * layout.cellSize.width) / 2,
                         (kJigsawAreaHeight - layout.rows * layout.cellSize.height) / 2};
    }
}

int getPigWaitSeconds() {
    constexpr std::array pigWaitTable{0, 300, 900, 1800, 5400};
    return pigWaitTable[2];
}
