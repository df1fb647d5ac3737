#include "engine/audio/SoundCard.h"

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

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    return value;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int index = 0; index < size; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(index)]);
    return value;
}

/// False for a wave or AIFF file whose format gives no channels, samples or rate: the mixer's readers divide by them
/// before they look, and a division by zero ends the whole program. Other files are left to the mixer.
bool hasASampleFormat(std::string_view bytes) {
    const bool isWave = bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE";
    const bool isAiff = bytes.size() >= 12 && bytes.starts_with("FORM") &&
                        (bytes.substr(8, 4) == "AIFF" || bytes.substr(8, 4) == "AIFC");
    if (!isWave && !isAiff)
        return true;
    const auto number = isWave ? littleEndian : bigEndian;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = number(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (isWave && id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size())
                return false;
            // Channels, rate, bytes a second, bytes a frame, bits a sample.
            return number(bytes, body + 2, 2) && number(bytes, body + 4, 4) && number(bytes, body + 12, 2) &&
                   number(bytes, body + 14, 2);
        }
        if (isAiff && id == "COMM") {
            if (size < 18 || body + 18 > bytes.size())
                return false;
            // Channels, bits a sample, and the rate's exponent and leading digits.
            return number(bytes, body, 2) && number(bytes, body + 6, 2) && number(bytes, body + 8, 4);
        }
        if (size > bytes.size() - body)
            break;
        at = body + size + (size & 1);
    }
    return true;
}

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

} // namespace

SoundVerdict Clip::judge(std::string bytes) {
    // The mixer decodes only for an open card, even a silent one.
    const SilentCardWhileNoneIsOpen card;
    if (card.failed()) {
        logInfo("No mixer opens, not even a silent one: sounds are taken as they are, since none is ever heard");
        return SoundVerdict::Plays;
    }
    SoundVerdict verdict = SoundVerdict::NotASound;
    decode(std::move(bytes), &verdict);
    return verdict;
}

std::shared_ptr<Clip> Clip::decode(std::string bytes, SoundVerdict* verdict) {
    auto clip = std::make_shared<Clip>(std::move(bytes));
    const SoundVerdict found = clip->_weigh();
    if (verdict)
        *verdict = found;
    return found == SoundVerdict::Plays ? clip : nullptr;
}

// Opening a stream reads no more than the header and what it takes to find the length, so every sound is opened as
// one first, and one that owns up to its length is weighed by it.
SoundVerdict Clip::_weigh() {
    if (_bytes.empty() || !hasASampleFormat(_bytes))
        return SoundVerdict::NotASound;
    _streamReader = readerOver(_bytes);
    {
        // A reader may allocate what a field of the header claims: a wave's chunk of metadata, of gigabytes.
        const AllocationBudget budget(kMostBytesWhileDecoding);
        _stream = Mix_LoadMUS_RW(_streamReader, SDL_FALSE);
        if (budget.passed())
            return SoundVerdict::TooLong;
    }
    const double claimed = _stream ? Mix_MusicDuration(_stream) : 0;
    if (isLongerThanASoundMayBe(claimed))
        return SoundVerdict::TooLong;
    if (_bytes.size() >= kStreamFromBytes) {
        _seconds = static_cast<float>(claimed);
        return _seconds > 0 ? SoundVerdict::Plays : SoundVerdict::NotASound;
    }
    // A short one plays from its samples alone, which are weighed as they are decoded.
    _closeStream();
    if (!samples())
        return *_samplesRefused;
    _seconds = static_cast<float>(_samples->alen) / kBytesPerSecond;
    return _seconds > 0 ? SoundVerdict::Plays : SoundVerdict::NotASound;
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

Mix_Chunk* Clip::samples() {
    if (_samples || _samplesRefused)
        return _samples;
    const AllocationBudget budget(kMostBytesWhileDecoding);
    SDL_RWops* reader = readerOver(_bytes);
    _samples = Mix_LoadWAV_RW(reader, SDL_FALSE);
    SDL_RWclose(reader);
    if (budget.passed() || (_samples && isLongerThanASoundMayBe(_samples->alen / kBytesPerSecond))) {
        Mix_FreeChunk(std::exchange(_samples, nullptr));
        _samplesRefused = SoundVerdict::TooLong;
    } else if (!_samples) {
        _samplesRefused = SoundVerdict::NotASound;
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
