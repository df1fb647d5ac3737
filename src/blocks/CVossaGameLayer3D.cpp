// Setting the scene up, starting games, routing touches and leaving.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/GameCount.h"
#include "data/CbCfg.h"
#include "data/WoodResources.h"
#include "engine/core/Events.h"
#include "engine/scene/Director.h"
#include "framework/Ads.h"
#include "framework/Analytics.h"
#include "framework/CGConst.h"
#include "framework/JavaBridge.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace blocks;
using namespace engine;
using json11::Json;

namespace {

constexpr int kGamesPerRatingRequest = 10;

/// Buttons of the new-record, relive and disc-purchase popups and of the gift, none of which this scene opens.
constexpr std::string_view kIdleSelectors[] = {"onRLOk",   "onReliveClose", "onReliveOk",
                                               "onCancel", "onBuy",         "onClickGift"};

} // namespace

CVossaGameLayer3D::CVossaGameLayer3D() {
    // The player can be here before the background preload has finished.
    dealCacheWoodRes();
    cachePlists({"blockScene", "blockWalls"}, false);
}

CVossaGameLayer3D::~CVossaGameLayer3D() {
    // Must come before destoryCurBoard, so that the board is already silent when it is taken down
    // with the scene.
    if (_board)
        _board->removalSounds = false;
    destoryCurBoard();
    // The listeners capture this and would otherwise be called on a destroyed scene.
    events().removeAll(this);
}

ControlHandler CVossaGameLayer3D::findSelector(const std::string& name) {
    using Self = CVossaGameLayer3D;
    // These names get a handler that does nothing, instead of being passed on to the base class as
    // unknown.
    if (std::ranges::find(kIdleSelectors, name) != std::end(kIdleSelectors))
        return [](Node*, Event) {};
    const ControlHandler own = selectorFrom<Self>(name, {{"onPause", &Self::onPause},
                                                         {"onExchangeColor", &Self::onExchangeColor},
                                                         {"onRestartPop", &Self::onRestartPop},
                                                         {"onContinue", &Self::onContinue},
                                                         {"onRestart", &Self::onRestart},
                                                         {"onModeExchange", &Self::onModeExchange},
                                                         {"onEffectQl", &Self::onEffectQl},
                                                         {"onMusicQl", &Self::onMusicQl},
                                                         {"onRestartOver", &Self::onRestartOver},
                                                         {"onRank", &Self::onRank},
                                                         {"onShare", &Self::onShare},
                                                         {"onBuyCd", &Self::onBuyCd},
                                                         {"onJumpJigsaw", &Self::onJumpJigsaw},
                                                         {"onJumpJigsawOver", &Self::onJumpJigsaw},
                                                         {"onPhonographClose", &Self::onPhonographClose},
                                                         {"onEffectAndMusicClick", &Self::onEffectAndMusicClick}});
    return own ? own : QGameFbLayer::findSelector(name);
}

void CVossaGameLayer3D::onLayerDidLoad() {
    _initUI();
    _playModeIdx = g_data->_playModeIdx;
    _registerNotification();
    _initBlockTypeMode();
    setTouchEnabled(true);

    Node* topBar = member("lnTopUi");
    // Lowers the bar by half of the safe area at the top. With a window 1600 high and a share of
    // 0.05, it moves down by 40.
    topBar->setY(topBar->y() - director().windowSize().height * getSafeAeraTopPercent() / 2);
    // Comes last, because it fills labels and builds a board on nodes that the steps above have
    // set up.
    _onStart(false);
}

void CVossaGameLayer3D::_initUI() {
    clickSound = g_bCfg->sndBtn;
    // This changes the shared configuration, so it has to happen before bottomBarOn is read for
    // "lnTop" below.
    if (g_bCfg->bottomBkOn) {
        g_bCfg->bottomBarOn = 0;
        setPzNodeVisible("bottomBk", false);
        setPzNodeVisible("zhuangShi", false);
    }
    setPzNodeVisible("lnTop", g_bCfg->bottomBarOn);
    setPzNodeVisible("lnShape1", !playsOnlyBlocks());
    setPzNodeVisible("btnShader", playsOnlyBlocks());
    updateWallEntry();
    _updatePauseForButton(true);
    _updateColorStyle();
    _updateColorBtn();
    _updateModeBtn();
    updateDisc();
}

// Shows how many opened pictures are still unfinished. With five opened and three marked 1 in the
// dictionary, the tip says 2; at zero the tip is hidden.
void CVossaGameLayer3D::updateWallEntry() {
    const auto finished =
        std::ranges::count_if(g_data->_everFinishedJigsawDic, [](const auto& picture) { return picture.second == 1; });
    const auto waiting = g_data->_openedJigsawCnt - finished;
    setPzLableStr("lnJigsawTipNum", std::to_string(waiting));
    if (playsOnlyBlocks())
        return;
    setPzNodeVisible("lnJigsaw", true);
    setPzNodeVisible("lnJigsawTip", waiting > 0);
}

void CVossaGameLayer3D::onEnterStage() {
    QGameFbLayer::onEnterStage();
    dumpTextureInfo(true);
}

