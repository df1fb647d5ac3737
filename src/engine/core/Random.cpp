/*
 * Draws repeatable 32-bit numbers from a 64-bit state and scales them to ranges.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

// SplitMix64: neighbouring seeds give unrelated sequences.
Random::result_type Random::operator()() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<result_type>((bits ^ (bits >> 31)) >> 32);
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, because the full int range holds 2^32 values.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    // The product's upper half is the offset: for 1 to 6, a draw of 2^31 gives 3, hence 4.
    return static_cast<int>(low + static_cast<std::int64_t>(((*this)() * count) >> 32));
}

float Random::real(float low, float high) {
    // A float holds 24 bits exactly, so the share never rounds up to 1.
    const float share = static_cast<float>((*this)() >> 8) * 0x1p-24f;
    return low + (high - low) * share;
}

Random& rng() {
    static Random instance = [] {
        std::random_device entropy;
        return Random(std::uint64_t{entropy()} << 32 | entropy());
    }();
    return instance;
}

} // namespace engine
