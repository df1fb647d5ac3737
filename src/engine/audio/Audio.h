#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// No sound plays longer than this: the longest music of the game lasts under a minute. One that would is refused
/// unplayed, whatever its file claims, and decoding a sound whole costs no more than one of this length.
inline constexpr int kLongestSoundSeconds = 5 * 60;

enum class SoundVerdict { Plays, NotASound, TooLong };

/// Plays sounds and music by id. An id is never 0, and one that is unknown or has ended is ignored.
/// A sound ends with the frames, not with the sound card, so a machine without one behaves the same, silently.
class Audio {
public:
    static constexpr int kFailed = -1;
    enum class State { Stopped, Playing, Paused };

    Audio();
    ~Audio();

    /// `kFailed` when the file is missing, damaged or too long, or too many sounds are playing.
    int play(const std::string& file, bool loop = false, float volume = 1);
    void pause(int id);
    void resume(int id);
    void stop(int id);
    void pauseAll();
    void resumeAll();
    void stopAll();

    State state(int id) const;
    /// From 0 to 1.
    void setVolume(int id, float volume);
    float volume(int id) const;
    /// Called when the sound plays to its end; not when it is stopped.
    void setFinishCallback(int id, std::function<void()> callback);

    /// Loads the file on a later frame, one file a frame, and then calls `done`.
    void preload(const std::string& file, std::function<void(bool loaded)> done = nullptr);
    /// Stops the file's sounds and frees it. A preload of it that still waits is dropped, and told that nothing loaded.
    void unload(const std::string& file);

    /// Silences everything while the game is in the background, without changing any sound's state.
    void setSuspended(bool suspended);
    void tick(float seconds);

private:
    class Mixer;
    std::unique_ptr<Mixer> _mixer;
};

Audio& audio();

/// What `play` finds a file of these bytes to be, decided as it decides, on a machine with a sound card or without.
SoundVerdict judgeSound(std::string bytes);

} // namespace engine
