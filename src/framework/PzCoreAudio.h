// The game's sound manager: effects, background tracks with fades, and the two switches and volumes that are kept
// across runs.
#pragma once

#include <functional>
#include <map>
#include <string>

class PzCoreAudio {
public:
    /// As the volume of an effect: use `efSoundVolume`.
    static constexpr float kStoredVolume = -1;

    static PzCoreAudio* instance();

    /// Reads the switches and volumes from the store.
    void initCoreAudio();

    /// Gives the audio id, or 0 while effects are off.
    int playEFSound(const std::string& path, float volume = kStoredVolume);
    void stopEFSound(int audioId);
    void setEFSoundVolume(float volume);
    /// Gives the new state.
    bool switchEFSound();

    /// While music is off the track is only remembered, and starts when music is switched on.
    void playBGMusic(const std::string& path, bool loop);
    void stopBGMusic(const std::string& path);
    void stopAllBG();
    /// Gives the new state.
    bool switchBGMusic();
    void setBGMusicVolume(float volume);

    /// Resumes the track and raises it from silence to `bgMusicVolume`.
    void fadeInAudio(int audioId);
    /// Lowers the track to silence and leaves it paused.
    void fadeOutAudio(int audioId);
    void fadeInAllMusic();
    void fadeOutAllMusic();

    void onPause();
    void onResume();

    /// `done` gets the path, whether or not the file could be loaded.
    void preload(const std::string& path, std::function<void(const std::string&)> done = {});

    bool efSoundOn = true;
    bool bgMusicOn = true;
    float efSoundVolume = 1;
    float bgMusicVolume = 1;
    /// The audio id of every track started since `stopAllBG`, by path; -1 for one that is not playing.
    std::map<std::string, int> bgTracks;
    int curBgId = 0;
};

inline PzCoreAudio* g_snd = nullptr;
