#pragma once

#include "engine/audio/Audio.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace engine {

/// No sound longer than this is decoded whole: a longer one plays as a stream, which holds its buffers alone.
inline constexpr float kLongestWholeSeconds = 60;

/// A sound file in memory. A short one is decoded once; a long one, or one of many bytes, is decoded as it plays.
class Clip {
public:
    /// Weighs the bytes with this process's decoders: the header's fields, then the length that it claims, then the
    /// samples that it holds, decoded whole and held to what the longest sound needs. Bytes from outside are weighed
    /// so only in a process of their own (SoundJudge.h). The sound card may be closed.
    static SoundJudgement weigh(std::string bytes);
    /// A sound of the game's own, weighed and made ready to play: null when it does not play. The card must be open.
    static std::shared_ptr<Clip> decode(std::string bytes, SoundJudgement* judgement = nullptr);
    /// Bytes that `weigh` found to play for `seconds`, made ready to play without weighing them again; null when the
    /// mixer fails them now. The card must be open.
    static std::shared_ptr<Clip> open(std::string bytes, float seconds);

    explicit Clip(std::string bytes) : _bytes(std::move(bytes)) {}
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    float seconds() const { return _seconds; }
    bool canStream() const { return _stream != nullptr; }
    _Mix_Music* stream() const { return _stream; }
    /// What the decoded samples take, once they are decoded.
    std::size_t decodedBytes() const;
    /// Whether it may be decoded whole to play beside a stream: it is short.
    bool mayBeDecoded() const { return _seconds <= kLongestWholeSeconds; }
    /// Decoded whole on first use; null when they are not a sound, or more than the longest sound's.
    Mix_Chunk* samples();

private:
    enum class Trust { OwnFile, FromOutside };
    SoundJudgement _weigh(Trust trust);
    void _keepOneForm();
    void _closeStream();
    bool _openStream();

    std::string _bytes;
    float _seconds = 0;
    Mix_Chunk* _samples = nullptr;
    /// Set once decoding them whole has failed, so that it is not tried at every play.
    std::optional<SoundJudgement> _samplesRefused;
    _Mix_Music* _stream = nullptr;
    // Ours to close: the mixer does not close a reader on every path where it fails.
    SDL_RWops* _streamReader = nullptr;
};

/// For tests: called with a sound's bytes just before the decoders see them, wherever they are judged.
void setDecoderHook(void (*hook)(std::string_view bytes));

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
