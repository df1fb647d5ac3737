#pragma once

#include "engine/audio/Audio.h"

#include <memory>
#include <optional>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace engine {

/// A sound file in memory. A short one is decoded once; a long one is decoded as it plays. Either is weighed by the
/// length that its header gives before it is decoded.
class Clip {
public:
    /// Null when the bytes are not a sound, or one longer than `kLongestSoundSeconds`; `verdict` says which. The sound
    /// card must be open.
    static std::shared_ptr<Clip> decode(std::string bytes, SoundVerdict* verdict = nullptr);
    /// What `decode` finds the bytes to be, with the sound card open or not. Costs what a first play of them costs.
    static SoundVerdict judge(std::string bytes);

    explicit Clip(std::string bytes) : _bytes(std::move(bytes)) {}
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    float seconds() const { return _seconds; }
    bool canStream() const { return _stream != nullptr; }
    _Mix_Music* stream() const { return _stream; }
    /// Decoded whole on first use; null when they are not a sound, or more than the longest sound's.
    Mix_Chunk* samples();

private:
    SoundVerdict _weigh();
    void _closeStream();

    std::string _bytes;
    float _seconds = 0;
    Mix_Chunk* _samples = nullptr;
    /// Set once decoding them whole has failed, so that it is not tried at every play.
    std::optional<SoundVerdict> _samplesRefused;
    _Mix_Music* _stream = nullptr;
    // Ours to close: the mixer does not close a reader on every path where it fails.
    SDL_RWops* _streamReader = nullptr;
};

/// The channels of the sound card, or of a silent one when the machine has none.
namespace soundCard {

/// Channels from 0 to `kChannels` - 1 play decoded samples; there is one more, for a stream.
constexpr int kChannels = 32;
constexpr int kStreamChannel = kChannels;

void open();
void play(int channel, Clip& clip, bool loop);
void setPaused(int channel, bool paused);
void setVolume(int channel, float volume);
void stop(int channel);

} // namespace soundCard
} // namespace engine
