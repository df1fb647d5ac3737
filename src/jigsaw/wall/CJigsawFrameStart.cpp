// What a frame's button sets off: the video, the download, or the way into the puzzle.
#include "jigsaw/wall/CJigsawFrame.h"

#include "data/CDataCenter.h"
#include "data/PictureDownloads.h"
#include "data/PictureList.h"
#include "engine/action/Actions.h"
#include "framework/Ads.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"
#include "framework/OrvTableView.h"
#include "framework/QCoreLayer.h"
#include "framework/TexturePreload.h"
#include "jigsaw/wall/CJigsawMapLayer.h"
#include "jigsaw/wall/FrameStates.h"

#include <limits>

using namespace engine;

namespace {

/// The first pictures open without a video.
constexpr int kVideoFreePictures = 6;
constexpr int kGameTypeWithVideos = 31;

constexpr float kCountdownSeconds = 5;
constexpr int kCountdownVideoPercent = 15;
constexpr int kDownloadVideoPercent = 10;

constexpr const char* kSlidingGameLayout = "gameMainLayer7.ccbi";

constexpr int kTopmost = std::numeric_limits<int>::max();

} // namespace

bool CJigsawFrame::isVideoLocked() const {
    if (g_data->beOnlineJigsawScanedVideoAd(_index))
        return false;
    const bool isPack = !record().zipUrl.empty();
    return isPack || (_index >= kVideoFreePictures && !wasEverFinished() && g_gameType == kGameTypeWithVideos);
}

void CJigsawFrame::onStartJigsaw(LunButton* /*button*/) {
    // A pack has its video while it downloads.
    if (record().zipUrl.empty() && isVideoLocked() && hasVideoAd(kPictureVideoPlacement)) {
        runCountdown();
    } else if (!record().isLocal) {
        g_data->checkDownloadJigsawsByIdx(_index);
        _downloadRequested = true;
    } else {
        enterGameClick();
    }
}

void CJigsawFrame::runCountdown() {
    auto step = [this, started = false, videoShown = false](float share) mutable {
        if (!std::exchange(started, true))
            playState(wall::kBusy);
        const int percent = static_cast<int>(share * 100);
        showPercent(percent);
        if (percent > kCountdownVideoPercent && !std::exchange(videoShown, true)) {
            const auto onEnded = whileAlive(this, [this] { onVideoEnded(); });
            showVideoAd(kPictureVideoPlacement, {}, onEnded, onEnded, true);
        }
    };
    // When no video has come after all, the start button has to come back.
    const auto finish = [this] {
        if (_state == wall::kBusy)
            playState(wall::kOpened);
    };
    run(act::sequence(act::tween(kCountdownSeconds, 0, 1, std::move(step)), act::call(finish)));
}

void CJigsawFrame::onVideoEnded() {
    g_data->setOnlineJigsawScanedVideoAd(_index);
    showMark();
    if (_state != wall::kEntering)
        playState(wall::kOpenedWithHint);
}

void CJigsawFrame::onDownloadEvent(const json11::Json& event) {
    if (!event.is_object() || event["jigsawIdx"].int_value() != _index || !isOpened() || !_startButton)
        return;
    switch (event["status"].int_value()) {
    case kDownloadRunning:
        return onDownloadProgress(event["progress"].int_value());
    case kDownloadDone:
        g_data->setOnlineJigsawScanedVideoAd(_index);
        updateUI(false, false);
        // A picture finished before its pack went comes back as it was: animated, when it is near the view.
        if (isInSkeletonWindow())
            checkCreateOverSpineASync();
        return;
    case kDownloadFailed:
        playState(wall::kOpened);
        return _mapLayer->showWifiLayer();
    }
}

void CJigsawFrame::onDownloadProgress(int percent) {
    if (_state != wall::kBusy)
        playState(wall::kBusy);
    showPercent(percent);
    if (percent > kDownloadVideoPercent && _downloadRequested && !std::exchange(_downloadVideoShown, true))
        showVideoAd(kPictureVideoPlacement, {}, {}, {}, true);
}

void CJigsawFrame::enterGameClick() {
    parent()->setZOrder(kTopmost);
    _cell->setZOrder(kTopmost);
    // Neither a countdown nor a second finger, by scrolling the frame out of view, may end the zoom.
    stopActions();
    _tableView->setTouchEnabled(false);
    _tableView->stopAutoScroll();
    preloadMultiTexturesAsync(jigsawVec, {}, ".png");
    // The sliding scene cuts the picture as soon as it is built, at the end of the zoom.
    preloadMultiTexturesAsync({record().picture}, {}, "");

    _state = wall::kEntering;
    // The sliding mode is a sibling of the wall, so it is reached as a layout whose class the app registers.
    _frameLayer->playAnimation(_state, [level = _index + 1] {
        goToScene(kSlidingGameLayout, json11::Json::object{{"level", level}});
    });
    _mapLayer->playAnimation("out", {}, true);
}
