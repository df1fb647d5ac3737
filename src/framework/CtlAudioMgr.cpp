/*
 * Plays sound effects and background tracks through the engine's audio, with a stored on/off
 * switch for each of the two. Tracks are held by name in `musicTracks`, which the volume, pause
 * and fade code walks, so a volume change reaches all of them together. Fades are scheduler timers
 * owned by the manager: a tick moves the volume one step, and the last tick cancels its own timer.
 * A faded change of music sets `curMusicName` first, and the method that starts the new track
 * reads it once the old tracks are gone.
 */
#include "framework/CtlAudioMgr.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Text.h"
#include "engine/store/Store.h"
#include "framework/VelmConfig.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kMusicOnKey = "_musicOn";
constexpr const char* kEffectOnKey = "_effectOn";

constexpr const char* kFadeInTimer = "BGMUSIC_IN";
constexpr const char* kFadeOutInTimer = "BGMUSIC_OUT";
constexpr const char* kFadeOutTimer = "BGMUSIC_FADEOUT";
constexpr const char* kVolumeInTimer = "BGMUSICIN";
constexpr const char* kVolumeOutTimer = "BGMUSICOUT";
constexpr const char* kEffectFadeTimer = "EFFECT_OUT";

constexpr float kMusicFadeSeconds = 0.15f;
constexpr float kVolumeStepSeconds = 0.2f;
constexpr float kVolumeStep = 0.1f;
constexpr float kEffectFadeSeconds = 0.1f;
constexpr float kEffectFadeStep = 0.15f;
constexpr float kQuietestEffect = 0.4f;
/// Keeps the rounding in a sum of steps from adding one more.
constexpr float kRampTolerance = 1e-4f;

} // namespace

CtlAudioMgr* CtlAudioMgr::getInstance() {
    if (!g_CtlAudioMgr)
        g_CtlAudioMgr = make<CtlAudioMgr>();
    return g_CtlAudioMgr;
}

// Both switches are on until the store says otherwise. The effect switch is passed on at once, so
// that `VelmConfig` agrees with it from the start.
CtlAudioMgr::CtlAudioMgr()
    : musicOn(store().getBool(kMusicOnKey, true)), effectOn(store().getBool(kEffectOnKey, true)) {
    VelmConfig::setCCBAudioEnable(effectOn);
}

void CtlAudioMgr::setSoundEnabled(bool on) {
    effectOn = on;
    store().setBool(kEffectOnKey, on);
    VelmConfig::setCCBAudioEnable(on);
}

int CtlAudioMgr::playEffect(const std::string& name) {
    return playEffectWithDecVolume(name, 0);
}

// Full volume is 1, so a decrease of 0.3 plays at 0.7, while 0.8 would leave 0.2 and is raised to
// the floor of 0.4.
int CtlAudioMgr::playEffectWithDecVolume(const std::string& name, float decrease) {
    return effectOn ? audio().play(name, false, std::max(effectVolume - decrease, kQuietestEffect)) : Audio::kFailed;
}

// The interval is claimed before the effect switch is looked at, so it also runs while effects are
// off.
int CtlAudioMgr::playEffect(const std::string& name, int intervalMs) {
    return isIntervalTimeFinished(name, intervalMs) ? playEffect(name) : 0;
}

// A new name starts from time 0 and so passes at once. A refused call leaves the time alone: with
// 100 ms and a success at 1000, a call at 1050 is refused and one at 1100 passes.
bool CtlAudioMgr::isIntervalTimeFinished(const std::string& name, int intervalMs) {
    const int64_t now = wallClock().unixMilliseconds();
    int64_t& last = intervalTimes[name];
    // The wall clock can be set back. Without the absolute value, a clock moved back by an hour
    // would silence the name until it had caught up.
    if (std::abs(now - last) < intervalMs)
        return false;
    last = now;
    return true;
}

void CtlAudioMgr::playEffectForDelay(const std::string& name, float delay) {
    _runDelayed(name, delay, [this, name] { playEffect(name); });
}

