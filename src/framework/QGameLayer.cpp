/*
 * Links a game screen's layout to its sound, music and rating handlers by name, and carries out
 * the sound and music ones. A tap on the music button flips the switch in `g_snd`, refreshes the
 * button's image and passes the new state to `_ctrlMusic`, which starts or stops the track kept in
 * `musicTrack`. The switches live in `g_snd`, so no copy of them is held here.
 */
#include "framework/QGameLayer.h"

#include "engine/widget/ControlButton.h"
#include "framework/Analytics.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"

using namespace engine;

// A name in this table wins over the base's, which is asked only when nothing is found here.
ControlHandler QGameLayer::findSelector(const std::string& name) {
    const ControlHandler handler = selectorFrom<QGameLayer>( //
        name, {
                  {"onRate", &QGameLayer::onRate},
                  {"onEffect", &QGameLayer::onEffect},
                  {"onMusic", &QGameLayer::onMusic},
                  {"onEffectWithMuisc", &QGameLayer::onEffectWithMusic},
                  {"onRateGoClick", &QGameLayer::onRateGoClick},
                  {"onRateCloseClick", &QGameLayer::onRateCloseClick},
                  {"onRateGoClick2", &QGameLayer::onRateGoClick2},
                  {"onRateCloseClick2", &QGameLayer::onRateCloseClick2},
                  {"onStarClick", &QGameLayer::onStarClick},
              });
    return handler ? handler : QCoreLayer::findSelector(name);
}

void QGameLayer::_ctrlMusic(bool on, const std::string& track, float volume) {
    // Switching off stores `track` even when it is empty, which forgets the old one; switching on
    // with an empty one keeps it. Off with "a.mp3" and later on with "" therefore plays "a.mp3".
    if (!on || !track.empty())
        musicTrack = track;
    // With no track known, whatever is playing goes on, since this returns before the stop.
    if (on && musicTrack.empty())
        return;
    g_snd->stopAllBG();
    if (on) {
        g_snd->playBGMusic(musicTrack, true);
        g_snd->setBGMusicVolume(volume);
    }
}

void QGameLayer::_updateEfxControlBtnImg() {
    setControlButtonImgName(member<ControlButton>("btnEffect"), g_snd->efSoundOn ? effectOnImage : effectOffImage);
}

void QGameLayer::_updateMusicControlBtnImg() {
    setControlButtonImgName(member<ControlButton>("btnMusic"), g_snd->bgMusicOn ? musicOnImage : musicOffImage);
}

void QGameLayer::playClickSound() const {
    if (!clickSound.empty())
        g_snd->playEFSound(clickSound);
}

void QGameLayer::onEffect(Node*, ControlEvent) {
    g_snd->switchEFSound();
    _updateEfxControlBtnImg();
    playClickSound();
    onEvent("onEffect");
}

void QGameLayer::onMusic(Node*, ControlEvent) {
    const bool on = g_snd->switchBGMusic();
    _updateMusicControlBtnImg();
    _ctrlMusic(on, musicTrack, kButtonMusicVolume);
    playClickSound();
    onEvent("onMusic");
}

void QGameLayer::onEffectWithMusic(Node* sender, ControlEvent event) {
    onEffect(sender, event);
    _ctrlMusic(g_snd->switchBGMusic(), musicTrack, kButtonMusicVolume);
}
