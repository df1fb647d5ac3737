// The popup that shares or saves the picture, or a video of its assembly.
#include "data/CbCfg.h"
#include "engine/core/Events.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressNode.h"
#include "engine/widget/ControlButton.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSharePicScale = 0.5f;
/// A badge on the picture, until a video has been made of it.
constexpr int kVideoBadgeTag = 10;

constexpr std::string_view kProgressEvent = "VMPercent";
// Both end marks are whole numbers, which a double holds exactly, so onVideoProgress can compare
// them directly.
constexpr double kVideoDone = 100;
constexpr double kVideoFailed = -1;

/// Drawing the frames fills this much of the progress ring, and encoding them the rest.
constexpr int kShareCapturePart = 50;
// Must stay in step with kShareCapturePart: 50 + 100 / 2 = 100 just fills the ring.
constexpr double kShareEncodeDiv = 2;
/// About the length of the longest video.
constexpr int kMostFrames = 200;

} // namespace

// _shareLayer stays set until the closing animation is over, so clicks during that time open
// nothing either. Listening starts last, when the label and the ring that the events change have
// been looked up.
void CJigsawGameLayer::onShareClick(Sender, Event) {
    if (_shareLayer)
        return;
    playClickSound();
    const Ref<QCoreLayer> popup = loadLayerFromCCB("shareLayer.ccbi", this);
    if (!popup)
        return;
    _shareLayer = popup;
    _shareHolder = member("lnShareJigsaw");
    _shareRing = createProgressRad(member<Sprite>("spShareProgress"));

    const Ref<Sprite> picture = getSpriteU(_board->levelCfg().picture);
    picture->setScale(kSharePicScale * g_bCfg->pictureScale);
    _shareHolder->addChild(picture);
    addModalPopup(popup);
    playAnimationOther(popup, "in");
    events().listen(this, kProgressEvent, [this](const Payload& event) { onVideoProgress(event); });
}

void CJigsawGameLayer::onShareClose(Sender, Event) {
    _closeShareLayer([this] { events().remove(this, kProgressEvent); });
}

// The popup leaves the tree only after its "out" animation. _shareLayer is emptied before the
// callback runs, so from then on onShareClick can open a new popup.
void CJigsawGameLayer::_closeShareLayer(Callback then) {
    const auto remove = [this, then = std::move(then)] {
        std::exchange(_shareLayer, {})->removeFromParent();
        then();
    };
    playAnimationOther(_shareLayer, "out", remove, true);
}

void CJigsawGameLayer::onSharePic(Sender, Event) {
    _board->genShareImg(true);
}

void CJigsawGameLayer::onShareSavePic(Sender, Event) {
    _board->genShareImg(false);
}

void CJigsawGameLayer::onShareVideo(Sender, Event) {
    startShareVideoMake(true);
}

void CJigsawGameLayer::onShareSaveVideo(Sender, Event) {
    _board->genShareImg(false);
    startShareVideoMake(false);
}

// The buttons go off and the ring returns to 0 before the board starts, so that they cannot ask
// for a second video meanwhile and no old percentage shows. onVideoProgress turns them on again at
// the end.
void CJigsawGameLayer::startShareVideoMake(bool share) {
    playClickSound();
    playAnimationOther(_shareLayer, "save_jingtai");
    setVideoButtonsEnabled(false);
    _updateVMPercent(0);
    _board->genShareVideo(share);
}

void CJigsawGameLayer::setVideoButtonsEnabled(bool enabled) {
    for (const char* name : {"btnSaveVideo", "btnShareVido", "btnShareBack"}) {
        if (auto* button = member<ControlButton>(name))
            button->setEnabled(enabled);
    }
}

// Multiplying before dividing keeps the integer result from collapsing to 0: 30 frames give 30 *
// 50 / 200 = 7, and 200 frames give 50, where encoding takes over.
void CJigsawGameLayer::showCaptureProgress(int frames) {
    _updateVMPercent(frames * kShareCapturePart / kMostFrames);
}

// A report of 60 shows as 50 + 60 / 2 = 80. One that is no number, or that comes while the board
// is not encoding, is dropped. Both 100 and -1 end the job: either fills the ring and frees the
// buttons, and just the message differs.
void CJigsawGameLayer::onVideoProgress(const Payload& event) {
    const json11::Json reported = event.json()["percent"];
    if (!reported.is_number() || !_board->isEncodingVideo())
        return;
    const double percent = reported.number_value();
    if (percent != kVideoDone && percent != kVideoFailed)
        return _updateVMPercent(kShareCapturePart +
                                static_cast<int>(std::clamp(percent, 0.0, kVideoDone) / kShareEncodeDiv));

    _updateVMPercent(static_cast<int>(kVideoDone));
    setVideoButtonsEnabled(true);
    _board->genShareVideoComplete();
    _shareHolder->removeChildTagged(kVideoBadgeTag);
    setPzLableStr("lbShareResult", percent == kVideoDone ? "Your video is ready!" : "The video could not be made.");
    playAnimationOther(_shareLayer, "save");
}

void CJigsawGameLayer::_updateVMPercent(int percent) {
    setPzLableStr("lbShareVMPercent", formatText("%d%%", percent));
    if (_shareRing)
        _shareRing->setPercent(static_cast<float>(percent));
}
