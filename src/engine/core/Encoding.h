#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// Skips white space and stops at the padding; nothing when any other character is outside the alphabet.
std::optional<std::string> base64Decode(std::string_view text);

constexpr std::size_t kDefaultInflateLimit = 16 << 20;

/// Unpacks gzip or zlib data; nothing when it is damaged, cut short or larger than `limit`.
std::optional<std::string> inflateBytes(std::string_view packed, std::size_t limit = kDefaultInflateLimit);

enum class Packing { Zlib, Gzip };
std::string deflateBytes(std::string_view bytes, Packing packing);

/// Everything but letters, digits and "-._~" as %XX.
std::string percentEncode(std::string_view text);

} // namespace engine
