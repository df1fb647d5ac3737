#include "engine/audio/SoundHeader.h"

#include "engine/core/ByteOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using Reason = std::optional<std::string>;

std::string number(std::uint64_t value) {
    return std::to_string(value);
}

/// Names of chunks are printable in every real file; anything else shows as a question mark.
std::string printable(std::string_view name) {
    std::string shown(name);
    for (char& character : shown)
        if (static_cast<unsigned char>(character) < 0x20 || static_cast<unsigned char>(character) > 0x7e)
            character = '?';
    return shown;
}

Reason channelsAndRate(std::uint64_t channels, std::uint64_t rate) {
    if (channels == 0 || channels > kMostChannels)
        return "gives " + number(channels) + " channels, where the mixer takes 1 to " + number(kMostChannels);
    if (rate == 0 || rate > kMostSampleRate)
        return "gives " + number(rate) + " samples a second, where the mixer takes 1 to " + number(kMostSampleRate);
    return std::nullopt;
}

// Wave formats: plain samples, samples of floating point, and the few whose codecs the mixer has.
constexpr std::uint64_t kPcm = 1, kFloat = 3, kExtensible = 0xfffe;

Reason waveFormat(std::string_view bytes, std::size_t body, std::uint64_t size) {
    if (size < 16)
        return "has a format of " + number(size) + " bytes, where one takes 16";
    std::uint64_t tag = littleEndian(bytes, body, 2);
    const std::uint64_t channels = littleEndian(bytes, body + 2, 2);
    const std::uint64_t rate = littleEndian(bytes, body + 4, 4);
    const std::uint64_t frameBytes = littleEndian(bytes, body + 12, 2);
    const std::uint64_t bits = littleEndian(bytes, body + 14, 2);
    if (tag == kExtensible) {
        // The real format is the first two bytes of the sub-format's identifier, after the valid bits and the mask.
        if (size < 40 || littleEndian(bytes, body + 16, 2) < 22)
            return std::string("has an extensible format cut short");
        if (littleEndian(bytes, body + 18, 2) > bits)
            return "gives more valid bits than the " + number(bits) + " that a sample holds";
        tag = littleEndian(bytes, body + 24, 2);
    }
    if (const Reason reason = channelsAndRate(channels, rate))
        return reason;
    if (bits == 0 || bits > 64)
        return "gives " + number(bits) + " bits a sample";
    if ((tag == kPcm && bits % 8 != 0) || (tag == kFloat && bits != 32 && bits != 64))
        return "gives " + number(bits) + " bits a sample of format " + number(tag);
    const std::uint64_t leastFrameBytes = tag == kPcm || tag == kFloat ? channels * bits / 8 : 1;
    if (frameBytes < leastFrameBytes)
        return "gives frames of " + number(frameBytes) + " bytes, where its samples take " + number(leastFrameBytes);
    return std::nullopt;
}

/// The rate of an AIFF file, an extended float of a sign and 15 bits of exponent, and 64 of mantissa.
std::uint64_t aiffRate(std::string_view bytes, std::size_t at) {
    const std::uint64_t exponent = bigEndian(bytes, at, 2);
    const std::uint64_t mantissa = bigEndian(bytes, at + 2, 8);
    if (exponent & 0x8000)
        return 0;
    const long double rate = std::ldexp(static_cast<long double>(mantissa), static_cast<int>(exponent) - 16383 - 63);
    return rate >= 1 && rate <= kMostSampleRate ? static_cast<std::uint64_t>(rate) : rate < 1 ? 0 : kMostSampleRate + 1;
}

Reason aiffFormat(std::string_view bytes, std::size_t body, std::uint64_t size) {
    if (size < 18)
        return "has a format of " + number(size) + " bytes, where one takes 18";
    if (const Reason reason = channelsAndRate(bigEndian(bytes, body, 2), aiffRate(bytes, body + 8)))
        return reason;
    // Compressed AIFC files give up to 64, for samples of floating point.
    const std::uint64_t bits = bigEndian(bytes, body + 6, 2);
    if (bits == 0 || bits > 64)
        return "gives " + number(bits) + " bits a sample";
    return std::nullopt;
}

