#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SourceColor,
    OneMinusSourceColor,
    SourceAlpha,
    OneMinusSourceAlpha,
    DestinationColor,
    OneMinusDestinationColor,
    DestinationAlpha,
    OneMinusDestinationAlpha,
};

/// How drawn pixels mix with those below. Every texture and vertex colour is premultiplied by its alpha.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    static constexpr Blend normal() { return {}; }
    /// Replaces the pixels below, alpha included.
    static constexpr Blend off() { return {BlendFactor::One, BlendFactor::Zero}; }
    static constexpr Blend additive() { return {BlendFactor::SourceAlpha, BlendFactor::One}; }
    static constexpr Blend multiply() { return {BlendFactor::DestinationColor, BlendFactor::OneMinusSourceAlpha}; }
    static constexpr Blend screen() { return {BlendFactor::One, BlendFactor::OneMinusSourceColor}; }

    bool operator==(const Blend&) const = default;
};

} // namespace engine
