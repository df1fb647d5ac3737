/*
 * Turns texts and numbers into forms that travel as plain characters, and back. The hexadecimal
 * and radix-64 functions share the table `g_to64Digits`, whose first 16 entries are the
 * hexadecimal digits. Compressed texts go through zlib and then base 64, and are read back in the
 * reverse order.
 */
#include "framework/util/Encodings.h"

#include "engine/core/Encoding.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int kRadix = 64;
constexpr int kBitsPerDigit = 6;
constexpr int kLetterValue = 10;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

} // namespace

std::string UrlEncode(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that the shift below yields 0 to 15 for bytes above 127 too: byte 0xC3
        // becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (isDigit(c) || isUpper(c) || isLower(c) || std::string_view("-._~").find(c) != std::string_view::npos)
            encoded += c;
        else if (c == ' ')
            encoded += '+';
        else
            encoded += {'%', ToHexT(byte >> 4), ToHexT(byte & 15)};
    }
    return encoded;
}

std::string UrlDecode(const std::string& text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 2 < text.size()) {
            decoded += static_cast<char>(FromHexT(text[at + 1]) * 16 + FromHexT(text[at + 2]));
            // Skips the two digits just read; the loop itself steps past the last of them.
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

char ToHexT(int value) {
    return g_to64Digits[static_cast<size_t>(value & 15)];
}

int FromHexT(char digit) {
    // Lower-case letters need their own case, because in the shared table "a" stands for 36 and
    // not 10.
    if (isLower(digit))
        return digit - 'a' + kLetterValue;
    return isDigit(digit) || isUpper(digit) ? to64Int(digit) : 0;
}

std::string zipContentBase64(const std::string& text) {
    const std::string packed = engine::deflateBytes(text.c_str(), engine::Packing::Zlib);
    if (packed.empty())
        engine::logError("compress failed!");
    return engine::base64Encode(packed);
}

std::string unzipBase64Content(const std::string& text) {
    const auto packed = engine::base64Decode(text.c_str());
    return packed ? engine::inflateBytes(*packed).value_or("") : "";
}

// False also for a text with a zero byte inside, since packing stops there.
bool zipUnzipCheck(const std::string& text) {
    return unzipBase64Content(zipContentBase64(text)) == text;
}

char to64Char(int digit) {
    if (digit >= 0 && digit < kRadix)
        return g_to64Digits[static_cast<size_t>(digit)];
    engine::logError("============error======{num = %d}====", digit);
    return digit < 0 ? ',' : '.';
}

int to64Int(char digit) {
    const size_t value = g_to64Digits.find(digit == '+' ? '-' : digit == '/' ? '_' : digit);
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

int to64Int(const std::string& digits) {
    int64_t value = 0;
    // The cap at each step keeps the 64-bit product from overflowing, however long the text. "1a"
    // gives 1 * 64 + 36 = 100.
    for (const char digit : digits)
        value = std::min<int64_t>(value * kRadix + to64Int(digit), INT_MAX);
    return static_cast<int>(value);
}

std::string to64Str(int value, int width) {
    // No int reaches the seventh digit, and much higher powers would overflow.
    constexpr int kHighestPlace = 6;
    std::string digits;
    int64_t rest = value;
    // Takes one digit per place from the highest down: 100 in width 2 gives 1 and rest 36, so
    // "1a". If the width is too small, the first quotient exceeds 63 and `to64Char` writes "." for
    // it.
    for (int place = width - 1; place >= 0; --place) {
        const int64_t weight = int64_t{1} << (std::min(place, kHighestPlace) * kBitsPerDigit);
        digits += to64Char(static_cast<int>(rest / weight));
        rest %= weight;
    }
    return digits;
}