void CtlAudioMgr::playEffectForDelay(const std::string& name, int intervalMs, float delay) {
    playEffectForDelay(name, name, intervalMs, delay);
}

void CtlAudioMgr::playEffectForDelay(const std::string& name, const std::string& intervalKey, int intervalMs,
                                     float delay) {
    // The interval is checked when the delay is over, not when the request is made, so a request
    // can still be dropped at that point.
    _runDelayed(name, delay, [this, name, intervalKey, intervalMs] {
        if (isIntervalTimeFinished(intervalKey, intervalMs))
            playEffect(name);
    });
}

// Name and delay together form the timer's key, such as `SCHEDULE_ONCE_pop0.5000000`. `play` runs
// after the caller has returned, which is why the callers capture their strings by copy.
void CtlAudioMgr::_runDelayed(const std::string& name, float delay, std::function<void()> play) {
    scheduler().once(this, formatText("SCHEDULE_ONCE_%s%.7f", name.c_str(), delay), delay, std::move(play));
}

void CtlAudioMgr::stopEffect(int audioId) {
    audio().stop(audioId);
}

void CtlAudioMgr::stopEffectFadeOut(int audioId) {
    // An effect that is already fading keeps its current volume, as `emplace` does not overwrite
    // it.
    fadingEffects.emplace(audioId, 1.0f);
    scheduler().every(this, kEffectFadeTimer, kEffectFadeSeconds, [this] { _stepEffectFades(); });
}

// One timer serves all fading effects. From 1, steps of 0.15 reach 0.1 on the sixth tick and are
// clamped to 0 on the seventh, so a fade takes about 0.7 s.
void CtlAudioMgr::_stepEffectFades() {
    for (auto& [id, volume] : fadingEffects) {
        volume = std::max(volume - kEffectFadeStep, 0.0f);
        audio().setVolume(id, volume);
        if (volume <= 0)
            audio().stop(id);
    }
    // Erasing inside the loop above would invalidate its iterator, so finished effects go
    // afterwards.
    std::erase_if(fadingEffects, [](const auto& effect) { return effect.second <= 0; });
    if (fadingEffects.empty())
        scheduler().cancel(this, kEffectFadeTimer);
}

void CtlAudioMgr::preLoadEffect(const std::string& name) {
    audio().preload(name);
}

void CtlAudioMgr::setMusicEnabled(bool on) {
    musicOn = on;
    store().setBool(kMusicOnKey, on);
    // `id` is a reference into the map, so a restarted track is found under its new id from then
    // on.
    for (auto& [name, id] : musicTracks) {
        if (!on)
            audio().pause(id);
        else if (audio().state(id) == Audio::State::Stopped)
            id = audio().play(name, true, musicVolume);
    }
    // Returns at once when music was switched off, since `musicOn` is already set. When switched
    // on, it also undoes the zero volume left by `pauseMusic`.
    resumeMusic();
}

void CtlAudioMgr::playMusic(const std::string& name) {
    stopMusic();
    playMoreMusic(name);
}

// The new sound starts before `_setTrack` stops the one held under the same name.
void CtlAudioMgr::playMoreMusic(const std::string& name) {
    _setTrack(name, musicOn ? audio().play(name, true, musicVolume) : 0);
}

void CtlAudioMgr::_setTrack(const std::string& name, int audioId) {
    // A track whose id is overwritten could never be stopped again.
    audio().stop(std::exchange(musicTracks[name], audioId));
}

void CtlAudioMgr::stopMusic() {
    for (const auto& [name, id] : musicTracks)
        audio().stop(id);
    // Forgotten tracks are not brought back by `resumeMusic` or by switching music on.
    musicTracks.clear();
}

void CtlAudioMgr::pauseMusic() {
    for (const auto& [name, id] : musicTracks)
        audio().pause(id);
    setBackgroundMusicVolume(0);
}

void CtlAudioMgr::resumeMusic() {
    if (!musicOn)
        return;
    for (const auto& [name, id] : musicTracks)
        audio().resume(id);
    setBackgroundMusicVolume(musicVolume);
}

