/*
 * Reads and writes the number of the current game, kept in the progress under a key made from the
 * current mode's configuration.
 */
#include "blocks/GameCount.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "framework/BuildSwitches.h"

#include <algorithm>

namespace blocks {

namespace {

constexpr int kBlocksOnlyGroup = 1;

int& storedCount() {
    return g_data->_lvlsPlaying[g_data->getLevelKey(g_data->getCurModeCfg())];
}

} // namespace

bool playsOnlyBlocks() {
    return g_slidingTest == kBlocksOnlyGroup;
}

int currentGameNumber() {
    // A record that lacks the count reads as 0.
    const int count = std::max(storedCount(), 1);
    // With `guideLevels` at 3, a stored 1 is reported as 4, while the stored count stays 1.
    const bool skipsGuide = count == 1 && g_data->getCurModeCfg()->gameMode == kModeNormal && !g_bCfg->guideOn;
    return skipsGuide ? g_bCfg->guideLevels + 1 : count;
}

void setGameNumber(int number) {
    holdGameNumber(number);
    g_data->saveData();
}

void holdGameNumber(int number) {
    storedCount() = number;
}

} // namespace blocks
