#include "TorvaneSdk/TorVaneClass/Tool/UrlEncodeHelper.h"

namespace {

constexpr int kHexBase = 16;
constexpr int kFirstLetterValue = 10;

bool isBetween(unsigned char character, char first, char last) {
    return character >= first && character <= last;
}

bool isUnreserved(unsigned char byte) {
    return isBetween(byte, '0', '9') || isBetween(byte, 'A', 'Z') || isBetween(byte, 'a', 'z') || byte == '-' ||
           byte == '.' || byte == '_' || byte == '~';
}

} // namespace

unsigned char ToHex(unsigned char value) {
    return value < kFirstLetterValue ? '0' + value : 'A' + value - kFirstLetterValue;
}

unsigned char FromHex(unsigned char digit) {
    if (isBetween(digit, '0', '9'))
        return digit - '0';
    if (isBetween(digit, 'A', 'Z'))
        return digit - 'A' + kFirstLetterValue;
    if (isBetween(digit, 'a', 'z'))
        return digit - 'a' + kFirstLetterValue;
    return 0;
}

std::string UrlEncodeHelper::url_encode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte))
            encoded += static_cast<char>(byte);
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += {'%', static_cast<char>(ToHex(byte / kHexBase)), static_cast<char>(ToHex(byte % kHexBase))};
    }
    return encoded;
}

std::string UrlEncodeHelper::url_decode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(FromHex(text[i + 1]) * kHexBase + FromHex(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}
