#include "engine/audio/SoundCard.h"

#include "engine/audio/SoundHeader.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr float kBytesPerSecond = kSampleRate * kSpeakers * sizeof(Sint16);

// Decoding more than this at once would hold up a frame.
constexpr std::size_t kStreamFromBytes = 96 << 10;

/// What decoding the longest sound whole holds at its peak: its samples twice over, as the mixer converts them, and a
/// quarter more for what it keeps beside them.
constexpr std::size_t kMostBytesWhileDecoding =
    kLongestSoundSeconds * static_cast<std::size_t>(kBytesPerSecond) * 9 / 4;

/// Holds what SDL allocates on this thread, while one lives, to `most` bytes in all, and fails what would pass them.
/// Every decoder that the mixer drives writes into memory of SDL's, so this bounds a whole decode by what it holds,
/// whatever the file's header says: one that gives a fraction of its length, or a module that loops for ever.
class AllocationBudget {
public:
    explicit AllocationBudget(std::size_t most) : _most(most), _outer(std::exchange(_current, this)) {
        [[maybe_unused]] static const bool counted = countAllocations();
    }
    AllocationBudget(const AllocationBudget&) = delete;
    AllocationBudget& operator=(const AllocationBudget&) = delete;
    ~AllocationBudget() { _current = _outer; }

    bool passed() const { return _passed; }

private:
    struct Allocator {
        SDL_malloc_func malloc = nullptr;
        SDL_calloc_func calloc = nullptr;
        SDL_realloc_func realloc = nullptr;
        SDL_free_func free = nullptr;
    };

    /// SDL's own functions go on doing the work, so that memory that they allocated before is freed as ever.
    static bool countAllocations() {
        Allocator& own = underlying();
        SDL_GetMemoryFunctions(&own.malloc, &own.calloc, &own.realloc, &own.free);
        return SDL_SetMemoryFunctions(&countedMalloc, &countedCalloc, &countedRealloc, &countedFree) == 0;
    }

    static Allocator& underlying() {
        static Allocator allocator;
        return allocator;
    }

    /// Whether `bytes` more fit; when they do not, the budget counts as passed.
    static bool fits(std::size_t bytes) {
        if (!_current || bytes <= _current->_most - std::min(_current->_held, _current->_most))
            return true;
        _current->_passed = true;
        return false;
    }

    static void take(void* memory) {
        if (_current && memory)
            _current->_held += malloc_usable_size(memory);
    }

    static void give(void* memory) {
        if (_current && memory)
            _current->_held -= std::min(_current->_held, malloc_usable_size(memory));
    }

    /// Every block ends in zero bytes past what was asked: the mixer's reader of a wave's text chunks copies them as
    /// C strings, and reads the size and text of the last one up to a word past its chunk when the file cuts it short.
    static constexpr std::size_t kZeroedTail = 8;

    static void* ended(void* memory, std::size_t bytes) {
        if (memory)
            std::memset(static_cast<char*>(memory) + bytes, 0, kZeroedTail);
        return memory;
    }

    static void* countedMalloc(std::size_t bytes) {
        void* memory = bytes <= SIZE_MAX - kZeroedTail && fits(bytes) ? underlying().malloc(bytes + kZeroedTail) : nullptr;
        take(memory);
        return ended(memory, bytes);
    }

    static void* countedCalloc(std::size_t count, std::size_t size) {
        const bool overflows = size != 0 && count > (SIZE_MAX - kZeroedTail) / size;
        void* memory = !overflows && fits(count * size) ? underlying().calloc(count * size + kZeroedTail, 1) : nullptr;
        take(memory);
        return memory;
    }

    static void* countedRealloc(void* memory, std::size_t bytes) {
        const std::size_t before = memory ? malloc_usable_size(memory) : 0;
        if (bytes > SIZE_MAX - kZeroedTail || (bytes > before && !fits(bytes - before)))
            return nullptr;
        give(memory);
        void* moved = underlying().realloc(memory, bytes + kZeroedTail);
        take(moved ? moved : memory);
        return ended(moved, bytes);
    }

    static void countedFree(void* memory) {
        give(memory);
        underlying().free(memory);
    }

    static thread_local AllocationBudget* _current;

    std::size_t _most;
    std::size_t _held = 0;
    bool _passed = false;
    AllocationBudget* _outer;
};

thread_local AllocationBudget* AllocationBudget::_current = nullptr;

bool isLongerThanASoundMayBe(double seconds) {
    return seconds > kLongestSoundSeconds;
}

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
        // The card's own buffer: the mixer decodes a sound whole in steps of it, and with much shorter ones it loses
        // every sample of some that it resamples.
        _opened = openDevice();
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

void (*decoderHook)(std::string_view) = nullptr;

std::string tooLong() {
    return "plays longer than the " + std::to_string(kLongestSoundSeconds) + " s that a sound may";
}

SoundJudgement found(SoundVerdict verdict, std::string finding) {
    return {.verdict = verdict, .finding = std::move(finding)};
}

} // namespace

