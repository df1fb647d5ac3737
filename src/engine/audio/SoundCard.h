#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace engine {

/// A sound file in memory. A short one is decoded once; a long one is decoded as it plays.
class Clip {
public:
    /// Null when the bytes are not a sound. The sound card must be open.
    static std::shared_ptr<Clip> decode(std::string bytes);
    /// Whether `decode` takes the bytes, with the sound card open or not. Costs what a first play of them costs.
    static bool isSound(std::string bytes);

    explicit Clip(std::string bytes) : _bytes(std::move(bytes)) {}
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    float seconds() const { return _seconds; }
    bool canStream() const { return _stream != nullptr; }
    _Mix_Music* stream() const { return _stream; }
    Mix_Chunk* samples();

private:
    std::string _bytes;
    float _seconds = 0;
    Mix_Chunk* _samples = nullptr;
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
