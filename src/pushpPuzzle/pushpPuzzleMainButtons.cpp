// The three buttons, the tip after the last opened picture, and the interstitials between levels.
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/InterstitialGate.h"
#include "data/PictureList.h"
#include "engine/core/Log.h"
#include "framework/Ads.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/DesignSize.h"
#include "framework/PzCoreAudio.h"
#include "framework/PzCoreButton.h"
#include "pushpPuzzle/pushpPuzzleMain.h"

using namespace engine;
using json11::Json;

namespace {

/// Longer than the wait for the shuffle.
constexpr float kReplaySaveSeconds = 0.35f;
constexpr float kAdDelaySeconds = 0.5f;
constexpr float kLateAdDelaySeconds = 0.1f;

} // namespace

// Tells the three buttons apart by comparing `sender` with the members that hold them; `tag` is
// only logged. A press does nothing during the guide, while buttons are disabled, or between a
// replay and its save, but `clickArmed` is set again in each of these cases too.
void ppPuzzleMain::CoreClickButton1(QCoreLayer* sender, int tag) {
    logInfo("onclick mainLayer button Tag = %d", tag);
    if (g_guideOver && buttonsEnabled && !replayBusy) {
        if (sender == btnOverJigsawnext.get())
            onNextPicture();
        else if (sender == btnreplaygame.get())
            onReplay();
        else if (sender == btnBackJigsaw.get())
            onBackToWall();
    }
    sender->clickArmed = true;
}

void ppPuzzleMain::onNextPicture() {
    // Comes first because the save is keyed by `level`, which starting the next picture replaces.
    saveNow();
    // Levels count from 1 and pictures from 0, so `level` used as an index is the next picture.
    // With 5 opened pictures, level 4 goes on to index 4, while level 5 has nothing left and shows
    // the tip.
    if (level >= g_data->_openedJigsawCnt || level >= std::ssize(g_levelsCfgArr))
        return openNextTipLayer();

    g_snd->playEFSound(g_bCfg->sndBtn);
    const int nextIndex = level;
    // Only the wall can fetch a picture's pack.
    if (!g_levelsCfgArr[nextIndex].isLocal)
        return goToWall(nextIndex, false, {});
    loadCCBFinish(level + 1, false);
    onEvent("onNextGame");
    showDueAd("Push_Before", kLateAdDelaySeconds);
}

void ppPuzzleMain::onReplay() {
    if (!previewSprite)
        return;
    // Outlasts `buttonsEnabled`, which is off only during the restart itself: this flag holds
    // until the timer below has saved. Saving at once would write nothing, since a board that
    // waits for its shuffle is skipped.
    replayBusy = true;
    g_snd->playEFSound(g_bCfg->sndBtn);
    buttonsEnabled = false;
    restartUnfinished();
    buttonsEnabled = true;
    once("randomOver", kReplaySaveSeconds, [this](float) {
        replayBusy = false;
        saveNow();
    });
}

void ppPuzzleMain::onBackToWall() {
    saveNow();
    g_snd->playEFSound(g_bCfg->sndBtn);
    // A finished level already owes its interstitial from `openOverLayer`.
    if (!isLevelFinished())
        oweAd("Push_Back");
    goToWall(level - 1, isLevelFinished(), tileRecords());
}

void ppPuzzleMain::goToWall(int pictureIndex, bool finished, Json::array boardInfo) {
    fitDesignSize();
    leaveFor("jigsawMapLayer.ccbi", wallArgument(pictureIndex, finished ? 1 : 0, std::move(boardInfo)));
}

void ppPuzzleMain::leaveFor(const std::string& layout, const Json& argument) {
    g_snd->stopAllBG();
    // Takes the result of the scene change, so a change that reports false lets the tip's buttons
    // work again after `onNextTipOk` has set the flag.
    leaving = goToScene(layout, argument);
}

void ppPuzzleMain::openNextTipLayer() {
    if (nextTipLayer)
        return;
    nextTipLayer = loadLayerFromCCB("jigsawNextTip.ccbi", this);
    addModalPopup(nextTipLayer);
    playAnimationOther(nextTipLayer, "inAni");
}

void ppPuzzleMain::closeNextTipLayer(Callback then) {
    playAnimationOther(nextTipLayer, "closeAni", [this, then = std::move(then)] {
        // Empties the member, which `openNextTipLayer` checks before it loads another tip, while
        // the temporary reference keeps the layer alive through its removal.
        std::exchange(nextTipLayer, nullptr)->removeFromParent();
        if (then)
            then();
    });
}

void ppPuzzleMain::onNextTipClose(Node*, ControlEvent) {
    if (!leaving)
        closeNextTipLayer({});
}

void ppPuzzleMain::onNextTipOk(Node*, ControlEvent) {
    // Set before the closing animation starts, so a second press on either button of the tip is
    // ignored while it runs.
    if (std::exchange(leaving, true))
        return;
    closeNextTipLayer([this] {
        g_data->saveData();
        leaveFor("gameLayer3D.ccbi", {});
        showDueAd("Push_After", kLateAdDelaySeconds);
    });
}

void ppPuzzleMain::oweAd(const std::string& placement) {
    adPending = true;
    if (test_ad_overInstant)
        showDueAd(placement, kAdDelaySeconds);
}

void ppPuzzleMain::showDueAd(const std::string& placement, float delay) {
    // The debt is cleared before the gate is asked, so one due interstitial leads to one request
    // at most, even if the gate is closed at that moment.
    if (std::exchange(adPending, false))
        dealShowOverFb(beAdCanShould(), delay, false, true, placement);
}