void setDecoderHook(void (*hook)(std::string_view)) {
    decoderHook = hook;
}

SoundJudgement Clip::weigh(std::string bytes) {
    // The mixer decodes only for an open card, even a silent one.
    const SilentCardWhileNoneIsOpen card;
    if (card.failed()) {
        logInfo("No mixer opens, not even a silent one: sounds are taken as they are, since none is ever heard");
        return {.verdict = SoundVerdict::Plays, .seconds = 1};
    }
    Clip clip(std::move(bytes));
    return clip._weigh(Trust::FromOutside);
}

std::shared_ptr<Clip> Clip::decode(std::string bytes, SoundJudgement* judgement) {
    auto clip = std::make_shared<Clip>(std::move(bytes));
    SoundJudgement weighed = clip->_weigh(Trust::OwnFile);
    const bool plays = weighed.plays();
    if (judgement)
        *judgement = std::move(weighed);
    if (!plays)
        return nullptr;
    clip->_keepOneForm();
    return clip;
}

std::shared_ptr<Clip> Clip::open(std::string bytes, float seconds) {
    auto clip = std::make_shared<Clip>(std::move(bytes));
    clip->_seconds = seconds;
    const bool streams = (seconds > kLongestWholeSeconds || clip->_bytes.size() >= kStreamFromBytes) && clip->_openStream();
    // One that the mixer plays only decoded is held to the longest sound, as it was when it was judged.
    if (!streams && !clip->samples())
        return nullptr;
    return clip;
}

// Opening a stream reads no more than the header and what it takes to find the length, so every sound is opened as
// one first, and one that claims a length longer than a sound may is refused by it. What it holds is then decoded
// whole, which a budget holds to the longest sound: a header may give a fraction of the length, or none.
SoundJudgement Clip::_weigh(Trust trust) {
    if (_bytes.empty())
        return found(SoundVerdict::NotASound, "is empty");
    if (auto reason = unplayableHeader(_bytes))
        return found(SoundVerdict::NotASound, std::move(*reason));
    if (decoderHook)
        decoderHook(_bytes);
    if (!_openStream() && _samplesRefused)
        return *_samplesRefused;
    const double claimed = _stream ? Mix_MusicDuration(_stream) : 0;
    if (isLongerThanASoundMayBe(claimed))
        return found(SoundVerdict::TooLong, tooLong());
    // The game's own long sounds are taken at their header's word, and play as streams unless short.
    if (trust == Trust::OwnFile && claimed > 0 && _bytes.size() >= kStreamFromBytes) {
        _seconds = static_cast<float>(claimed);
        return {.verdict = SoundVerdict::Plays, .seconds = _seconds};
    }
    if (!samples())
        return *_samplesRefused;
    _seconds = static_cast<float>(_samples->alen) / kBytesPerSecond;
    if (_seconds <= 0)
        return found(SoundVerdict::NotASound, "holds no samples");
    return {.verdict = SoundVerdict::Plays, .seconds = _seconds};
}

bool Clip::_openStream() {
    _streamReader = readerOver(_bytes);
    // A reader may allocate what a field of the header claims: a chunk of metadata, of gigabytes.
    const AllocationBudget budget(kMostBytesWhileDecoding);
    _stream = Mix_LoadMUS_RW(_streamReader, SDL_FALSE);
    if (budget.passed()) {
        _closeStream();
        _samplesRefused = found(SoundVerdict::NotASound, "claims in its header more memory than the longest sound decodes to");
    }
    return _stream != nullptr;
}

// A long one keeps only its stream; a short one only its samples, unless it has many bytes, whose decoding at once
// would hold up a frame.
void Clip::_keepOneForm() {
    const bool streams = _stream && (!mayBeDecoded() || _bytes.size() >= kStreamFromBytes);
    if (streams)
        Mix_FreeChunk(std::exchange(_samples, nullptr));
    else
        _closeStream();
}

void Clip::_closeStream() {
    Mix_FreeMusic(std::exchange(_stream, nullptr));
    if (_streamReader)
        SDL_RWclose(std::exchange(_streamReader, nullptr));
}

Clip::~Clip() {
    Mix_FreeChunk(_samples);
    _closeStream();
}

std::size_t Clip::decodedBytes() const {
    return _samples ? _samples->alen : 0;
}

Mix_Chunk* Clip::samples() {
    if (_samples || _samplesRefused)
        return _samples;
    const AllocationBudget budget(kMostBytesWhileDecoding);
    SDL_RWops* reader = readerOver(_bytes);
    _samples = Mix_LoadWAV_RW(reader, SDL_FALSE);
    SDL_RWclose(reader);
    if (budget.passed() || (_samples && isLongerThanASoundMayBe(_samples->alen / kBytesPerSecond))) {
        Mix_FreeChunk(std::exchange(_samples, nullptr));
        _samplesRefused = found(SoundVerdict::TooLong, tooLong());
    } else if (!_samples) {
        _samplesRefused = found(SoundVerdict::NotASound, "is no sound that the mixer decodes");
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
