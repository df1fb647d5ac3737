// One picture on the wall: locked and being collected, opened, or finished. Its button starts the sliding puzzle,
// after a rewarded video or a download where the picture asks for one.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class ProgressNode;
} // namespace engine
namespace json11 {
class Json;
}

class CJigsawMapLayer;
class LunButton;
class OrvTableView;
class QCoreLayer;
struct jigsawLevelCfg;

/// The placement of the videos that unlock pictures.
constexpr const char* kPictureVideoPlacement = "ReliveSingle";

class CJigsawFrame : public engine::Node {
public:
    /// `index` is the picture's, from 0.
    void init(int index, CJigsawMapLayer* wall);
    /// Tells the frame where it hangs: in `cell` of `table`, at `wallX` from the start of the wall.
    void setPlace(OrvTableView* table, engine::Node* cell, float wallX);

    /// Plays the timeline of the picture's saved state, and updates the rest to match.
    void updateUI(bool justFinished, bool firstFinish);
    /// Updates the picture, the progress, the buttons and the mark, and plays no timeline.
    void updateUI(bool opened, bool finished, bool justFinished, bool firstFinish);

    /// Whether the frame is near enough to the view for its picture to be animated.
    bool isInSkeletonWindow() const;
    /// Asks the pool for the animated picture, when this is a finished one that has any.
    void checkCreateOverSpineASync();
    /// Gives the animated picture back and shows the still one.
    void dropOverSpine();

    /// Where won pieces fly to, in the world.
    engine::Vec2 pieceTarget() const;
    /// A piece has arrived. `onShown` runs once the ring has caught up, unless another piece arrives first.
    void landPiece(int have, int need, std::function<void()> onShown);
    /// Plays the opening of a picture whose pieces are complete.
    void playOpening(std::function<void()> onEnd);

    void onStartJigsaw(LunButton* button);
    /// Zooms into the picture and starts its puzzle.
    void enterGameClick();

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    const jigsawLevelCfg& record() const;
    bool isOpened() const;
    bool wasEverFinished() const;
    bool isVideoLocked() const;

    void playState(const std::string& timeline);
    void showPicture(bool opened, bool finished, bool firstFinish);
    void showCollected();
    void showPercent(int percent);
    void showMark();
    LunButton* makeButton(const std::string& spriteName, float pressScale, float dragLimit);
    void onSpineReady(engine::Node* spine);

    void runCountdown();
    void onVideoEnded();
    void onDownloadEvent(const json11::Json& event);
    void onDownloadProgress(int percent);

    int _index = 0;
    CJigsawMapLayer* _mapLayer = nullptr;
    OrvTableView* _tableView = nullptr;
    engine::Node* _cell = nullptr;
    float _wallX = 0;

    QCoreLayer* _frameLayer = nullptr;
    engine::Label* _progressLabel = nullptr;
    engine::ProgressNode* _progressTimer = nullptr;
    /// Made when the picture is first shown opened and unfinished, and first shown finished.
    LunButton* _startButton = nullptr;
    LunButton* _frameButton = nullptr;
    engine::Node* _pictureNode = nullptr;
    /// Lent by the pool, and shown in place of `_pictureNode`.
    engine::Weak<engine::Node> _overSpine;
    bool _spineRequested = false;

    /// The state timeline played last.
    std::string _state;
    bool _downloadRequested = false;
    bool _downloadVideoShown = false;
};
