// The sound and music buttons, and the music shop.
#include "blocks/CVossaGameLayer3D.h"

#include "board/GridTypes.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/widget/ControlButton.h"
#include "framework/Analytics.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"

using namespace engine;

namespace {

constexpr float kShortestSwipe = 10;
constexpr float kDiscTurnSeconds = 20;

// An index of -1 stands for no disc.
bool hasDisc() {
    return g_data->_curPlayCd != -1;
}

// The normal picture also fills the third state, so that state looks no different from the normal
// one.
void showImages(ControlButton* button, const char* normal, const char* pressed) {
    setControlButtonImg(button, getSpriteFrameU(normal), getSpriteFrameU(pressed), getSpriteFrameU(normal));
}

} // namespace

void CVossaGameLayer3D::_updateEfxControlBtnImg() {
    ControlButton* button = member<ControlButton>("btnEffect");
    if (g_snd->efSoundOn)
        showImages(button, "btn_sound_on_1.png", "btn_sound_on_2.png");
    else
        showImages(button, "btn_sound_off_1.png", "btn_sound_off_2.png");
}

void CVossaGameLayer3D::_updateMusicControlBtnImg() {
    ControlButton* button = member<ControlButton>("btnEffectAndMusic");
    if (g_snd->efSoundOn)
        showImages(button, "misic_y01.png", "misic_y02.png");
    else
        showImages(button, "misic_n01.png", "misic_n02.png");
}

void CVossaGameLayer3D::updateImgForMusic() {
    // Both buttons stand for the same switch.
    _updateEfxControlBtnImg();
    _updateMusicControlBtnImg();
}

void CVossaGameLayer3D::onEffectQl(Node*, Event event) {
    if (!isRelease(event))
        return;
    g_snd->switchEFSound();
    updateImgForMusic();
    // Asked for after the switch, so the click comes under the new setting.
    playClickSound();
    onEvent("onEffect");
}

void CVossaGameLayer3D::onEffectAndMusicClick(Node*, Event event) {
    // Stricter than onEffectQl: of the release events only one inside the button counts.
    if (!isRelease(event) || event != Event::TouchUpInside)
        return;
    g_snd->switchEFSound();
    updateImgForMusic();
}

void CVossaGameLayer3D::updateDisc() {
    Node* disc = member("spCd");
    disc->setVisible(hasDisc());
    // Ends the earlier rotation first. Otherwise each call would add another endless turn and the
    // disc would speed up.
    disc->stopActions();
    if (hasDisc() && g_snd->bgMusicOn)
        disc->run(act::forever(act::rotateBy(kDiscTurnSeconds, 360)));
}

// Without a disc the press is ignored, so the music setting cannot change here.
void CVossaGameLayer3D::onMusicQl(Node*, Event event) {
    if (!hasDisc() || !isRelease(event))
        return;
    const bool musicOn = g_snd->switchBGMusic();
    _updateMusicControlBtnImg();
    _ctrlMusic(musicOn, musicTrack, kButtonMusicVolume);
    playClickSound();
    onEvent("onMusic");
    if (musicOn) {
        // The disc starts turning only when this timeline has ended. When the music goes off, the
        // disc stops at once while its timeline still runs.
        playAnimation(
            "in_yaobi", [this] { updateDisc(); }, true);
    } else {
        playAnimation("out_yaobi", {}, true);
        updateDisc();
    }
    // Analytics have always counted each press twice.
    onEvent("onMusic");
}

// Turns a swipe into a press of the music button, but only if it asks for a change.
void CVossaGameLayer3D::onSwipe(Vec2 way) {
    // The music's timeline must not replace that of a panel which is still moving.
    if (way.length() <= kShortestSwipe || !animManager->runningName().empty())
        return;
    // Negative angles are moved into the range from 0 to 360, so -90 becomes 270. The vector
    // handed on carries the angle as x and the length as y.
    const float degrees = toDegrees(way.angle());
    const eDir direction = dirFromVector({degrees < 0 ? degrees + 360 : degrees, way.length()}, false);
    const bool meansOff = direction == kDirRight || direction == kDirDown;
    // Right or down asks for silence, any other direction for music. The two flags are equal
    // exactly when the wish differs from the present state: with music on, a swipe down toggles it
    // and a swipe up does nothing.
    if (meansOff == g_snd->bgMusicOn)
        onMusicQl(nullptr, Event::TouchUpInside);
}

void CVossaGameLayer3D::onBuyCd(Node*, Event) {
    playClickSound();
    // Everything for the shop happens after the popup has closed, and nothing happens if there was
    // none.
    _closeOverLayer([this] {
        // Tells onContinue that no round is left to resume, since the board is destroyed just
        // below.
        _shopFromOver = true;
        g_bCfg->tileRemoveMode = 0;
        destoryCurBoard();
        _active = false;
        playAnimation(g_snd->bgMusicOn ? "over_musicshop_on" : "over_musicshop_off", {}, true);
        updateDisc();
        updateCdsUi();
        playCdAni(true);
        updateImgForMusic();
    });
}
