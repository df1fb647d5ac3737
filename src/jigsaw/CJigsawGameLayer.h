// The jigsaw scene: one board at a time, the tray under it, and the buttons and popups around them.
// Its argument is {"playLvl": picture number, "storyMode": 0 or 1, "bookIdx": story book}; all are optional.
#pragma once

#include "framework/QGameLayer.h"
#include "jigsaw/jigsawScrollView.h"

#include <optional>

class CJigsawBoard;
class CPieceContainer;
struct jigsawLevelCfg;

namespace engine {
class Payload;
class ProgressNode;
class ShapeNode;
} // namespace engine

class CJigsawGameLayer : public QGameFbLayer, public jigsawScrollViewDelegate {
public:
    /// As a level: take the one that the player has reached in the block game.
    static constexpr int kCurrentLevel = -1;

    CJigsawGameLayer();
    ~CJigsawGameLayer() override;

    void onLayerDidLoad() override;
    void _initUI() override;
    engine::ControlHandler findSelector(const std::string& name) override;
    void _ctrlGamePause(bool paused) override { _bPause = paused; }
    void _ctrlMusic(bool /*on*/, const std::string& /*track*/, float /*volume*/) override {}
    void _updateEfxControlBtnImg() override;

    /// Replaces the board. False, with nothing changed, for a picture that does not exist or is not downloaded.
    bool _onStart(bool restart, int level);
    CJigsawBoard* board() const;
    Node* boardNode() const { return _lyBoard; }
    /// The picture is finished.
    void openOverLayer();

    // Touches go to the board first, and to the tray when the board does not want them.

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    // The tray

    /// Null until a board first needs it.
    jigsawScrollView* tray() const { return _pcScrollView; }
    /// Fills the tray with the pieces that are not on the board.
    void initPicesScrollView();
    void jigsawScrollViewOver();
    /// The ids of the tray's pieces, from left to right.
    json11::Json getPiecesBottomProfile() const;

    // The overlay of the guide and of hints

    /// Points out the board's directed move. `showMask` counts only when there is no overlay yet.
    void onGuideStart(bool showMask);
    /// Removes the overlay and, unless `quitting`, sets the tray up.
    void onGuideFinish(bool quitting);
    void controlFingerHide(bool hide);
    /// Tells the player that no two pieces on the board fit.
    void showNoHintNote();

    /// The board has written that many frames of the share video.
    void showCaptureProgress(int frames);

protected:
    void onEnterStage() override;

private:
    using Sender = engine::Node*;
    using Event = engine::ControlEvent;

    void _registerNotification();
    const jigsawLevelCfg* findPicture(int level) const;
    void releaseBoard();
    void _boardReleaseWhenQuit();

    void createTray();
    void showTray(bool shown);
    engine::Ref<CPieceContainer> createPcToScrollView(int id);
    bool isTestBoardContainsId(int id) const;
    void onDragOutOfTray(Node* cell, const engine::Touch& touch);
    void testMoveCell(const engine::Touch& touch);
    bool testAddCell(const engine::Touch& touch);
    void setBoardFinger(std::optional<int> finger);

    void onPause(Sender, Event);
    void onRestartPop(Sender, Event);
    void onRestartOver(Sender, Event);
    void onNextGame(Sender, Event);
    void onNextJigsaw(Sender, Event);
    void onBack(Sender, Event);
    void onTipClose(Sender, Event);
    void onTipOk(Sender, Event);
    void togglePause();
    void _closePausePop();
    void restartPicture();
    void returnToWall();
    void _openTipLayer();
    void _closeTipLayer(Callback then);
    void payOwedAd(float delay);
    /// Whether the scene is being left, or its input is locked. The buttons then do nothing.
    bool isChangingOver() const;

    void onHitClick(Sender, Event);
    bool createGuideLayer(bool showMask);

    void onShareClick(Sender, Event);
    void onShareClose(Sender, Event);
    void onSharePic(Sender, Event);
    void onShareSavePic(Sender, Event);
    void onShareVideo(Sender, Event);
    void onShareSaveVideo(Sender, Event);
    void startShareVideoMake(bool share);
    void setVideoButtonsEnabled(bool enabled);
    void onVideoProgress(const engine::Payload& event);
    void _updateVMPercent(int percent);
    void _closeShareLayer(Callback then);

    engine::Ref<CJigsawBoard> _board;
    Node* _lyBoard = nullptr;
    /// The finger whose touch the board has claimed.
    std::optional<int> _boardFinger;
    bool _storyMode = false;
    int _bookIdx = -1;

    Node* _scrollBg = nullptr;
    jigsawScrollView* _pcScrollView = nullptr;

    bool _bPause = false;
    bool _backClicked = false;
    bool _tipOkClicked = false;
    /// An interstitial is due for the picture that was finished last.
    bool _adOwed = false;
    engine::Weak<QCoreLayer> _tipLayer;

    engine::Weak<Node> _guideLayer;
    engine::Weak<engine::ShapeNode> _guideStencil;
    engine::Weak<Node> _spFinger;
    engine::Weak<Node> _spFingerDi;

    engine::Weak<QCoreLayer> _shareLayer;
    engine::Weak<Node> _shareHolder;
    engine::Weak<engine::ProgressNode> _shareRing;
};

using CJigsawGameLayerLoader = engine::LoaderOf<CJigsawGameLayer>;
