// The guided first game of an install, and the layer that ends it.
#include "data/CbCfg.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Touches.h"
#include "pushpPuzzle/GuideSteps.h"
#include "pushpPuzzle/ppPuzzleBoard.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

using namespace engine;

// Only the list of ids is cleared. The start and target cells are written per tile, so a tile
// without a step keeps what it had.
void ppPuzzleMain::fingerBegin() {
    ppPuzzleConfig& config = *g_pppConfig;
    config.guideTileIds.clear();
    for (const GuideStep& step : guideStepsFor(g_slidingTest)) {
        config.guideTileIds.push_back(step.tile);
        config.guideStartCells[step.tile] = step.start;
        // Each step leads its tile to the cell it has in the solved picture, which depends on the
        // number of columns.
        config.guideTargetCells[step.tile] = homeCellOf(step.tile, config.puzzleColumns());
    }
    config.guideStepCount = static_cast<int>(config.guideTileIds.size());
}

void ppPuzzleMain::guideBegin() {
    g_guideStep = 0;
    // A guide board that does not fit the current puzzle size is refused, and then no step is
    // shown.
    if (startFromStateData(guideBoardFor(g_slidingTest, g_pppConfig->puzzleSize)))
        board->onNextGuide(g_guideStep);
}

void ppPuzzleMain::openReplayLayer() {
    replayLayer = loadLayerFromCCB("replayLayer.ccbi");
    if (!replayLayer)
        return;
    addChild(replayLayer);
    replayLayer->playAnimation("inAni");

    // The layer stays in the scene, so it must let touches pass once the guide is over.
    if (Node* area = replayLayer->member("btnTouchNode"))
        addSingleTouchListener(
            area, [area](const Touch& touch) { return !g_guideOver && isTouchedInNode(area, touch); }, {},
            [this](const Touch&) { endGuide(); }, {}, true);
}

void ppPuzzleMain::endGuide() {
    // Later touches find the flag set and stop here. Setting it also makes the touch area above
    // let touches through.
    if (std::exchange(g_guideOver, true))
        return;
    // Stored at once, so that the guide stays over after a restart.
    store().setBool(kGuideOverKey, true);
    g_snd->playEFSound(g_bCfg->sndBtn);
    restartUnfinished();
    replayLayer->playAnimation("closeAni");
}
