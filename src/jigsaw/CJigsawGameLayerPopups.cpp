// Pausing, winning, and the ways on from there: restart, the next picture, the block game and the wall.
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/InterstitialGate.h"
#include "framework/Ads.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Touches.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"

using namespace engine;

namespace {

constexpr bool kLockInput = true;

// Seconds until the interstitial that follows a picture.
constexpr float kAdDelayAtWin = 0.5f;
constexpr float kAdDelayGoingOn = 0.1f;
constexpr float kAdDelayAtWall = 1;

/// The developers' button steps through this many pictures.
constexpr int kSteppedPictures = 8;

// A finished picture that was opened only for viewing does not count as won, so it earns no
// interstitial.
bool isWon(const CJigsawBoard& board) {
    return board.mode() == kJigsawNormal && board.isOver();
}

} // namespace

// The two flags cover the time in which an animation leads out of the scene. The tagged child
// covers animations that lock the input.
bool CJigsawGameLayer::isChangingOver() const {
    return _backClicked || _tipOkClicked || childTagged(kTouchBlockerTag);
}

void CJigsawGameLayer::onPause(Sender, Event) {
    if (_board->isGuiding())
        return;
    // With autoplay configured, this button starts the autoplay and does not pause.
    if (g_bCfg->autoPlay)
        _board->autoplayStart();
    else
        togglePause();
}

void CJigsawGameLayer::togglePause() {
    playClickSound();
    // The animation is chosen by the old state, so it must come before the flag is flipped.
    playAnimation(_bPause ? "pause_out" : "pause_in");
    _ctrlGamePause(!_bPause);
}

void CJigsawGameLayer::_closePausePop() {
    if (_bPause)
        togglePause();
}

void CJigsawGameLayer::restartPicture() {
    // Read first, because _onStart replaces the board that knows the level.
    const int level = _board->level();
    // Reset before _onStart, which chooses between playing and viewing by what is recorded as
    // finished.
    g_data->setJigsawState(level, 0, false);
    _onStart(true, level);
}

void CJigsawGameLayer::onRestartPop(Sender, Event) {
    playClickSound();
    _closePausePop();
    restartPicture();
    onEvent("onRestartPop");
}

void CJigsawGameLayer::openOverLayer() {
    // The last piece may fall into place while the scene is already on its way out; no win popup
    // is opened then.
    if (_backClicked)
        return;
    jigsawScrollViewOver();
    _closePausePop();
    playAnimation("in_win", {}, kLockInput);
    // There is no next picture after the last: with a count of 50, picture 50 hides the button.
    setPzNodeVisible("btnNextGame", _board->level() != g_bCfg->jigsawCnt);
    if (isWon(*_board)) {
        // Only noted here. Unless the test switch pays it at once, it is paid on the way to the
        // next picture, the wall or the block game.
        _adOwed = true;
        if (test_ad_overInstant)
            payOwedAd(kAdDelayAtWin);
    }
}

void CJigsawGameLayer::payOwedAd(float delay) {
    // The debt is cleared as it is read, so one win leads to at most one request however many ways
    // on call this.
    if (std::exchange(_adOwed, false))
        dealShowOverFb(beAdCanShould(), delay, false);
}

void CJigsawGameLayer::onRestartOver(Sender, Event) {
    playClickSound();
    // Runs when the popup has played out, so the board is not replaced underneath it. Restarting
    // pays no owed interstitial; the debt stays for a later way on.
    const auto restart = [this] {
        restartPicture();
        onEvent("onRestartOver");
    };
    playAnimation("out_win", restart, kLockInput);
}

void CJigsawGameLayer::onNextGame(Sender, Event) {
    playClickSound();
    const int next = _board->level() + 1;
    // A picture not opened yet leads to the tip. One that is opened but not available locally
    // leaves the win popup as it is.
    if (g_data->_openedJigsawCnt < next)
        return _openTipLayer();
    if (!findPicture(next))
        return;
    // Keeps its own copy of the number, since it runs after this method has returned.
    const auto goOn = [this, next] {
        _onStart(false, next);
        onEvent("onNextGame");
        payOwedAd(kAdDelayGoingOn);
    };
    playAnimation("out_win", goOn, kLockInput);
}

void CJigsawGameLayer::onNextJigsaw(Sender, Event) {
    // Steps from 1 to 8 and round again: 1 gives 2, and 8 gives 8 % 8 + 1 = 1.
    g_jigsawLvl = g_jigsawLvl % kSteppedPictures + 1;
    _onStart(false, g_jigsawLvl);
}

void CJigsawGameLayer::_openTipLayer() {
    // One tip at a time: a second tap while it is up changes nothing.
    if (_tipLayer)
        return;
    const Ref<QCoreLayer> tip = loadLayerFromCCB("jigsawNextTip.ccbi", this);
    _tipLayer = tip;
    addModalPopup(tip);
    playAnimationOther(tip, "inAni");
}

// Needs an open tip. The handle is emptied as the layer is removed, so the tip can be opened
// again, and `then` runs last, when it is gone.
void CJigsawGameLayer::_closeTipLayer(Callback then) {
    playAnimationOther(_tipLayer, "closeAni", [this, then = std::move(then)] {
        std::exchange(_tipLayer, {})->removeFromParent();
        if (then)
            then();
    });
}

void CJigsawGameLayer::onTipClose(Sender, Event) {
    _closeTipLayer({});
}

void CJigsawGameLayer::onTipOk(Sender, Event) {
    // Set before the closing animation, so isChangingOver holds the other buttons back until the
    // scene changes.
    _tipOkClicked = true;
    playClickSound();
    _closeTipLayer([this] {
        // Saved while the board is still there, ahead of the change of scene.
        _board->saveWhenAppTerminate();
        goToScene("gameLayer3D.ccbi");
        payOwedAd(kAdDelayGoingOn);
    });
}

void CJigsawGameLayer::onBack(Sender, Event) {
    // Also keeps openOverLayer from showing the win popup during the way out.
    _backClicked = true;
    playClickSound();
    if (g_bCfg->finishOnBack)
        g_data->setJigsawState(_board->level(), 1, false);
    playAnimation(
        "out", [this] { returnToWall(); }, kLockInput);
}

void CJigsawGameLayer::returnToWall() {
    _board->saveWhenAppTerminate();
    // The wall counts pictures from 0, so level 5 is sent as 4. A picture is reported as finished
    // when it was won here, or in any case when finishOnBack is set.
    goToScene("jigsawMapLayer.ccbi", json11::Json::object{
                                         {"type", "back"},
                                         {"curPlayIdx", _board->level() - 1},
                                         {"finish", g_bCfg->finishOnBack || isWon(*_board) ? 1 : 0},
                                         {"storyMode", _storyMode ? 1 : 0},
                                         {"bookIdx", _bookIdx},
                                     });
    payOwedAd(kAdDelayAtWall);
}
