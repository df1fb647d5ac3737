/*
 * Turns bytes into Base64 and back, writes text percent-encoded, and packs and unpacks bytes
 * through zlib. Both Base64 directions shift their input into `bits` and take the output from its
 * `bitCount` lowest bits that are still unused; older bits run out at the top, where nothing reads
 * them. Both zlib functions start from `streamOver`, which points into the caller's bytes without
 * copying them.
 */
#include "engine/core/Encoding.h"

#include "engine/core/Text.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kAlphabet.substr(0, 62);

// zlib takes the format from the window size: 16 more writes a gzip wrapper, 32 more lets
// unpacking detect gzip or zlib by the header.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kGzipOrZlibWindow = MAX_WBITS + 32;
constexpr int kDefaultMemoryLevel = 8;

bool isAmong(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    // The single byte "M" is 01001101: the loop wrote 010011 as "T" and left 01, which zeros fill
    // up to 010000, "Q". Padding to a multiple of four then gives "TQ==".
    if (bitCount > 0)
        text += kAlphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char character : text.substr(0, text.find('='))) {
        if (isAmong(character, " \t\r\n"))
            continue;
        const auto digit = kAlphabet.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // "TQ==" brings 12 bits: the upper 8 give "M", and the 4 left over are filling that is
        // dropped at the end.
        if ((bitCount += 6) >= 8)
            bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

std::optional<std::string> inflateBytes(std::string_view packed, std::size_t limit) {
    z_stream stream = streamOver(packed);
    if (inflateInit2(&stream, kGzipOrZlibWindow) != Z_OK)
        return std::nullopt;

    std::string bytes;
    std::array<char, 16384> chunk;
    int status = Z_OK;
    // Checking the limit after each chunk stops a small input that unpacks to a huge size at most
    // one chunk beyond it. Input that was cut short ends the loop as well, because zlib reports an
    // error once it can make no progress.
    while (status == Z_OK && bytes.size() <= limit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

std::string deflateBytes(std::string_view bytes, Packing packing) {
    z_stream stream = streamOver(bytes);
    const int window = packing == Packing::Gzip ? kGzipWindow : MAX_WBITS;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};

    // `deflateBound` gives the most that the packed data can take, so one call with `Z_FINISH` is
    // enough.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    packed.resize(deflate(&stream, Z_FINISH) == Z_STREAM_END ? stream.total_out : 0);
    deflateEnd(&stream);
    return packed;
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // The cast to unsigned char below keeps bytes from 0x80 up from turning into negative
        // numbers with more than two hex digits: "é" in UTF-8 becomes "%C3%A9".
        if (isAmong(character, kLettersAndDigits) || isAmong(character, "-._~"))
            encoded += character;
        else
            encoded += formatText("%%%02X", static_cast<unsigned char>(character));
    }
    return encoded;
}

} // namespace engine
