#include "engine/audio/SoundCard.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kSilentBufferFrames = 64;
constexpr float kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);

// Decoding more than this at once would hold up a frame.
constexpr std::size_t kStreamFromBytes = 96 << 10;

SDL_RWops* readerOver(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

bool openDevice(int bufferFrames = kBufferFrames) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, bufferFrames, nullptr, 0) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

/// Opens a silent card for as long as it lives, when no card is open, and then leaves the machine as it found it, so
/// that the card chosen to play later is chosen as it would have been.
class SilentCardWhileNoneIsOpen {
public:
    SilentCardWhileNoneIsOpen() {
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
            return;
        _setsDriver = SDL_WasInit(SDL_INIT_AUDIO) == 0;
        if (_setsDriver) {
            if (const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER))
                _chosenDriver = chosen;
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
        // A short buffer: closing waits for the one being mixed.
        _opened = openDevice(kSilentBufferFrames);
        _failed = !_opened;
    }
    SilentCardWhileNoneIsOpen(const SilentCardWhileNoneIsOpen&) = delete;
    SilentCardWhileNoneIsOpen& operator=(const SilentCardWhileNoneIsOpen&) = delete;
    ~SilentCardWhileNoneIsOpen() {
        if (_opened) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        // The driver chosen before, by the program or by the environment, is the one that the card opens with later.
        if (_setsDriver && _chosenDriver)
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, _chosenDriver->c_str(), SDL_HINT_OVERRIDE);
        else if (_setsDriver)
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    bool failed() const { return _failed; }

private:
    bool _setsDriver = false;
    std::optional<std::string> _chosenDriver;
    bool _opened = false;
    bool _failed = false;
};

} // namespace

bool Clip::isSound(std::string bytes) {
    // The mixer decodes only for an open card, even a silent one.
    const SilentCardWhileNoneIsOpen card;
    if (card.failed()) {
        logInfo("No mixer opens, not even a silent one: sounds are taken as they are, since none is ever heard");
        return true;
    }
    return decode(std::move(bytes)) != nullptr;
}

std::shared_ptr<Clip> Clip::decode(std::string bytes) {
    auto clip = std::make_shared<Clip>(std::move(bytes));
    if (clip->_bytes.size() >= kStreamFromBytes) {
        clip->_streamReader = readerOver(clip->_bytes);
        clip->_stream = Mix_LoadMUS_RW(clip->_streamReader, SDL_FALSE);
        if (clip->_stream)
            clip->_seconds = static_cast<float>(Mix_MusicDuration(clip->_stream));
    } else if (!clip->_bytes.empty() && clip->samples()) {
        clip->_seconds = static_cast<float>(clip->_samples->alen) / kBytesPerSecond;
    }
    return clip->_seconds > 0 ? clip : nullptr;
}

Clip::~Clip() {
    Mix_FreeChunk(_samples);
    Mix_FreeMusic(_stream);
    if (_streamReader)
        SDL_RWclose(_streamReader);
}

Mix_Chunk* Clip::samples() {
    if (!_samples) {
        SDL_RWops* reader = readerOver(_bytes);
        _samples = Mix_LoadWAV_RW(reader, SDL_FALSE);
        SDL_RWclose(reader);
    }
    return _samples;
}

namespace soundCard {

void open() {
    if (!openDevice()) {
        logInfo("No sound card: playing silently");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        openDevice();
    }
    Mix_AllocateChannels(kChannels);
}

void play(int channel, Clip& clip, bool loop) {
    if (channel == kStreamChannel)
        Mix_PlayMusic(clip.stream(), loop ? -1 : 1);
    else
        Mix_PlayChannel(channel, clip.samples(), loop ? -1 : 0);
}

void setPaused(int channel, bool paused) {
    if (channel == kStreamChannel)
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void setVolume(int channel, float volume) {
    const int level = static_cast<int>(SDL_lroundf(volume * MIX_MAX_VOLUME));
    if (channel == kStreamChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

void stop(int channel) {
    if (channel == kStreamChannel)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel);
}

} // namespace soundCard
} // namespace engine
