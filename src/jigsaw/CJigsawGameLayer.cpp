/*
 * Opens one picture at a time in the jigsaw scene and clears it away again. The scene's arguments
 * choose a level, which is resolved to a picture before the current board is touched, so a failed
 * start leaves that board in play. Taking a board down goes in a fixed order: guide, tray and
 * finger first, then the pieces, then the board itself. The buttons named here act only while
 * there is a board and the scene is not changing over. Progress is saved when the app goes to the
 * background and when the layer is destroyed.
 */
#include "jigsaw/CJigsawGameLayer.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/PictureList.h"
#include "data/PieceCutting.h"
#include "engine/core/Events.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/widget/ControlButton.h"
#include "framework/Ads.h"
#include "framework/BuildSwitches.h"
#include "framework/CGConst.h"
#include "framework/JavaBridge.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Numbers.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawBoard.h"

using namespace engine;

namespace {

int levelOfBlockGame() {
    const ModeCfg* mode = g_data->getCurModeCfg();
    const int level = g_data->_lvlsPlaying[g_data->getLevelKey(mode)];
    // With the guide switched off, a player on level 1 of the normal mode starts behind the guide
    // levels: with 3 of them, level 1 becomes 4.
    const bool skipsGuideLevels = level == 1 && mode->gameMode == kModeNormal && !g_bCfg->guideOn;
    return skipsGuideLevels ? g_bCfg->guideLevels + 1 : level;
}

/// Null when there is no such item.
template <class T>
const T* itemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

} // namespace

// The layout makes its root before the nodes that need this sheet.
CJigsawGameLayer::CJigsawGameLayer() {
    cachePlists({"jigsawUi"}, false);
}

CJigsawGameLayer::~CJigsawGameLayer() {
    // Done in the destructor's body, while the members that releaseBoard works on still exist.
    _boardReleaseWhenQuit();
}

void CJigsawGameLayer::_initUI() {
    _lyBoard = member("lyBoard");
    clickSound = g_bCfg->sndBtn;
    setPzNodeVisible("btnNextJigsaw", !g_release);
}

void CJigsawGameLayer::onLayerDidLoad() {
    _initUI();
    _registerNotification();
    setTouchEnabled(true);
    Node* topBar = member("lnTopUi");
    // Lowers the bar by half of the safe area's share of the height. A window 2000 high and a
    // share of 0.04 give 40.
    topBar->setY(topBar->y() - director().windowSize().height * getSafeAeraTopPercent() / 2);
    _updateEfxControlBtnImg();

    _storyMode = params["storyMode"].int_value() != 0;
    if (!params["bookIdx"].is_null())
        _bookIdx = params["bookIdx"].int_value();
    // Story mode and book must be set by now, because findPicture reads them. If the wanted
    // picture cannot be opened, both are dropped and picture 1 of the ordinary list is tried.
    if (!_onStart(false, params["playLvl"].is_null() ? kCurrentLevel : params["playLvl"].int_value())) {
        _storyMode = false;
        _bookIdx = -1;
        _onStart(false, 1);
    }
}

void CJigsawGameLayer::_registerNotification() {
    // The handler captures this layer, so it must be gone before the layer is.
    // _boardReleaseWhenQuit removes it.
    events().listen(this, g_const->evtEnterBackground, [this](const Payload&) {
        if (_board)
            _board->saveWhenAppTerminate();
    });
}

void CJigsawGameLayer::onEnterStage() {
    QGameFbLayer::onEnterStage();
    dumpTextureInfo(true);
}

