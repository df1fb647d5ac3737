#pragma once

#include "engine/core/Journal.h"
#include "engine/file/Files.h"
#include "support/Sandbox.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace test {

/// The sounds started since the last call.
inline std::vector<std::string> takeSounds() {
    std::vector<std::string> sounds;
    for (const json11::Json& entry : engine::journal().take())
        if (entry["sound"].is_string())
            sounds.push_back(entry["sound"].string_value());
    return sounds;
}

/// FLAC that stores long silence in few bytes: the longest frames that the format has.
constexpr const char* kFlacOfFewBytes = "-c:a flac -frame_size 65535 -f flac";

/// `seconds` of what the source makes, one channel at 8 kHz, as ffmpeg encodes it with `encoding`: the arguments that
/// name the codec and the container.
inline std::string encoded(const std::string& source, int seconds, const std::string& encoding) {
    const std::string file = scratchFolder("silence") + "sound";
    const std::string command =
        "ffmpeg -v error -y -f lavfi -i " + source + " -t " + std::to_string(seconds) + " " + encoding + " " + file;
    if (std::system(command.c_str()) != 0)
        return {};
    return engine::files().read(file).value_or("");
}

inline std::string silence(int seconds, const std::string& encoding) {
    return encoded("anullsrc=r=8000:cl=mono", seconds, encoding);
}

/// Noise, which no codec makes much smaller.
inline std::string noise(int seconds, const std::string& encoding) {
    return encoded("anoisesrc=r=8000:a=0.3:seed=7", seconds, encoding);
}

/// FLAC whose header gives a length of one second, whatever its frames hold.
inline std::string withOneSecondClaimed(std::string flac) {
    // The stream's information follows the marker and the block's header; its count of samples is the 36 bits that end
    // at its eighteenth byte, after the rate, which the 20 bits before them give.
    constexpr std::size_t kRate = 8 + 10;
    const std::uint32_t rate = (static_cast<std::uint8_t>(flac[kRate]) << 12) |
                               (static_cast<std::uint8_t>(flac[kRate + 1]) << 4) |
                               (static_cast<std::uint8_t>(flac[kRate + 2]) >> 4);
    flac[kRate + 3] = static_cast<char>(flac[kRate + 3] & 0xf0);
    for (int byte = 0; byte < 4; ++byte)
        flac[kRate + 4 + byte] = static_cast<char>(rate >> (8 * (3 - byte)));
    return flac;
}

/// A wave of `count` frames of silence, `channels` of `bits` each at `rate` a second; in the extensible format of
/// waves when `extensible`.
inline std::string waveOf(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, std::uint32_t count,
                          bool extensible = false) {
    std::string wave;
    const auto little = [&wave](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wave += static_cast<char>(value >> (8 * byte));
    };
    const std::uint32_t frameBytes = channels * bits / 8, samples = count * frameBytes;
    wave += "RIFF";
    little((extensible ? 60 : 36) + samples, 4);
    wave += "WAVEfmt ";
    little(extensible ? 40 : 16, 4), little(extensible ? 0xfffe : 1, 2), little(channels, 2), little(rate, 4);
    little(rate * frameBytes, 4), little(frameBytes, 2), little(bits, 2);
    if (extensible) {
        // The valid bits, the speakers' mask and the identifier of plain samples.
        little(22, 2), little(bits, 2), little(0, 4);
        wave += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    }
    wave += "data";
    little(samples, 4);
    return wave + std::string(samples, bits == 8 ? '\x80' : '\0');
}

/// A wave of one channel of 8-bit samples, `count` of them at `rate` a second.
inline std::string waveOfSilence(std::uint32_t rate, std::uint32_t count) {
    return waveOf(1, rate, 8, count);
}

/// An AIFF file of `count` frames of 16-bit silence, `channels` of them at `rate` a second.
inline std::string aiffOf(std::uint32_t channels, std::uint32_t rate, std::uint32_t count) {
    std::string aiff;
    const auto big = [&aiff](std::uint64_t value, int bytes) {
        for (int byte = bytes - 1; byte >= 0; --byte)
            aiff += static_cast<char>(value >> (8 * byte));
    };
    const std::uint32_t samples = count * channels * 2;
    aiff += "FORM";
    big(4 + 26 + 16 + samples, 4);
    aiff += "AIFFCOMM";
    big(18, 4), big(channels, 2), big(count, 4), big(16, 2);
    // The rate as an extended float: its exponent and a mantissa whose leading bit is set.
    const int width = std::bit_width(rate);
    big(width == 0 ? 0 : 16383 + width - 1, 2),
        big(width == 0 ? 0 : static_cast<std::uint64_t>(rate) << (64 - width), 8);
    aiff += "SSND";
    big(8 + samples, 4), big(0, 4), big(0, 4);
    return aiff + std::string(samples, '\0');
}

/// FLAC whose header gives its length as unknown, as the format allows.
inline std::string withNoLengthClaimed(std::string flac) {
    constexpr std::size_t kCount = 8 + 13;
    flac[kCount] = static_cast<char>(flac[kCount] & 0xf0);
    for (std::size_t byte = 1; byte <= 4; ++byte)
        flac[kCount + byte] = 0;
    return flac;
}

/// A tracker module of four channels whose one pattern jumps back to its start: it plays for ever, in 3 KB.
inline std::string moduleThatLoops() {
    std::string module(20, '\0');
    const auto bigEndian = [&module](int value) {
        module += {static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    for (int sample = 0; sample < 31; ++sample) {
        module += std::string(22, '\0');
        bigEndian(sample == 0 ? 1000 : 0);
        module += {'\0', static_cast<char>(sample == 0 ? 64 : 0)};
        bigEndian(0);
        bigEndian(sample == 0 ? 1000 : 1);
    }
    module += {1, 127};
    module += std::string(128, '\0');
    module += "M.K.";
    std::string pattern(64 * 4 * 4, '\0');
    pattern.replace(0, 4, {0x01, static_cast<char>(0xac), 0x10, 0x00});
    pattern.replace(63 * 16, 4, {0x00, 0x00, 0x0b, 0x00});
    return module + pattern + std::string(2000, '\0');
}

} // namespace test
