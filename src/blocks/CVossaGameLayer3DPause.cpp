// The pause panel, with its choices of board and colour style.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/GameCount.h"
#include "data/CStyle.h"
#include "data/CbCfg.h"
#include "engine/widget/ControlButton.h"
#include "framework/Analytics.h"
#include "framework/util/Sprites.h"

using namespace blocks;
using namespace engine;

namespace {

constexpr float kPauseDelay = 0.3f;
// This value of pauseKind opens the panel; any other value makes the button toggle the pause in
// place.
constexpr int kPauseWithPanel = 0;

} // namespace

// The wish takes effect only after kPauseDelay, and _paused keeps its old value until then. A
// resume asked for 0.1 seconds after a pause replaces it, so the board never pauses at all.
void CVossaGameLayer3D::_ctrlGamePause(bool paused) {
    // A timer that is still running would keep its earlier wish.
    cancelTimer("pauseButton");
    once("pauseButton", kPauseDelay, [this, paused] {
        _paused = paused;
        // The board may have been destroyed while the timer was running.
        if (_board) {
            _board->ctrlShapePause(paused);
            _board->updateGamePause();
        }
    });
}

void CVossaGameLayer3D::_updatePauseForButton(bool enabled) {
    // The way back to the map stays shut when only blocks are played, whatever the caller asks
    // for.
    member<ControlButton>("btnBackMapLayer")->setEnabled(enabled && !playsOnlyBlocks());
    member<ControlButton>("btnPauseLayer")->setEnabled(enabled);
}

void CVossaGameLayer3D::onPause(Node*, Event event) {
    if (!isRelease(event) || !beGuideOver() || !_board)
        return;
    // With this switch on, the button swaps the offered shapes and does not pause.
    if (g_bCfg->patternPick) {
        _board->removeAllShapes();
        _board->checkRefreshShapes();
        return;
    }
    playClickSound();
    if (g_bCfg->pauseKind == kPauseWithPanel) {
        // The buttons are disabled only if the panel did open. After a refusal no panel would be
        // there to enable them again through _closePauseLayer.
        if (_openPause())
            _updatePauseForButton(false);
        onEvent("onPause");
    } else {
        _ctrlGamePause(!_paused);
        onEvent(_paused ? "openPause" : "closePause");
    }
}

// Returns false with nothing changed if the panel may not open. The caller must have checked
// _board.
bool CVossaGameLayer3D::_openPause() {
    // A shape that is just landing may end the game, whose popup must not open over the panel.
    if (!_active || _board->progress.over || _board->isShapePutting())
        return false;
    _board->onTouchCancelled();
    _ctrlGamePause(true);
    // Blocks a second opening until one of the closing paths sets the flag again.
    _active = false;
    playAnimation("in_pause_off", {}, true);
    return true;
}

// The buttons work again at once, while onClosed waits for the end of the timeline.
void CVossaGameLayer3D::_closePauseLayer(Callback onClosed) {
    _updatePauseForButton(true);
    playAnimation("in_pause_on", std::move(onClosed), true);
}

void CVossaGameLayer3D::_closePhonographLayer() {
    // The resume timer starts together with the closing animation here, whereas onContinue starts
    // it only once the panel is gone.
    _closePauseLayer([this] { _active = true; });
    _ctrlGamePause(false);
}

// Sends a made-up release through onPause, so all of that method's checks apply. It does nothing
// unless the pause has already taken effect.
void CVossaGameLayer3D::_closePausePop() {
    if (_paused)
        onPause(nullptr, Event::TouchUpInside);
}

void CVossaGameLayer3D::onContinue(Node*, Event event) {
    if (!isRelease(event))
        return;
    playClickSound();
    // Reads and clears the mark in one step. When the shop was entered from the game-over popup,
    // the old board was destroyed, so a new round starts in place of a resume.
    if (std::exchange(_shopFromOver, false)) {
        _closePauseLayer({});
        _onStart(true);
        return;
    }
    _closePauseLayer([this] {
        _ctrlGamePause(false);
        _active = true;
    });
}

void CVossaGameLayer3D::onPhonographClose(Node*, Event event) {
    if (isRelease(event) && event == Event::TouchUpInside)
        _closePhonographLayer();
}

void CVossaGameLayer3D::onRestartPop(Node*, Event) {
    // Cleared so that a later onContinue resumes the new round and does not start another.
    _shopFromOver = false;
    _closePhonographLayer();
    _onStart(true);
    onEvent("onRestart");
}

void CVossaGameLayer3D::onModeExchange(Node*, Event) {
    playClickSound();
    if (g_bCfg->pauseKind == kPauseWithPanel) {
        _closePauseLayer([this] {
            _ctrlGamePause(false);
            // There is no board to save if the shop was opened from the game-over popup.
            if (_board)
                _board->saveWhenAppTerminate();
            startNextMode();
        });
    } else {
        _closePausePop();
        startNextMode();
    }
    onEvent("onMode");
}

void CVossaGameLayer3D::startNextMode() {
    _shopFromOver = false;
    // Steps through the modes and wraps around: with three modes, 0, 1 and 2 lead to 1, 2 and 0.
    _playModeIdx = _playModeIdx + 1 < std::ssize(g_data->_modeCfgs) ? _playModeIdx + 1 : 0;
    _initBlockTypeMode();
    _updateModeBtn();
    _onStart(false);
}

void CVossaGameLayer3D::_updateModeBtn() {
    setControlButtonImgName(member<ControlButton>("btnMode"), g_data->getCurModeCfg()->btnImage);
}

void CVossaGameLayer3D::onExchangeColor(Node*, Event) {
    playClickSound();
    const int style = g_data->getColorStyle();
    // The last style steps back by one, so with two styles the button flips between 0 and 1.
    g_data->setColorStyle(style < CStyle::kStyleCount - 1 ? style + 1 : style - 1);
    g_data->saveData();
    _updateColorStyle();
    _updateColorBtn();
    onEvent("onColor");
}

void CVossaGameLayer3D::_updateColorStyle() {
    member("spBk")->setColor(g_style->bgColors[currentColorStyle()]);
    setPzSpriteFrame("spBk", g_style->bgImages[currentColorStyle()]);
    // The background can change without a board; the board's empty tiles follow only if there is
    // one.
    if (_board)
        _board->updateBkTilesColor(_board->images().getTileColor("back"));
}

void CVossaGameLayer3D::_updateColorBtn() {
    setControlButtonImgName(member<ControlButton>("btnColor"), g_style->colorBtnImages[currentColorStyle()]);
}
