#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace engine {

/// `printf` into a text of whatever length it needs.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatTextList(const char* format, va_list arguments);

/// Whatever is not valid in the source becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
std::u16string toUtf16(std::string_view utf8);
std::string fromUtf16(std::u16string_view utf16);

/// The longest start of `text` of at most `maxBytes` bytes that does not end inside a character, so that a text
/// cut to a length stays valid. Bytes that are not UTF-8 are kept as they come and may be cut anywhere.
std::string_view leadingCharacters(std::string_view text, std::size_t maxBytes);

} // namespace engine
