// The wall's arrival, its buttons and its tip.
#include "jigsaw/wall/CJigsawMapLayer.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/InterstitialGate.h"
#include "engine/core/Events.h"
#include "engine/core/Text.h"
#include "framework/Ads.h"
#include "framework/BuildSwitches.h"
#include "jigsaw/wall/CJigsawFrame.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kBlockGameLayout = "gameLayer3D.ccbi";
constexpr float kToBlockDelaySeconds = 0.1f;
constexpr float kTeachDelaySeconds = 1.0f;

/// A wall may be loaded while the one that it replaces still stands.
const CJigsawMapLayer* newestWall = nullptr;

/// This user group plays the block game alone, and never sees the wall.
bool playsBlocksOnly() {
    return g_slidingTest == 1;
}

/// Puts a counter where it stood on the previous screen, or hides an empty one. Gives its position.
Vec2 placeCounter(QCoreLayer& wall, const char* counter, const char* label, int count, Vec2 position) {
    // A hidden counter has no place of its own, so the caller gets a default position.
    if (count < 1) {
        wall.setPzNodeVisible(counter, false);
        return {};
    }
    wall.member(counter)->setPosition(position);
    wall.setPzLableStr(label, std::to_string(count));
    return position;
}

} // namespace

CJigsawMapLayer::CJigsawMapLayer() {
    if (playsBlocksOnly())
        setVisible(false);
}

// When walls overlap, the old one may go after the new one has loaded. It must not clear the flag
// then, or the new wall's frames would turn down their skeletons in onSpineReady.
CJigsawMapLayer::~CJigsawMapLayer() {
    if (newestWall == this)
        g_b_inMapLayer = false;
}

// The wall's own handlers go first, and other names fall through to the base class.
ControlHandler CJigsawMapLayer::findSelector(const std::string& name) {
    const auto own = selectorFrom<CJigsawMapLayer>(name, {
                                                             {"onPlayBlock", &CJigsawMapLayer::onPlayBlock},
                                                             {"onStarGotTest", &CJigsawMapLayer::onStarGotTest},
                                                             {"onWiFiTipClose", &CJigsawMapLayer::onWiFiTipClose},
                                                         });
    return own ? own : QGameLayer::findSelector(name);
}

// For the blocks-only group the wall is a mere stopover: it stays hidden and moves on after a
// tenth of a second.
void CJigsawMapLayer::onEnterStage() {
    QGameLayer::onEnterStage();
    if (playsBlocksOnly())
        once("toBlock", kToBlockDelaySeconds, [] { goToScene(kBlockGameLayout); });
}

// The steps build on each other: booked pieces are taken out, the frames are built, the target is
// chosen and scrolled to, and then its frame is asked for.
void CJigsawMapLayer::onLayerDidLoad() {
    setVisible(!playsBlocksOnly());
    showTestControls();
    _updateEfxControlBtnImg();
    preloadVideoAd(kPictureVideoPlacement);
    events().listen(this, g_bCfg->jigsawOrderEvent, [this](const Payload&) { reloadKeepingOffset(); });
    checkGameLaunchAd(beAdCanShould(), "Launch");
    checkShowGDPRPrivacy(g_bCfg->termsUrl, g_bCfg->privacyUrl);
    clickSound = g_bCfg->sndBtn;
    newestWall = this;
    g_b_inMapLayer = true;
    const std::string& type = params["type"].string_value();
    // Before the frames are built, so that they show the progress as it was before the pieces.
    takeBookedPieces(type == "unlock");
    createTable();

    // "back" aims at the picture just played, "unlock" at the one that collects the pieces, and
    // any other type at an unfinished one.
    const int target = type == "back"     ? readBackArgument()
                       : type == "unlock" ? readUnlockArgument()
                                          : g_data->getUnfinishedJigsawIdx(true);
    scrollToFrame(target, false);

    // There may be no frame for the target. Then neither the flight nor the celebration takes
    // place.
    _flyTargetFrame = frameAt(target);
    if (_flyTargetFrame && _pieceFlyPending && _flyPieces >= 1)
        playPieceFlyAni();
    // Must follow createTable, as the counterpart of takeBookedPieces above.
    if (_booked)
        restoreBookedPieces();
    if (_flyTargetFrame && _backFinished && !_backStoryMode)
        celebrate(target);
    playAnimation(_pieceFlyPending ? "puzzle_in" : "in");
}

