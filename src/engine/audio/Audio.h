#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// No sound plays longer than this: the longest music of the game lasts under a minute. One that would is refused
/// unplayed, whatever its file claims, and decoding a sound whole costs no more than one of this length.
inline constexpr int kLongestSoundSeconds = 5 * 60;

/// `EndsItsDecoder`: a decoder crashed, was killed by a signal or did not finish while it judged the sound.
enum class SoundVerdict { Plays, NotASound, TooLong, EndsItsDecoder };

/// What a sound's bytes were found to be, once, without decoding them whole in this process.
struct SoundJudgement {
    SoundVerdict verdict = SoundVerdict::NotASound;
    /// How long it plays, when it plays.
    float seconds = 0;
    /// What was found, to follow the file's name in one log line: "plays longer than the 300 s that a sound may".
    std::string finding;
    /// False when no judging process could start, or one did not finish in time: that says nothing of the sound (the
    /// process may have waited for a lock that it copied held), so it is judged again when next asked for, and
    /// whatever installed it is neither refused for good nor removed for it.
    bool settled = true;

    bool plays() const { return verdict == SoundVerdict::Plays; }
};

/// Texts that stay the same from build to build, to keep a verdict beside what installed the sound.
std::string_view nameOf(SoundVerdict verdict);
std::optional<SoundVerdict> soundVerdictNamed(std::string_view name);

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
    /// As `unload`, for every file beneath the folder (a full path), by any name and in any subfolder: what a pack or
    /// an ad loaded is given back when it ends.
    void unloadBeneath(const std::string& folder);

    /// Silences everything while the game is in the background, without changing any sound's state.
    void setSuspended(bool suspended);
    void tick(float seconds);
    /// For runs that must give one result for one script: waits for the sounds being judged, so that what the next
    /// tick does depends on the frames alone, not on how fast the judging processes were.
    void finishJudgings();

private:
    void _unloadWhere(const std::function<bool(const std::string&)>& waitingMatches,
                      const std::function<bool(const std::string&)>& loadedMatches);

    class Mixer;
    std::unique_ptr<Mixer> _mixer;
};

Audio& audio();

/// What `play` finds a file of these bytes from outside to be, decided as it decides, on a machine with a sound card
/// or without. The decoders judge it in a process of their own, so that one that a file crashes ends only that
/// process; the header's fields that the mixer divides by are checked before they see it. Costs a fork and what
/// decoding the sound costs there, which is bounded by the longest sound; nothing is held here. The verdict is kept
/// by the bytes' fingerprint, so that loading them later judges nothing again.
SoundJudgement judgeSoundBytes(std::string bytes);
/// As `judgeSoundBytes`, with `done` called on a later frame, so that no frame waits for the judging process.
void judgeSoundLater(std::string bytes, std::function<void(SoundJudgement)> done);
SoundVerdict judgeSound(std::string bytes);

} // namespace engine
