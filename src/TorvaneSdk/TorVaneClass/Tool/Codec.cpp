#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Encoding.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>

namespace sdk {
namespace {

/// How many characters follow each noise character.
constexpr std::size_t kGroupLength = 10;
/// The magic bytes, method and flags, time, extra flags and system; then the checksum and size at the end.
constexpr std::size_t kSmallestGzipStream = 18;
constexpr std::string_view kGzipMagic = "\x1f\x8b";
constexpr std::size_t kSizeFieldBytes = 4;

std::string deflated(std::string_view bytes, engine::Packing packing) {
    try {
        std::string packed = engine::deflateBytes(bytes, packing);
        if (packed.empty())
            std::puts("compress failed!");
        return packed;
    } catch (const std::bad_alloc&) {
        std::puts("no enough memory!");
        return {};
    }
}

std::string toUrlSafeBase64(std::string_view bytes) {
    std::string text = engine::base64Encode(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

std::string swapNeighbours(std::string text) {
    for (std::size_t i = 1; i < text.size(); i += 2)
        std::swap(text[i - 1], text[i]);
    return text;
}

std::optional<std::string> bytesOfScrambled(std::string_view scrambled) {
    std::string letters;
    for (std::size_t start = 1; start < scrambled.size(); start += kGroupLength + 1)
        letters += scrambled.substr(start, kGroupLength);
    std::string text = swapNeighbours(std::move(letters));
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    return engine::base64Decode(text);
}

} // namespace

int randomInt(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low + 1;
    return span == 0 ? low : static_cast<int>(engine::rng().nonNegative() % span + low);
}

std::string randomText(int length, std::string_view alphabet) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += alphabet[randomInt(0, static_cast<int>(alphabet.size()) - 1)];
    return text;
}

std::string gzip(std::string_view text) {
    return deflated(text.substr(0, text.find('\0')), engine::Packing::Gzip);
}

std::string inflateText(std::string_view packed) {
    return engine::inflateBytes(packed).value_or("");
}

std::optional<std::uint32_t> namedGzipSize(std::string_view packed) {
    if (packed.size() < kSmallestGzipStream || !packed.starts_with(kGzipMagic))
        return std::nullopt;
    return static_cast<std::uint32_t>(engine::littleEndian(packed, packed.size() - kSizeFieldBytes, kSizeFieldBytes));
}

std::string scramble(std::string_view text, std::string_view noiseAlphabet) {
    const std::string letters = swapNeighbours(toUrlSafeBase64(gzip(text)));
    std::string scrambled;
    for (std::size_t start = 0; start < letters.size(); start += kGroupLength)
        scrambled.append(randomText(1, noiseAlphabet)).append(letters, start, kGroupLength);
    return scrambled;
}

std::string unscramble(std::string_view scrambled) {
    const auto bytes = bytesOfScrambled(scrambled);
    return bytes && !bytes->empty() ? inflateText(*bytes) : std::string();
}

Unscrambled unscrambleWithin(std::string_view scrambled, std::size_t mostBytes) {
    const auto bytes = bytesOfScrambled(scrambled);
    if (!bytes || bytes->empty())
        return {};
    if (const auto named = namedGzipSize(*bytes); named && *named > mostBytes)
        return {.text = {}, .isTooLarge = true};
    return {.text = engine::inflateBytes(*bytes, mostBytes).value_or(""), .isTooLarge = false};
}

std::string pack(std::string_view bytes) {
    return toUrlSafeBase64(deflated(bytes, engine::Packing::Zlib));
}

std::string unpack(std::string_view packed) {
    std::string text(packed);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    const auto bytes = engine::base64Decode(text);
    return bytes && !bytes->empty() ? inflateText(*bytes) : std::string();
}

} // namespace sdk
