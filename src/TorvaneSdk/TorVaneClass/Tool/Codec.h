// The gateways' keyless text codec, and the random texts that it and the transports draw.
// Every function answers a failure with the empty text.
#pragma once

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

/// `gzip`, URL-safe base64, neighbours swapped, and a character of `noiseAlphabet` before every tenth.
std::string scramble(std::string_view text, std::string_view noiseAlphabet);
std::string unscramble(std::string_view scrambled);

/// zlib, then URL-safe base64.
std::string pack(std::string_view bytes);
std::string unpack(std::string_view packed);

} // namespace sdk
