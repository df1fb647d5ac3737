#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

/// A small generator that gives the same numbers on every machine. It also serves the standard algorithms.
class Random {
public:
    using result_type = std::uint32_t;

    explicit Random(std::uint64_t seed) : _state(seed) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return UINT32_MAX; }
    result_type operator()();

    /// From 0 to 2^31 - 1.
    int nonNegative() { return static_cast<int>((*this)() >> 1); }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count) { return count > 0 ? between(0, count - 1) : 0; }
    /// From `low` up to, but without, `high`.
    float real(float low = 0, float high = 1);

    template <class Range>
    void shuffle(Range& items) {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[between(0, last)]);
    }

private:
    std::uint64_t _state;
};

/// The process's generator, seeded from the system's entropy or by `--seed`. Any other takes its seed from this one.
Random& rng();

} // namespace engine