/// Walks the chunks of a wave or AIFF file up to the one that holds its samples. A chunk other than that one which
/// claims more than the file holds is refused: the mixer's readers allocate what such a chunk claims.
Reason chunkedFormat(std::string_view bytes, bool isWave) {
    const auto read = isWave ? littleEndian : bigEndian;
    const std::string_view formatId = isWave ? "fmt " : "COMM";
    const std::string_view samplesId = isWave ? "data" : "SSND";
    bool formatFound = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = read(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == samplesId)
            return formatFound ? std::nullopt : Reason("holds samples before their format");
        if (size > bytes.size() - body)
            return "has a chunk \"" + printable(id) + "\" that claims " + number(size) + " bytes, in a file of " +
                   number(bytes.size());
        if (id == formatId) {
            if (const Reason reason = isWave ? waveFormat(bytes, body, size) : aiffFormat(bytes, body, size))
                return reason;
            formatFound = true;
        }
        at = body + size + (size & 1);
    }
    return formatFound ? std::nullopt : Reason("has no format of its samples");
}

/// The first frame's own fields, which the decoder writes by while the mixer has sized its buffers by the stream's.
Reason flacFirstFrame(std::string_view bytes, std::uint64_t channels, std::uint64_t rate, std::uint64_t bits) {
    std::size_t at = 4;
    for (bool last = false; !last && at + 4 <= bytes.size(); at += 4 + bigEndian(bytes, at + 1, 3))
        last = (bytes[at] & 0x80) != 0;
    if (at + 4 > bytes.size() || (bigEndian(bytes, at, 2) & 0xfffe) != 0xfff8)
        return std::nullopt;
    static constexpr std::uint64_t kRates[] = {0, 88200, 176400, 192000, 8000, 16000, 22050, 24000, 32000, 44100, 48000, 96000};
    static constexpr std::uint64_t kBits[] = {0, 8, 12, 0, 16, 20, 24, 32};
    const auto rateCode = static_cast<std::size_t>(bytes[at + 2] & 0x0f);
    const auto assignment = static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + 3]) >> 4);
    const auto bitsCode = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 3]) >> 1 & 7);
    const std::uint64_t frameChannels = assignment < 8 ? assignment + 1 : 2;
    if (frameChannels != channels)
        return "has frames of " + number(frameChannels) + " channels in a stream of " + number(channels);
    if (rateCode >= 1 && rateCode < std::size(kRates) && kRates[rateCode] != rate)
        return "has frames of " + number(kRates[rateCode]) + " samples a second in a stream of " + number(rate);
    if (kBits[bitsCode] != 0 && kBits[bitsCode] != bits)
        return "has frames of " + number(kBits[bitsCode]) + " bits a sample in a stream of " + number(bits);
    return std::nullopt;
}

Reason flacFormat(std::string_view bytes) {
    // The stream's information comes first: after the marker, a block header of four bytes.
    constexpr std::size_t kInfo = 8;
    if (bytes.size() < kInfo + 18 || (bytes[4] & 0x7f) != 0)
        return std::string("has no information of its stream");
    const std::uint64_t packed = bigEndian(bytes, kInfo + 10, 8);
    const std::uint64_t rate = packed >> 44;
    const std::uint64_t channels = (packed >> 41 & 7) + 1;
    const std::uint64_t bits = (packed >> 36 & 31) + 1;
    if (const Reason reason = channelsAndRate(channels, rate))
        return reason;
    if (bits < 4)
        return "gives " + number(bits) + " bits a sample";
    return flacFirstFrame(bytes, channels, rate, bits);
}

Reason oggFormat(std::string_view bytes) {
    // The first packet follows the page's header of 27 bytes and its table of segment sizes.
    if (bytes.size() < 28)
        return std::nullopt;
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    const std::string_view first = bytes.substr(std::min(packet, bytes.size()));
    if (first.starts_with("\x01vorbis") && first.size() >= 16)
        return channelsAndRate(static_cast<unsigned char>(first[11]), littleEndian(first, 12, 4));
    // A rate of 0 is allowed here: it is the rate of what was encoded, and the stream decodes at its own.
    if (first.starts_with("OpusHead") && first.size() >= 10)
        return channelsAndRate(static_cast<unsigned char>(first[9]), 48'000);
    return std::nullopt;
}

} // namespace

std::optional<std::string> unplayableHeader(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE")
        return chunkedFormat(bytes, true);
    if (bytes.size() >= 12 && bytes.starts_with("FORM") && (bytes.substr(8, 4) == "AIFF" || bytes.substr(8, 4) == "AIFC"))
        return chunkedFormat(bytes, false);
    if (bytes.starts_with("fLaC"))
        return flacFormat(bytes);
    if (bytes.starts_with("OggS"))
        return oggFormat(bytes);
    return std::nullopt;
}

} // namespace engine
