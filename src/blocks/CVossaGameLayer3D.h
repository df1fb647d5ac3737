// The scene of the block game. It builds a board for each game, shows the score and the pieces won, and runs the
// pause panel, the game-over popup and the guide.
#pragma once

#include "blocks/rules/Cell.h"
#include "data/PieceDelivery.h"
#include "framework/QGameLayer.h"

#include <optional>

class CVossaBoard3D;

namespace blocks {
struct Progress;
}

namespace engine {
class Sprite;
}

class CVossaGameLayer3D : public QGameFbLayer {
public:
    using Event = engine::ControlEvent;

    /// Loads the mode's sheets, which its layout is about to name.
    CVossaGameLayer3D();
    ~CVossaGameLayer3D() override;

    void onLayerDidLoad() override;
    void _initUI() override;
    engine::ControlHandler findSelector(const std::string& name) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Null while the music shop is shown.
    CVossaBoard3D* board() const { return _board; }
    /// Replaces the board by a new one, which resumes the stored game unless `restart` is set.
    void _onStart(bool restart);

    // What the board needs of the layout

    engine::Node* shapeArea() const;
    engine::Node* slotNode(int slot) const;
    engine::Node* slotTouchArea(int slot) const;
    /// `x`, moved to at least `margin` from both sides of the scene.
    float keepOnScreen(float x, float margin) const;

    // What the board reports

    void updateScore();
    /// Does nothing: the score label counts up by itself, with no pulse of its own.
    void playScorePluseAni(bool) {}
    void playEraseTip(engine::Vec2 position, int lineCount);
    /// Flies the coin of a cleared tile, which the board has counted, from `position`, in the board top, to the pile.
    void playCoinDropAni(engine::Sprite* coin, engine::Vec2 position, eTileYinfuType type);
    void reportTodayScore();
    /// The game is over: from now on the pieces that it won are the player's, whatever becomes of the run. Books them
    /// in the progress, which the board saves together with itself. Also called while a board that resumes a game
    /// in which nothing fits is being built, before the scene holds it.
    std::optional<PieceBooking> keepWonPieces(const blocks::Progress& progress);
    void openOver();
    void playPreOverAni();

    // Guide

    bool beGuideOver() const;
    void onGuideStart();
    void onNextGuide();
    /// Runs the guide again from its first game.
    void onHelp();
    void tmpHideTeachLayer();
    void controlFingerHide(bool hide);
    /// These three move the hand that follows the finger in scripted levels.
    void playShouZhiTouchBegin(const engine::Touch& touch);
    void updateShouZhiMoving(engine::Vec2 delta);
    void playShouZhiTouchEnd();

    // Pause and sound

    /// Takes effect after a moment.
    void _ctrlGamePause(bool paused) override;
    void _updateEfxControlBtnImg() override;
    void _updateMusicControlBtnImg() override;
    void updateImgForMusic();

    /// Writes the scene's counters to the store.
    void saveStat() const;

protected:
    void onEnterStage() override;

private:
    /// The counters of the relive offer and the gift, neither of which this scene opens.
    struct Statistics {
        int reliveShowed = 0;
        int reliveViewed = 0;
        std::vector<int> historyScoresQueue;
        int cdFunLeftSeconds = 0;
        int giftTaked = 0;
    };

    /// Sounds the press of a button. True for any other event, on which the button acts.
    static bool isRelease(Event event);

    void _initBlockTypeMode();
    void _registerNotification();
    void _onRestartKernal(bool restart) { _onStart(restart); }
    void destoryCurBoard();
    void updateCoinLabel();
    void updateWallEntry();
    void leaveForWall(const json11::Json& argument);
    void onRestart(engine::Node* sender, Event event);
    void onJumpJigsaw(engine::Node* sender, Event event);

    void onPause(engine::Node* sender, Event event);
    void onContinue(engine::Node* sender, Event event);
    void onRestartPop(engine::Node* sender, Event event);
    void onPhonographClose(engine::Node* sender, Event event);
    void onModeExchange(engine::Node* sender, Event event);
    void onExchangeColor(engine::Node* sender, Event event);
    bool _openPause();
    void _closePauseLayer(Callback onClosed);
    void _closePhonographLayer();
    void _closePausePop();
    void _updatePauseForButton(bool enabled);
    void startNextMode();
    void _updateModeBtn();
    void _updateColorStyle();
    void _updateColorBtn();

    void _openOverPreKernal();
    void _openOverKernal() { _openOverKernalGt3(); }
    void _openOverKernalGt3();
    void fillOverPopup();
    void leaveOverPopup();
    void removeOverPopup();
    void _closeOverLayer(Callback onClosed);
    void onRestartOver(engine::Node* sender, Event event);
    void onShare(engine::Node* sender, Event event);

    void _enterTodayRank();
    bool _refreshTodayRankInfo();
    void _outTodayRank();
    void onRank(engine::Node* sender, Event event);

    bool isTeaching() const;
    void showTeachLayer();
    void drawGuideShade(engine::Vec2 target);
    void loadTouchFinger();

    void onEffectQl(engine::Node* sender, Event event);
    void onEffectAndMusicClick(engine::Node* sender, Event event);
    void onMusicQl(engine::Node* sender, Event event);
    void onBuyCd(engine::Node* sender, Event event);
    void onSwipe(engine::Vec2 way);
    void updateDisc();
    /// Does nothing: this scene builds no shelf of discs to refresh.
    void updateCdsUi() {}
    /// Does nothing: with no shelf there is nothing to scroll.
    void playCdAni(bool) {}

    engine::Ref<CVossaBoard3D> _board;
    int _playModeIdx = 0;
    /// Touches go to the board. Off while a panel covers it.
    bool _active = true;
    bool _paused = false;
    bool _leaving = false;
    bool _shopFromOver = false;

    engine::Ref<QCoreLayer> _overPopup;
    bool _piecesWon = false;
    /// The percentage of today's players that the last game beat, once the service has told.
    std::optional<double> _todayRate;
    Statistics _statistics;

    engine::Ref<engine::Node> _teachLayer;
    engine::Ref<engine::Node> _touchFinger;
};

using CVossaGameLayer3DLoader = engine::LoaderOf<CVossaGameLayer3D>;
