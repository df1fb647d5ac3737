/*
 * Formats text in the manner of printf and converts between UTF-8, UTF-16 and code points. Both
 * UTF-16 conversions pass through code points: one splits decoded text into units, the other joins
 * surrogate pairs and leaves the encoding to the UTF-8 writer. Malformed input does not stop a
 * conversion but comes out as U+FFFD. The functions share no state.
 */
#include "engine/core/Text.h"

#include <bit>
#include <cstdio>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr int kLongestCharacter = 4;

bool isFollower(char byte) {
    return (byte & 0xc0) == 0x80;
}

bool isScalar(char32_t codePoint) {
    // Clearing the low 11 bits turns the whole range 0xd800 to 0xdfff into 0xd800, so one
    // comparison rejects both kinds of surrogate.
    return codePoint <= 0x10ffff && (codePoint & ~0x7ffu) != kHighSurrogates;
}

/// Takes one character off the front of `text`.
char32_t takeCodePoint(std::string_view& text) {
    // Indexed by length in bytes. A value below its entry was written longer than needed: 0xc0
    // 0x80 gives 0, less than 0x80, and is replaced.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t codePoint = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The byte that breaks a sequence stays in the text and is read as the next lead: 0xe2
        // 0x41 gives U+FFFD, then "A".
        if (text.empty() || !isFollower(text.front()))
            return kReplacement;
        codePoint = codePoint << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return codePoint >= kSmallestOfLength[length] && isScalar(codePoint) ? codePoint : kReplacement;
}

} // namespace

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatTextList(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatTextList(const char* format, va_list arguments) {
    va_list measured;
    // Measuring uses up the list it reads, so it works on a copy and leaves `arguments` fresh for
    // the writing below.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0)
        return {};
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty())
        codePoints += takeCodePoint(text);
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (char32_t codePoint : codePoints) {
        if (!isScalar(codePoint))
            codePoint = kReplacement;
        // One follower for each threshold reached: U+20AC reaches two, so it becomes 0xe2 0x82
        // 0xac.
        int followers = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= kFirstSupplementary);
        text += static_cast<char>(kLeadMarks[followers] | codePoint >> 6 * followers);
        while (followers-- > 0)
            text += static_cast<char>(0x80 | (codePoint >> 6 * followers & 0x3f));
    }
    return text;
}

std::u16string toUtf16(std::string_view utf8) {
    std::u16string units;
    for (const char32_t codePoint : decodeUtf8(utf8)) {
        if (codePoint < kFirstSupplementary) {
            units += static_cast<char16_t>(codePoint);
        } else {
            // U+1F600 less 0x10000 is 0xf600, which gives 0xd83d and 0xde00.
            units += static_cast<char16_t>(kHighSurrogates | (codePoint - kFirstSupplementary) >> 10);
            units += static_cast<char16_t>(kLowSurrogates | (codePoint & 0x3ff));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view utf16) {
    std::u32string codePoints;
    for (const char32_t unit : utf16) {
        // A surrogate without its partner stays in the list as it is, and `encodeUtf8` replaces
        // it.
        const bool completesPair = (unit & ~0x3ffu) == kLowSurrogates && !codePoints.empty() &&
                                   (codePoints.back() & ~0x3ffu) == kHighSurrogates;
        if (completesPair)
            codePoints.back() = kFirstSupplementary + ((codePoints.back() & 0x3ff) << 10 | (unit & 0x3ff));
        else
            codePoints += unit;
    }
    return encodeUtf8(codePoints);
}

std::string_view leadingCharacters(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t start = maxBytes;
    // Looks for the lead of the character that the limit may split, at most three bytes back. With
    // 0x61 0xe2 0x82 0xac and a limit of 3 it stops at 1; 1 + 3 exceeds 3, so only the first byte
    // is kept.
    while (start > 0 && maxBytes - start < kLongestCharacter - 1 && isFollower(text[start]))
        --start;
    const int length = std::countl_one(static_cast<unsigned char>(text[start]));
    const bool isCut = length >= 2 && length <= kLongestCharacter && start + length > maxBytes;
    return text.substr(0, isCut ? start : maxBytes);
}

} // namespace engine
