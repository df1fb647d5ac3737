// Draws the share picture and the frames of the share video into the writable folder.
#include "data/CbCfg.h"
#include "engine/core/Text.h"
#include "engine/file/Files.h"
#include "engine/scene/RenderTexture.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/JavaBridge.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"

using namespace engine;

namespace {

constexpr const char* kPictureFile = "pic.png";
constexpr float kPictureHandOverDelay = 0.03f;

constexpr int kFrameWidth = 480;
constexpr int kFrameHeight = 640;
constexpr Size kFrameSize{kFrameWidth, kFrameHeight};
constexpr int kFramesPerSecond = 24;
constexpr std::string_view kCaptureKey = "savePics";
constexpr float kVideoHandOverDelay = 0.05f;

constexpr float kPieceScale = kFrameWidth / kJigsawAreaWidth;
constexpr float kSkeletonScale = 125.0f / 126;
constexpr float kLongestAnimation = 6;
constexpr float kLogoMargin = 20;
constexpr int kTrack = 1;

void saveDrawing(const std::vector<Ref<Node>>& nodes, Size size, const std::string& file) {
    const auto canvas = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    canvas->begin(ColorF{1, 1, 1, 0});
    // Nodes are drawn in list order, so later ones cover earlier ones.
    for (Node* node : nodes)
        canvas->drawNode(node);
    canvas->end();
    canvas->save(file);
}

Ref<Node> spriteAt(const std::string& image, Vec2 position, float scale = 1) {
    const Ref<Sprite> sprite = getSpriteU(image);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

} // namespace

void CJigsawBoard::genShareImg(bool share) {
    const Ref<Node> picture = spriteAt(_levelCfg.picture, {}, g_bCfg->pictureScale);
    picture->setPosition(picture->size().center());
    saveDrawing({picture}, picture->size(), kPictureFile);
    // The drawing is saved before the timer starts; only the handing over to the Java side waits.
    once("genShareImg", kPictureHandOverDelay,
         [share] { (share ? createShareImg : createSaveImg)(files().writablePath(), kPictureFile); });
}

void CJigsawBoard::genShareVideo(bool share) {
    // A second call does nothing until genShareVideoComplete has cleared the flag.
    if (std::exchange(_shareVideoMaking, true))
        return;
    // A picture viewed as finished brings no order of joining from play, so its pieces spread out
    // from a random cell instead.
    if (_mode == kJigsawSceneView)
        _shareOrder = getLastPutRadiusPieceIds(randomCell());

    _shareBg = spriteAt("scene_bg.jpg", kFrameSize.center());
    _shareLogo = spriteAt("share_logo.png", {kFrameWidth - kLogoMargin, kLogoMargin});
    // The anchor is the bottom right corner, so the logo's corner lies at (460, 20), 20 points
    // from both edges, whatever the size of the image.
    _shareLogo->setAnchor({1, 0});
    _shareStep = ShareStep::Pieces;
    _shareFrameCnt = _sharePieceIdx = 0;
    _shareSpineTime = 0;
    _shareCaptureDone = false;
    // One piece is added per tick, so 48 pieces take about 2 seconds.
    every(kCaptureKey, 1.0f / kFramesPerSecond, [this, share](float seconds) { captureShareFrame(share, seconds); });
}

void CJigsawBoard::captureShareFrame(bool share, float seconds) {
    if (_shareStep == ShareStep::Animation) {
        _shareSpineTime += seconds;
        // The tick that passes the limit saves no more of the animation, just the cover.
        if (_shareSpineTime > kLongestAnimation)
            return finishShareFrames(share);
        _shareSpine->advance(seconds);
        // Advancing can end the animation, whose callback saves the cover and sets this flag.
        // Without the test, one more animation frame would follow the cover.
        if (!_shareCaptureDone)
            saveShareFrame({_shareSpine, _shareLogo});
        return;
    }

    if (_sharePieceIdx < std::ssize(_shareOrder)) {
        std::vector<Ref<Node>> nodes{_shareBg};
        // Every frame is drawn from scratch with all pieces so far: the third tick draws three
        // pieces, each with its line image above it. The background comes first and the logo last.
        for (int index = 0; index <= _sharePieceIdx; ++index) {
            const int id = _shareOrder[index];
            for (const std::string& image : {getPieceName(id), getPieceLineName(id)})
                nodes.push_back(spriteAt(image, _pieceGrid.centerInPicture(id) * kPieceScale, kPieceScale));
        }
        nodes.push_back(_shareLogo);
        saveShareFrame(nodes);
    }
    // Also leads on when the order is empty: the first tick then draws nothing and goes straight
    // to the animation.
    if (++_sharePieceIdx >= std::ssize(_shareOrder))
        startShareAnimation(share);
}

void CJigsawBoard::startShareAnimation(bool share) {
    _shareStep = ShareStep::Animation;
    if (!_levelCfg.spineAniFiles.empty())
        _shareSpine = Skeleton::loadNamed(_levelCfg.spineAniFiles.front(), kSkeletonScale);
    // Without a skeleton, or when the animation cannot play, the video closes with the cover at
    // once. Otherwise the next tick would advance a skeleton that is not there.
    if (!_shareSpine || !_shareSpine->play(kTrack, "1", false, [this, share] { finishShareFrames(share); }))
        finishShareFrames(share);
}

void CJigsawBoard::finishShareFrames(bool share) {
    // Together with _shareVideoMaking, this makes isEncodingVideo true until the Java side reports
    // the end.
    _shareCaptureDone = true;
    cancelTimer(kCaptureKey);
    saveShareFrame({spriteAt("share_overCover.png", kFrameSize.center())});
    // The index is fixed after the cover has been saved, so it names the cover: with 50 frames it
    // is 49.
    once("genShareVideo", kVideoHandOverDelay, [share, lastIndex = _shareFrameCnt - 1] {
        (share ? createShareMp4 : createSaveMp4)(kFrameWidth, kFrameHeight, "frame", lastIndex, files().writablePath(),
                                                 kFramesPerSecond);
    });
}

void CJigsawBoard::saveShareFrame(const std::vector<Ref<Node>>& nodes) {
    // Files count from 0 while the progress counts frames done, so after frame0.jpg the scene
    // shows 1.
    saveDrawing(nodes, kFrameSize, formatText("frame%d.jpg", _shareFrameCnt++));
    _gameLayer->showCaptureProgress(_shareFrameCnt);
}

void CJigsawBoard::genShareVideoComplete() {
    _shareVideoMaking = false;
    // Stops the capture as well if the end comes while frames are still being drawn, before the
    // nodes that it uses are released below.
    cancelTimer(kCaptureKey);
    _shareBg.reset();
    _shareLogo.reset();
    _shareSpine.reset();
}