void CJigsawMapLayer::showTestControls() {
    setPzNodeVisible("btnTest", !g_release);
    setPzNodeVisible("lbABGroup", !g_release);
    if (!g_release)
        setPzLableStr("lbABGroup", formatText("Group: %d", g_slidingTest));
}

// A parameter that is absent reads as 0, so without "curPlayIdx" the wall goes to the first
// picture.
int CJigsawMapLayer::readBackArgument() {
    _backFinished = params["finish"].int_value() != 0;
    _backStoryMode = params["storyMode"].int_value() != 0;
    _backBookIdx = params["bookIdx"].int_value();
    return params["curPlayIdx"].int_value();
}

int CJigsawMapLayer::readUnlockArgument() {
    _flyPieces = std::max(params["pieces"].int_value(), 0);
    _flyPiecesStory = params["piecesStory"].int_value();
    // With all pictures open there is nothing to fly to. The pieces are booked at once, unless
    // that has been done, and the target is the last picture: 20 open gives index 19.
    if (g_data->_openedJigsawCnt >= g_bCfg->jigsawCnt) {
        if (!_booked)
            g_data->bookWonPieces(_flyPieces);
        return g_data->_openedJigsawCnt - 1;
    }

    // Set even when no pieces were won, which is why onLayerDidLoad also checks their number
    // before the flight.
    _pieceFlyPending = true;
    _flyFrom = placeCounter(*this, "lnJigsawPieces", "lbPiecesTip", _flyPieces,
                            {params["x"].float_value(), params["y"].float_value()});
    _flyFromStory = placeCounter(*this, "lnJigsawPiecesStory", "lbPiecesTipStory", _flyPiecesStory,
                                 {params["xStory"].float_value(), params["yStory"].float_value()});
    // The count of opened pictures is also the index of the first locked one: with 3 open, index
    // 3.
    return g_data->_openedJigsawCnt;
}

void CJigsawMapLayer::celebrate(int index) {
    // Has to be read before the state is saved. Pictures are saved from 1, so index 0 is "1", and
    // a missing entry is added as 0, which still counts as unfinished.
    const bool first = g_data->_everFinishedJigsawDic[std::to_string(index + 1)] == 0;
    if (first)
        g_data->setJigsawState(index + 1, 1, true);
    // Relies on the state saved above: updateUI reads it back to choose the finished timeline. A
    // picture finished again gets that timeline too, with `first` false.
    _flyTargetFrame->updateUI(true, first);
    // The update has put the still picture back, and no scrolling is due that would ask for the animated one.
    _flyTargetFrame->checkCreateOverSpineASync();
    if (g_data->_openedJigsawCnt == 1)
        once("dlyTeach", kTeachDelaySeconds, [this] { teach(); });
}

void CJigsawMapLayer::teach() {
    // Replacing "out" would leave the curtain drawn.
    if (animManager->runningName() != "out")
        playAnimation("teach");
}

// Only the first press counts, so a double tap does not save and change scene twice.
void CJigsawMapLayer::onPlayBlock(Node* /*sender*/, ControlEvent /*event*/) {
    if (std::exchange(_leaving, true))
        return;
    if (!playsBlocksOnly())
        playClickSound();
    g_data->saveData();
    goToScene(kBlockGameLayout);
}

// Several downloads may fail together, and one tip serves them all. If the layout fails to load,
// _wifiTip stays empty and the next failure tries again.
void CJigsawMapLayer::showWifiLayer() {
    if (_wifiTip)
        return;
    if (const Ref<QCoreLayer> tip = loadLayerFromCCB("jigsawNoWiFi.ccbi", this)) {
        _wifiTip = tip;
        addModalPopup(tip);
        tip->playAnimation("inAni");
    }
}

// A second tap during the closing animation must not start it anew.
void CJigsawMapLayer::onWiFiTipClose(Node* /*sender*/, ControlEvent /*event*/) {
    if (!_wifiTip || _wifiTip->animManager->runningName() == "closeAni")
        return;
    // _wifiTip is held until the animation ends, so a failure meanwhile opens no second tip. After
    // that a new one can be shown.
    _wifiTip->playAnimation("closeAni", [this] { std::exchange(_wifiTip, nullptr)->removeFromParent(); });
}
