/*
 * Compares the level stored for the current mode with the ad-free limit.
 */
#include "data/InterstitialGate.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"

bool beAdCanShould() {
    const ModeCfg* mode = g_data->getCurModeCfg();
    int level = g_data->_lvlsPlaying[g_data->getLevelKey(mode)];
    const bool skipsGuide = level == 1 && mode->gameMode == kModeNormal && g_bCfg->guideOn == 0;
    // With the default limits this makes 4, which is still not above 4.
    if (skipsGuide)
        level = g_bCfg->guideLevels + 1;
    return level > g_bCfg->adFreeLevels;
}