void CVossaGameLayer3D::_initBlockTypeMode() {
    if (_playModeIdx == g_data->_playModeIdx)
        return;
    g_data->_playModeIdx = _playModeIdx;
    g_data->saveData();
    g_data->setCurModeCfg(&g_data->_modeCfgs.at(_playModeIdx));
}

// Both listeners may fire while there is no board. The first tests for it, and the second relies
// on beGuideOver, which counts a missing board as a finished guide.
void CVossaGameLayer3D::_registerNotification() {
    events().listen(this, g_const->evtEnterBackground, [this](const Payload&) {
        if (_board)
            _board->saveWhenAppTerminate();
    });
    events().listen(this, g_const->evtEnterForeground, [this](const Payload&) {
        if (!beGuideOver())
            onGuideStart();
    });
}

// The old board goes before the new one is built, and the labels are filled afterwards because
// they read the score and the record that the new board has loaded.
void CVossaGameLayer3D::_onStart(bool restart) {
    preloadInterstitialAd("Before");
    destoryCurBoard();
    const ModeCfg& mode = *g_data->getCurModeCfg();
    const int gameNumber = currentGameNumber();
    _board = make<CVossaBoard3D>(*this, restart, gameNumber, mode.boardType, mode.gameMode);
    addChild(_board);

    setPzLableStr("lbHighScore", std::to_string(_board->highScore()));
    setPzLableStr("lbCurScore", std::to_string(_board->progress.score));
    updateScore();
    updateCoinLabel();
    onEvent("GameStart_" + _board->getLvlType(0));
    // Game 20 asks for a rating and game 21 does not.
    if (gameNumber % kGamesPerRatingRequest == 0)
        openRatingLayer2(g_bCfg->feedbackMail);
    // A panel may have switched touches off, and the new board needs them back.
    _active = true;
    loadTouchFinger();
}

void CVossaGameLayer3D::destoryCurBoard() {
    // A popup still waiting on this timer would otherwise open after its board is gone.
    cancelTimer("openOver");
    // The scene holds the board as a child and through _board, so both have to let go. Without a
    // board nothing happens.
    if (_board)
        _board->removeFromParent();
    _board.reset();
}

// The layout contains two sets of slot nodes, and the mode decides which is used. Slot 0 is
// "tShape0" in the blocks-only mode and "nShape0" otherwise; its touch area is "tnShape0" or
// "ntShape0".
Node* CVossaGameLayer3D::shapeArea() const {
    return member(playsOnlyBlocks() ? "lnShape2" : "lnShape1");
}

Node* CVossaGameLayer3D::slotNode(int slot) const {
    return member((playsOnlyBlocks() ? "tShape" : "nShape") + std::to_string(slot));
}

Node* CVossaGameLayer3D::slotTouchArea(int slot) const {
    return member((playsOnlyBlocks() ? "tnShape" : "ntShape") + std::to_string(slot));
}

bool CVossaGameLayer3D::onTouchBegan(const Touch& touch) {
    // The touch is claimed even while a panel covers the board, because onTouchEnded turns it into
    // a swipe.
    if (!_active)
        return true;
    // With this kind of pause, touching the scene closes the pause popup, and the same touch still
    // goes on to the board.
    if (g_bCfg->pauseKind == 1)
        _closePausePop();
    return _board && _board->onTouchBegan(touch);
}

void CVossaGameLayer3D::onTouchMoved(const Touch& touch) {
    if (_active && _board)
        _board->onTouchMoved(touch);
}

void CVossaGameLayer3D::onTouchEnded(const Touch& touch) {
    // A swipe is judged by the whole way from the first contact to the last.
    if (!_active)
        onSwipe(touch.position - touch.start);
    else if (_board)
        _board->onTouchEnded(touch);
}

void CVossaGameLayer3D::onTouchCancelled(const Touch&) {
    if (_active && _board)
        _board->onTouchCancelled();
}

bool CVossaGameLayer3D::isRelease(Event event) {
    if (event == Event::TouchDown)
        g_snd->playEFSound("btn_press.mp3");
    return event != Event::TouchDown;
}

void CVossaGameLayer3D::onRestart(Node*, Event event) {
    // The order matters, as isRelease sounds the press. During the guide the button stays silent,
    // and on a press the sound plays but the method returns. A finished game is not restarted from
    // here.
    if (!beGuideOver() || !isRelease(event) || !_board || _board->progress.over)
        return;
    playClickSound();
    _onStart(true);
    onEvent("onRestart");
}

void CVossaGameLayer3D::onJumpJigsaw(Node*, Event) {
    // A finished game leaves through its popup, which hands over the pieces that were won.
    if (_leaving || (_board && _board->progress.over))
        return;
    playClickSound();
    leaveForWall(Json::object{{"type", "play"}});
}

void CVossaGameLayer3D::leaveForWall(const Json& argument) {
    // Saved before the scene changes, since the board goes down with it.
    if (_board)
        _board->saveWhenAppTerminate();
    // Keeps the result of the scene change, so the button works again if it did not take place.
    _leaving = goToScene("jigsawMapLayer.ccbi", argument);
}
