// What a frame shows.
#include "jigsaw/wall/CJigsawFrame.h"

#include "data/CDataCenter.h"
#include "data/CSpinePoolSync2.h"
#include "data/CbCfg.h"
#include "data/PictureDownloads.h"
#include "data/PictureList.h"
#include "data/WallPicture.h"
#include "engine/action/Actions.h"
#include "engine/core/Events.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressNode.h"
#include "engine/text/Label.h"
#include "framework/BuildSwitches.h"
#include "framework/LunButton.h"
#include "framework/OrvTableView.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "jigsaw/wall/CJigsawMapLayer.h"
#include "jigsaw/wall/FrameStates.h"

using namespace engine;

namespace {

constexpr float kFirstFinishDelaySeconds = 1.0f;
constexpr float kRingSeconds = 0.5f;

constexpr float kStartPressScale = 1.1f;
constexpr float kStartDragLimit = 10;
constexpr float kFramePressScale = 1.025f;
constexpr float kFrameDragLimit = 5;

// A need of zero or less counts as complete, which also avoids dividing by zero. Nothing caps the
// result: 3 of 8 gives 37.5, and 10 of 8 gives 125.
float percentOf(int have, int need) {
    return need > 0 ? static_cast<float>(have) * 100 / static_cast<float>(need) : 100;
}

} // namespace

void CJigsawFrame::init(int index, CJigsawMapLayer* wall) {
    _index = index;
    _mapLayer = wall;

    const Ref<QCoreLayer> layer = loadLayerFromCCB("jigsawFrame.ccbi");
    _frameLayer = layer;
    layer->setPlacedByCorner(false);
    layer->setAnchor({0.5f, 0.5f});
    addChild(layer);
    layer->setPzLableStr("lbNumber", std::to_string(index + 1));
    layer->setPzLableStr("lbDebug", g_release ? "" : std::to_string(index));
    _progressLabel = layer->member<Label>("lbProgress");
    _progressTimer = createProgressRad(layer->member<Sprite>("spProgress"));

    // Every frame hears the events of every picture's download, and onDownloadEvent keeps those
    // whose index is its own.
    events().listen(this, kJigsawDownloadingEvent, [this](const Payload& payload) { onDownloadEvent(payload.json()); });
    // Comes last, because it already uses the layer, the label and the ring set above. The frame
    // has no table until setPlace.
    updateUI(false, false);
}

void CJigsawFrame::setPlace(OrvTableView* table, Node* cell, float wallX) {
    _tableView = table;
    _cell = cell;
    _wallX = wallX;
}

// The hint timeline has to be started again after the frame has been off the stage. The other
// states are left as they are.
void CJigsawFrame::onEnterStage() {
    if (_state == wall::kOpenedWithHint)
        playState(_state);
}

void CJigsawFrame::onLeaveStage() {
    // A section that scrolls out of view loses its timelines and actions, which would leave these two half way.
    if (_state == wall::kJustFinished)
        playState(wall::kFinished);
    else if (_state == wall::kBusy)
        playState(wall::kOpened);
}

const jigsawLevelCfg& CJigsawFrame::record() const {
    return g_levelsCfgArr.at(_index);
}

// The opened pictures are the first ones on the wall: with a count of 3, indices 0 to 2 are open
// and index 3 is collecting pieces.
bool CJigsawFrame::isOpened() const {
    return _index < g_data->_openedJigsawCnt;
}

// The progress is keyed from 1, so index 0 is looked up as "1". An entry of 0 means the same as no
// entry.
bool CJigsawFrame::wasEverFinished() const {
    const auto entry = g_data->_everFinishedJigsawDic.find(std::to_string(_index + 1));
    return entry != g_data->_everFinishedJigsawDic.end() && entry->second != 0;
}

// _state is what entering, leaving and downloading go by later. landPiece and playOpening play
// their timelines directly, so _state keeps its old value meanwhile.
void CJigsawFrame::playState(const std::string& timeline) {
    _state = timeline;
    _frameLayer->playAnimation(timeline);
}

void CJigsawFrame::updateUI(bool justFinished, bool firstFinish) {
    // A finished picture whose pack is gone shows as an unfinished one, which offers the download; it stays finished
    // in the progress, and shows so again once its pack is back.
    const bool finished = wasEverFinished() && record().isLocal;
    if (!isOpened())
        playState(wall::kLocked);
    else if (finished)
        playState(justFinished ? wall::kJustFinished : wall::kFinished);
    else
        playState(g_data->_openedJigsawCnt == 1 ? wall::kOpenedWithHint : wall::kOpened);
    updateUI(isOpened(), finished, justFinished, firstFinish);
}

// Shows what the caller's flags say, not the saved progress, and leaves the timeline to the
// caller. It may run many times on one frame, so each button is made once and kept.
void CJigsawFrame::updateUI(bool opened, bool finished, bool /*justFinished*/, bool firstFinish) {
    showPicture(opened, finished, firstFinish);
    if (firstFinish)
        checkCreateOverSpineASync();
    _frameLayer->member("lnProgress")->setScale(g_bCfg->frameScale);

    if (!opened) {
        showCollected();
    } else if (!finished) {
        if (!_startButton)
            _startButton = makeButton("btnStartJigsaw", kStartPressScale, kStartDragLimit);
        showMark();
        // An open picture has a full ring until a countdown or a download moves it through
        // showPercent.
        _progressTimer->setPercent(100);
    } else if (!_frameButton) {
        _frameButton = makeButton("spKuangBtn", kFramePressScale, kFrameDragLimit);
    }
}

