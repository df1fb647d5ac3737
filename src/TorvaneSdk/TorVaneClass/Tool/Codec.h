// The gateways' keyless text codec, and the random texts that it and the transports draw.
// Every function answers a failure with the empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

inline constexpr std::string_view kLowerAlphanumerics = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kAlphanumerics = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

/// From `low` to `high`, both included; `low` for a span of 0.
int randomInt(int low, int high);
std::string randomText(int length, std::string_view alphabet);

/// The gzip stream of `text` up to its first zero byte.
std::string gzip(std::string_view text);
/// The bytes of a gzip or zlib stream, within the engine's size limit.
std::string inflateText(std::string_view packed);
/// Of a gzip stream: the size that it says it unpacks to, which its last four bytes give modulo 2^32.
std::optional<std::uint32_t> namedGzipSize(std::string_view packed);

/// `gzip`, URL-safe base64, neighbours swapped, and a character of `noiseAlphabet` before every tenth.
std::string scramble(std::string_view text, std::string_view noiseAlphabet);
std::string unscramble(std::string_view scrambled);

/// What a scrambled text that may unpack to a bounded size came to.
struct Unscrambled {
    /// Empty also when the text is damaged.
    std::string text;
    /// Its packed stream says that it unpacks to more than the bound, and was left packed.
    bool isTooLarge = false;
};
/// `unscramble`, where the text may unpack to `mostBytes` at most. Unpacking stops at that bound too, since the
/// size that a stream names is not proven until its end.
Unscrambled unscrambleWithin(std::string_view scrambled, std::size_t mostBytes);

/// zlib, then URL-safe base64.
std::string pack(std::string_view bytes);
std::string unpack(std::string_view packed);

} // namespace sdk
