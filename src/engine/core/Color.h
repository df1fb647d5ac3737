/*
 * Holds colours as bytes or as floats and converts between them; bytes that go through `ColorF`
 * and back come out unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour in bytes, not premultiplied.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // The casts keep the lowest eight bits: 0xFF8000 shifted by 8 is 0xFF80, which leaves 0x80
        // for green.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kTransparent{0, 0, 0, 0};

/// A colour with channels from 0 to 1.
struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr ColorF from(Color color) {
        return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
    }
    constexpr Color toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
    constexpr bool operator==(const ColorF&) const = default;

private:
    static constexpr std::uint8_t toByte(float channel) {
        // Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. The comparisons come first
        // because casting a float beyond the byte's range is undefined; a NaN fails both and gives
        // 0.
        return channel >= 1 ? 255 : channel > 0 ? static_cast<std::uint8_t>(channel * 255 + 0.5f) : 0;
    }
};

} // namespace engine
