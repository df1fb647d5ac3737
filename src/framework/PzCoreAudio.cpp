/*
 * Plays effects and background tracks through the engine's audio and keeps switches and volumes in
 * the store. `bgTracks` maps each background path to its audio id, which the switch, the volume
 * and the fades for all music go through, while `curBgId` is the latest track, the one that
 * `onPause` and `onResume` act on. The settings are read when `instance` is first called, and
 * every later change is written back at once.
 */
#include "framework/PzCoreAudio.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scheduler.h"
#include "engine/store/Store.h"
#include "framework/VelmConfig.h"

#include <algorithm>

using namespace engine;

namespace {

// The two switches are stored as 1 while they are off, so that an absent key means on.
constexpr const char* kEffectsOffKey = "KEY_SOUND";
constexpr const char* kMusicOffKey = "KEY_MUSIC";
constexpr const char* kEffectVolumeKey = "SOUND_V";
constexpr const char* kMusicVolumeKey = "MUSIC_V";

// A fade over the full range takes 34 steps, about 5.1 seconds.
constexpr float kFadeStepSeconds = 0.15f;
constexpr float kFadeStep = 0.03f;

void keep(const char* key, json11::Json value) {
    store().set(key, std::move(value));
    store().flush();
}

} // namespace

PzCoreAudio* PzCoreAudio::instance() {
    static PzCoreAudio sound = [] {
        PzCoreAudio fresh;
        fresh.initCoreAudio();
        return fresh;
    }();
    return &sound;
}

void PzCoreAudio::initCoreAudio() {
    efSoundOn = store().getInt(kEffectsOffKey) == 0;
    bgMusicOn = store().getInt(kMusicOffKey) == 0;
    efSoundVolume = store().getFloat(kEffectVolumeKey, 1);
    bgMusicVolume = store().getFloat(kMusicVolumeKey, 1);
    VelmConfig::setCCBAudioEnable(efSoundOn);
}

int PzCoreAudio::playEFSound(const std::string& path, float volume) {
    // Any negative volume means the stored one; 0 is a real volume and plays silently.
    return efSoundOn ? audio().play(path, false, volume >= 0 ? volume : efSoundVolume) : 0;
}

void PzCoreAudio::stopEFSound(int audioId) {
    audio().stop(audioId);
}

void PzCoreAudio::setEFSoundVolume(float volume) {
    efSoundVolume = volume;
    keep(kEffectVolumeKey, volume);
}

bool PzCoreAudio::switchEFSound() {
    efSoundOn = !efSoundOn;
    keep(kEffectsOffKey, efSoundOn ? 0 : 1);
    VelmConfig::setCCBAudioEnable(efSoundOn);
    return efSoundOn;
}

void PzCoreAudio::playBGMusic(const std::string& path, bool loop) {
    // With music off the path still gets its entry, holding `kFailed`, and that entry is what lets
    // `switchBGMusic` start the track later.
    curBgId = bgMusicOn ? audio().play(path, loop, bgMusicVolume) : Audio::kFailed;
    bgTracks[path] = curBgId;
}

void PzCoreAudio::stopBGMusic(const std::string& path) {
    if (const auto track = bgTracks.find(path); track != bgTracks.end())
        audio().stop(std::exchange(track->second, Audio::kFailed));
}

// Forgets the paths too, unlike `stopBGMusic`, so switching music on afterwards brings none of
// them back.
void PzCoreAudio::stopAllBG() {
    for (const auto& [path, id] : bgTracks)
        audio().stop(id);
    bgTracks.clear();
}

bool PzCoreAudio::switchBGMusic() {
    bgMusicOn = !bgMusicOn;
    keep(kMusicOffKey, bgMusicOn ? 0 : 1);
    // Taken by reference, because a restarted track gets a new id that must replace the old one in
    // the map. Restarted tracks loop, whatever `playBGMusic` was told.
    for (auto& [path, id] : bgTracks) {
        const Audio::State state = audio().state(id);
        if (!bgMusicOn)
            audio().pause(id);
        else if (state == Audio::State::Paused)
            audio().resume(id);
        // A fade-in may have resumed the track while music was off; a second copy could never be stopped.
        else if (state == Audio::State::Stopped && !path.empty())
            id = audio().play(path, true, bgMusicVolume);
    }
    return bgMusicOn;
}

void PzCoreAudio::setBGMusicVolume(float volume) {
    bgMusicVolume = volume;
    keep(kMusicVolumeKey, volume);
    for (const auto& [path, id] : bgTracks)
        audio().setVolume(id, volume);
}

void PzCoreAudio::fadeInAudio(int audioId) {
    audio().resume(audioId);
    audio().setVolume(audioId, 0);
    // The id is part of the key, so several tracks can fade at the same time, each with its own
    // timer.
    const std::string key = "PzBGMUSICIN" + std::to_string(audioId);
    scheduler().every(this, key, kFadeStepSeconds, [this, audioId, key, ramp = 0.0f]() mutable {
        // Read again at each step, so a volume changed during the fade is respected. With a volume
        // of 0.1 the steps are 0.03, 0.06, 0.09 and 0.1.
        const float ceiling = std::min(bgMusicVolume, 1.0f);
        ramp = std::min(ramp + kFadeStep, ceiling);
        audio().setVolume(audioId, ramp);
        if (ramp >= ceiling)
            scheduler().cancel(this, key);
    });
}

void PzCoreAudio::fadeOutAudio(int audioId) {
    const std::string key = "PzBGMUSICOUT" + std::to_string(audioId);
    // Starts from the track's present volume: from 0.5 it takes 17 steps, about 2.6 seconds. The
    // track ends paused rather than stopped, so `fadeInAudio` can pick up the same id.
    scheduler().every(this, key, kFadeStepSeconds, [this, audioId, key, ramp = audio().volume(audioId)]() mutable {
        ramp = std::max(ramp - kFadeStep, 0.0f);
        audio().setVolume(audioId, ramp);
        if (ramp <= 0) {
            audio().pause(audioId);
            scheduler().cancel(this, key);
        }
    });
}

void PzCoreAudio::fadeInAllMusic() {
    for (const auto& [path, id] : bgTracks)
        fadeInAudio(id);
}

void PzCoreAudio::fadeOutAllMusic() {
    for (const auto& [path, id] : bgTracks)
        fadeOutAudio(id);
}

void PzCoreAudio::onPause() {
    audio().pause(curBgId);
}

void PzCoreAudio::onResume() {
    // Without this check, returning to the app would start music that the player has switched off.
    if (bgMusicOn)
        audio().resume(curBgId);
}

void PzCoreAudio::preload(const std::string& path, std::function<void(const std::string&)> done) {
    // The path is copied into the callback, since the caller's string may be gone when loading
    // ends.
    audio().preload(path, [path, done = std::move(done)](bool) {
        if (done)
            done(path);
    });
}