ControlHandler CJigsawGameLayer::findSelector(const std::string& name) {
    using Self = CJigsawGameLayer;
    const ControlHandler own = selectorFrom<Self>(name, {
                                                            {"onPause", &Self::onPause},
                                                            {"onRestartPop", &Self::onRestartPop},
                                                            {"onRestartOver", &Self::onRestartOver},
                                                            {"onNextGame", &Self::onNextGame},
                                                            {"onNextJigsaw", &Self::onNextJigsaw},
                                                            {"onBack", &Self::onBack},
                                                            {"onTipClose", &Self::onTipClose},
                                                            {"onTipOk", &Self::onTipOk},
                                                            {"onHitClick", &Self::onHitClick},
                                                            {"onShareClick", &Self::onShareClick},
                                                            {"onShareClose", &Self::onShareClose},
                                                            {"onSharePic", &Self::onSharePic},
                                                            {"onShareSavePic", &Self::onShareSavePic},
                                                            {"onShareVideo", &Self::onShareVideo},
                                                            {"onShareSaveVideo", &Self::onShareSaveVideo},
                                                        });
    // Names that are not in the table go to the base class, and their handlers run without the
    // check below.
    if (!own)
        return QGameFbLayer::findSelector(name);
    // A finger that was already on a button gets past the lock on the input.
    return [this, own](Node* sender, ControlEvent event) {
        // Thanks to this check the handlers in the table can use _board without testing it.
        if (_board && !isChangingOver())
            own(sender, event);
    };
}

void CJigsawGameLayer::_updateEfxControlBtnImg() {
    const bool on = g_snd->efSoundOn;
    const Ref<SpriteFrame> normal = getSpriteFrameU(on ? "btn_sound_on_1.png" : "btn_sound_off_1.png");
    const Ref<SpriteFrame> highlighted = getSpriteFrameU(on ? "btn_sound_on_2.png" : "btn_sound_off_2.png");
    setControlButtonImg(member<ControlButton>("btnEffect"), normal, highlighted, normal);
}

CJigsawBoard* CJigsawGameLayer::board() const {
    return _board;
}

// Levels count from 1 and lists from 0, so level 1 is entry 0. Null comes back for a level or
// story book out of range and for a picture that is not local. The custom level, when switched on,
// stands in for any level.
const jigsawLevelCfg* CJigsawGameLayer::findPicture(int level) const {
    if (g_bCfg->customEditLvl)
        return &g_customEditLvlCfg;
    const std::vector<jigsawLevelCfg>* pictures = _storyMode ? itemAt(g_storyBookCfgArr, _bookIdx) : &g_levelsCfgArr;
    const jigsawLevelCfg* picture = pictures && level > 0 ? itemAt(*pictures, level - 1) : nullptr;
    return picture && picture->isLocal ? picture : nullptr;
}

bool CJigsawGameLayer::_onStart(bool restart, int level) {
    if (level == kCurrentLevel)
        level = levelOfBlockGame();
    const jigsawLevelCfg* listed = findPicture(level);
    // Must stay ahead of releaseBoard, or a failed start would leave the scene without a board.
    if (!listed)
        return false;
    preloadInterstitialAd("After");
    releaseBoard();

    // A copy, so that the size type set for this board does not end up in the shared picture list.
    jigsawLevelCfg picture = *listed;
    picture.sizeType = test_jigsaw_sizeType;
    dealSplitJigsawPieces1(picture);
    // A picture recorded as finished opens for viewing, not for play. A restart therefore has to
    // reset its state before coming here.
    const bool finished = g_data->_finishedJigsawDic[to_string_int(level)] != 0;
    _board = make<CJigsawBoard>(this, restart, level, finished ? kJigsawSceneView : kJigsawNormal, std::move(picture),
                                kAppearClassic);
    addChild(_board);

    setPzLableStr("lbTitle", formatText("Picture %d", level));
    // While the guide runs the tray waits; onGuideFinish sets it up afterwards.
    if (_board->usesTray() && !_board->isGuiding())
        initPicesScrollView();
    return true;
}

void CJigsawGameLayer::releaseBoard() {
    if (!_board)
        return;
    // Passing true keeps the tray from being filled for a board that is about to go.
    onGuideFinish(true);
    jigsawScrollViewOver();
    // Drops the claim on the finger, so a touch begun on this board is not carried over to the
    // next.
    setBoardFinger({});
    // Needs the board's level configuration, so it comes before the board is let go.
    dealRleaseJigsawPieces(_board->levelCfg());
    _board->removeFromParent();
    _board.reset();
}

void CJigsawGameLayer::_boardReleaseWhenQuit() {
    // Saving has to come first, since releaseBoard leaves no board to save.
    if (_board)
        _board->saveWhenAppTerminate();
    releaseBoard();
    events().removeAll(this);
    if (g_snd)
        g_snd->fadeOutAllMusic();
}
