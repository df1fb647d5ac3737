/*
 * Runs the start-up steps in an order that gives each one what it reads: constants before saved
 * progress, and both before the picture list, whose length and costs decide which pictures the
 * held pieces open.
 */
#include "data/Bootstrap.h"

#include "data/CDataCenter.h"
#include "data/CEffectPool.h"
#include "data/CGuide.h"
#include "data/CSpinePoolSync2.h"
#include "data/CStyle.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/PictureDownloads.h"
#include "data/PictureList.h"
#include "data/Shapes.h"
#include "framework/BuildSwitches.h"

namespace {

constexpr int kLatePictureCost = 15;
/// The online list is asked for once no more than this many built-in pictures are left to open.
constexpr int kOnlineListLead = 2;

void createSingletons() {
    g_style = CStyle::instance();
    // Must precede `CDataCenter::instance()`, whose constructor reads the storage key through
    // `g_bCfg`.
    g_bCfg = CbCfg::instance();
    g_guide = CGuide::instance();
    g_data = CDataCenter::instance();
    g_efxPool = CEffectPool::instance();
    g_spinePool = CSpinePoolSync2::instance();
}

// Leaves a long enough list alone. For four pictures, {5, 10} becomes {0, 5, 10, 15} when the
// first is free, else {5, 10, 15, 15}.
void completePictureCosts(std::vector<int>& costs, std::size_t pictureCount) {
    if (costs.size() >= pictureCount)
        return;
    if (test_firstJigsawDonate)
        costs.insert(costs.begin(), 0);
    costs.resize(pictureCount, kLatePictureCost);
}

void loadPictures() {
    discardUnfinishedPacks();
    discardCutDownloads();
    dealLevelsCfg();
    g_bCfg->jigsawCnt = static_cast<int>(g_levelsCfgArr.size());
    completePictureCosts(g_bCfg->jigsawCosts, g_levelsCfgArr.size());

    std::vector<int> opened;
    // Its loop is bounded by the count and the costs set above.
    g_data->dealPieceLeftAutoMultiOpenJigsaws(opened);
    if (g_bCfg->onlineJigsawList != 0 && g_data->_openedJigsawCnt >= g_data->getLocalJigsawCnt() - kOnlineListLead)
        updateJigsawOnlineCfg();
}

} // namespace

void initStyle() {
    createSingletons();
    initMapCfgs();
    preparePatterns();
    if (g_release)
        g_bCfg->jigsawEditor = false;
    loadPictures();
}
