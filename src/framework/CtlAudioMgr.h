// A self-contained audio manager beside PzCoreAudio, with switches of its own: delayed and rate-limited effects, and
// background tracks with several kinds of fade.
#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CtlAudioMgr : public engine::Object {
public:
    static CtlAudioMgr* getInstance();
    CtlAudioMgr();

    bool getSoundEnabled() const { return effectOn; }
    void setSoundEnabled(bool on);

    /// These give the audio id, or -1 while effects are off.
    int playEffect(const std::string& name);
    /// Quieter by `decrease`, but still well audible.
    int playEffectWithDecVolume(const std::string& name, float decrease);
    /// Gives 0 and stays silent when the effect was played less than `intervalMs` ago.
    int playEffect(const std::string& name, int intervalMs);

    /// Whether `intervalMs` have passed since this last answered true for `name`.
    bool isIntervalTimeFinished(const std::string& name, int intervalMs);

    void playEffectForDelay(const std::string& name, float delay);
    void playEffectForDelay(const std::string& name, int intervalMs, float delay);
    void playEffectForDelay(const std::string& name, const std::string& intervalKey, int intervalMs, float delay);

    void stopEffect(int audioId);
    void stopEffectFadeOut(int audioId);
    void preLoadEffect(const std::string& name);

    void resetFallAudio() { fallComb = 1; }
    int getFallComb() const { return fallComb; }

    bool getMusicEnabled() const { return musicOn; }
    /// Switching on resumes the paused tracks and starts those that were asked for in the meantime.
    void setMusicEnabled(bool on);

    /// Replaces every track.
    void playMusic(const std::string& name);
    /// Plays beside the other tracks.
    void playMoreMusic(const std::string& name);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    void setBackgroundMusicVolume(float volume);
    /// Raises every track from silence to full volume in two seconds.
    void setBackgroundMusicVolumeIn();
    /// Lowers every track to silence, where it keeps playing.
    void setBackgroundMusicVolumeOut();
    /// Fades the tracks out, then fades `name` in, looping.
    void playMusicFadeOutIn(const std::string& name);
    /// Fades the tracks out, then plays `name` once.
    void playMusicFadeOut(const std::string& name);

private:
    static constexpr float musicVolume = 0.6f;
    static constexpr float musicFadeInStep = musicVolume / 15;
    static constexpr float musicFadeOutStep = musicVolume / 10;
    static constexpr float effectVolume = 1.0f;
    static constexpr int kVolumeOutSteps = 8;
    static constexpr int kVolumeInSteps = 10;

    void _runDelayed(const std::string& name, float delay, std::function<void()> play);
    void _stepEffectFades();
    void _setTrack(const std::string& name, int audioId);
    /// Counts `stepsLeft` down, keeping every track `perStep` away from `finalVolume` for each step that is left.
    void _countVolume(const char* timer, int& stepsLeft, int allSteps, float finalVolume, float perStep);
    void _changeMusic(const std::string& name, const char* timer, void (CtlAudioMgr::*start)());
    void _cancelMusicFades();
    void _fadeInCurrent();
    void _playCurrentOnce();

    static inline engine::Ref<CtlAudioMgr> g_CtlAudioMgr;

    std::map<std::string, int64_t> intervalTimes;
    bool musicOn;
    bool effectOn;
    int volumeOutSteps = kVolumeOutSteps;
    int volumeInSteps = kVolumeInSteps;
    int fallComb = 0;
    std::string curMusicName;
    /// Audio ids by name; 0 or -1 for a track that was asked for while music was off.
    std::map<std::string, int> musicTracks;
    std::map<int, float> fadingEffects;
};

bool enableEffect();
int QQplaySoundEffect(const std::string& name);
