// Packs and house ads bring sounds of their own: a damaged one is no sound, and none plays past the longest sound.
#include "Fuzz.h"

#include "engine/audio/SoundCard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    // Opened once, so that each input costs its decoding alone.
    [[maybe_unused]] static const bool opened = (engine::soundCard::open(), true);
    engine::SoundVerdict verdict = engine::SoundVerdict::Plays;
    const auto clip = engine::Clip::decode(fuzz::text(data, size), &verdict);
    fuzz::check((clip != nullptr) == (verdict == engine::SoundVerdict::Plays), "a verdict that says what decoded");
    fuzz::check(!clip || (clip->seconds() > 0 && clip->seconds() <= engine::kLongestSoundSeconds), "sound length");
    return 0;
}
