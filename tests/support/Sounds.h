#pragma once

#include "engine/core/Journal.h"
#include "engine/file/Files.h"
#include "support/Sandbox.h"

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

/// `seconds` of silence, one channel at 8 kHz, as ffmpeg encodes it with `encoding`: the arguments that name the codec
/// and the container.
inline std::string silence(int seconds, const std::string& encoding) {
    const std::string file = scratchFolder("silence") + "sound";
    const std::string command = "ffmpeg -v error -y -f lavfi -i anullsrc=r=8000:cl=mono -t " + std::to_string(seconds) +
                                " " + encoding + " " + file;
    if (std::system(command.c_str()) != 0)
        return {};
    return engine::files().read(file).value_or("");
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

/// A wave of one channel of 8-bit samples, `count` of them at `rate` a second.
inline std::string waveOfSilence(std::uint32_t rate, std::uint32_t count) {
    std::string wave;
    const auto little = [&wave](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte)
            wave += static_cast<char>(value >> (8 * byte));
    };
    wave += "RIFF";
    little(36 + count, 4);
    wave += "WAVEfmt ";
    little(16, 4), little(1, 2), little(1, 2), little(rate, 4), little(rate, 4), little(1, 2), little(8, 2);
    wave += "data";
    little(count, 4);
    return wave + std::string(count, '\x80');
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