void CJigsawFrame::showPicture(bool opened, bool finished, bool firstFinish) {
    // A copy, since the frame mode is changed for this picture alone and must not reach the shared
    // table.
    jigsawLevelCfg still = record();
    still.frameMode = kFrameStill;
    const Ref<Node> picture =
        createJigsawSceneLogoMap(std::move(still), !opened, finished, firstFinish ? kFirstFinishDelaySeconds : 0);

    Node* holder = _frameLayer->member("lnLogo");
    // Takes out an animated picture too, as onSpineReady hangs it in the same holder. That is why
    // _overSpine can simply be cleared below, and why callers that want the animation ask for it
    // again.
    holder->removeChildren();
    addNode2Center(holder, picture);
    _pictureNode = picture;
    _overSpine = nullptr;

    // The timelines put a locked picture in the shade by tinting its holder.
    holder->setTintsChildren(true);
    picture->setTintsChildren(true);
}

// Pieces go to the first locked picture alone. With 3 pictures open and 4 pieces left, index 3 at
// a cost of 10 shows 4/10 and 40 percent, while index 4 shows 0.
void CJigsawFrame::showCollected() {
    const int need = g_bCfg->jigsawCosts.at(_index);
    const int have = _index == g_data->_openedJigsawCnt ? g_data->_jigsawPiecesLeft : 0;
    _progressTimer->setPercent(percentOf(have, need));
    _progressLabel->setText(formatText("%d/%d", have, need));
}

void CJigsawFrame::showPercent(int percent) {
    _progressTimer->setPercent(static_cast<float>(percent));
    _progressLabel->setText(formatText("%d%%", percent));
}

// A missing pack goes before a video that is due: the mark then asks for the download. A local
// picture with no video due has no mark.
void CJigsawFrame::showMark() {
    const bool needsDownload = !record().isLocal;
    _frameLayer->setPzSpriteFrame("spVideoLogo", needsDownload ? "wall_mark_download.png" : "wall_mark_video.png");
    _frameLayer->setPzNodeVisible("spVideoLogo", needsDownload || isVideoLocked());
}

// The start button and the finished picture's frame share one callback. onStartJigsaw decides
// between video, download and puzzle.
LunButton* CJigsawFrame::makeButton(const std::string& spriteName, float pressScale, float dragLimit) {
    return LunButton::replace(_frameLayer->member<Sprite>(spriteName),
                              {.clickCallback = std::bind_front(&CJigsawFrame::onStartJigsaw, this),
                               .moveCancels = true,
                               .pressScale = pressScale,
                               .moveThreshold = dragLimit});
}

// Without a table, before setPlace, the frame counts as out of the window.
bool CJigsawFrame::isInSkeletonWindow() const {
    return _tableView && wall::isInSkeletonWindow(_wallX, _tableView->contentOffset().x, director().windowSize().width);
}

// Goes by the saved progress, not by what is on show, so a first finish must be saved before this
// is called. The request flag keeps a second call from asking again while an answer is due.
void CJigsawFrame::checkCreateOverSpineASync() {
    if (_spineRequested || _overSpine || record().frameMode != kFrameAnimated || !isOpened() || !wasEverFinished())
        return;
    _spineRequested = true;
    g_spinePool->shouldCreateSpine(record(), false, true, 0,
                                   whileAlive(this, [this](Node* spine) { onSpineReady(spine); }));
}

void CJigsawFrame::onSpineReady(Node* spine) {
    if (!g_b_inMapLayer)
        return;
    // Cleared even if the skeleton is turned down below, so that the frame can ask again when it
    // is next near the view.
    _spineRequested = false;
    // The wall may have been scrolled on while the pool was at work.
    if (!isInSkeletonWindow())
        return;
    _overSpine = spine;
    spine->removeFromParent();
    // The still picture is hidden, not removed, because dropOverSpine brings it back.
    _pictureNode->setVisible(false);
    addNode2Center(_frameLayer->member("lnLogo"), spine);
}

void CJigsawFrame::dropOverSpine() {
    if (Node* spine = std::exchange(_overSpine, nullptr)) {
        spine->removeFromParent();
        _pictureNode->setVisible(true);
    }
}

Vec2 CJigsawFrame::pieceTarget() const {
    return nodePos2WorldPos(_frameLayer->member("spPieces"));
}

// The label jumps to the new count at once and the ring follows in half a second. At 3 of 4 it
// runs to 75 percent.
void CJigsawFrame::landPiece(int have, int need, std::function<void()> onShown) {
    _frameLayer->playAnimation("shouji");
    _progressLabel->setText(formatText("%d/%d", have, need));
    runActionNew(_progressTimer,
                 act::sequence(act::progressTo(kRingSeconds, percentOf(have, need)), act::call(std::move(onShown))));
}

void CJigsawFrame::playOpening(std::function<void()> onEnd) {
    showMark();
    _frameLayer->playAnimation("jiesuodonghua", [this, onEnd = std::move(onEnd)] {
        // This overload plays no timeline, so the hint is started by hand, here however many
        // pictures are open. onEnd comes last and finds the frame in its opened state.
        updateUI(true, false, false, false);
        playState(wall::kOpenedWithHint);
        onEnd();
    });
}