void CtlAudioMgr::setBackgroundMusicVolume(float volume) {
    for (const auto& [name, id] : musicTracks)
        audio().setVolume(id, volume);
}

void CtlAudioMgr::setBackgroundMusicVolumeIn() {
    _countVolume(kVolumeInTimer, volumeInSteps, kVolumeInSteps, 1, -kVolumeStep);
}

void CtlAudioMgr::setBackgroundMusicVolumeOut() {
    _countVolume(kVolumeOutTimer, volumeOutSteps, kVolumeOutSteps, 0, kVolumeStep);
}

void CtlAudioMgr::_countVolume(const char* timer, int& stepsLeft, int allSteps, float finalVolume, float perStep) {
    const auto apply = [this, &stepsLeft, finalVolume, perStep] {
        setBackgroundMusicVolume(finalVolume + static_cast<float>(stepsLeft) * perStep);
    };
    apply();
    scheduler().every(this, timer, kVolumeStepSeconds, [this, timer, &stepsLeft, allSteps, apply] {
        --stepsLeft;
        apply();
        if (stepsLeft <= 0) {
            // Refilled for the next run, which would otherwise begin at its final volume.
            stepsLeft = allSteps;
            scheduler().cancel(this, timer);
        }
    });
}

void CtlAudioMgr::playMusicFadeOutIn(const std::string& name) {
    _changeMusic(name, kFadeOutInTimer, &CtlAudioMgr::_fadeInCurrent);
}

void CtlAudioMgr::playMusicFadeOut(const std::string& name) {
    _changeMusic(name, kFadeOutTimer, &CtlAudioMgr::_playCurrentOnce);
}

void CtlAudioMgr::_changeMusic(const std::string& name, const char* timer, void (CtlAudioMgr::*start)()) {
    curMusicName = name;
    // The name is still recorded while music is off, so that `setMusicEnabled` can start it later.
    if (!musicOn)
        return _setTrack(name, Audio::kFailed);
    if (musicTracks.empty())
        return (this->*start)();

    _cancelMusicFades();
    // The last track in name order sets the starting volume of the ramp for all of them.
    const float volume = audio().volume(musicTracks.rbegin()->second);
    scheduler().every(this, timer, kMusicFadeSeconds, [this, timer, start, ramp = volume]() mutable {
        // From 0.6, steps of 0.06 end the ramp on the tenth tick, after 1.5 s. The tolerance keeps
        // a tiny remainder from costing an eleventh.
        ramp -= musicFadeOutStep;
        if (ramp > kRampTolerance)
            return setBackgroundMusicVolume(ramp);
        scheduler().cancel(this, timer);
        stopMusic();
        (this->*start)();
    });
}

void CtlAudioMgr::_cancelMusicFades() {
    scheduler().cancel(this, kFadeInTimer);
    scheduler().cancel(this, kFadeOutInTimer);
}

void CtlAudioMgr::_fadeInCurrent() {
    _cancelMusicFades();
    // The switch is asked again, because it may have changed while the old tracks faded out.
    _setTrack(curMusicName, musicOn ? audio().play(curMusicName, true, 0) : Audio::kFailed);
    scheduler().every(this, kFadeInTimer, kMusicFadeSeconds, [this, ramp = 0.0f]() mutable {
        ramp += musicFadeInStep;
        if (ramp < musicVolume - kRampTolerance)
            return setBackgroundMusicVolume(ramp);
        // The last step sets the exact volume instead of the rounded sum; 15 steps of 0.04 take
        // 2.25 s.
        setBackgroundMusicVolume(musicVolume);
        scheduler().cancel(this, kFadeInTimer);
    });
}

void CtlAudioMgr::_playCurrentOnce() {
    _setTrack(curMusicName, musicOn ? audio().play(curMusicName, false, musicVolume) : Audio::kFailed);
}

bool enableEffect() {
    return CtlAudioMgr::getInstance()->getSoundEnabled();
}

int QQplaySoundEffect(const std::string& name) {
    return CtlAudioMgr::getInstance()->playEffect(name);
}
