#pragma once

#include <string>
#include <string_view>

/// Form encoding of query values: a space is "+", and every byte but letters, digits and "-._~" is "%XX".
class UrlEncodeHelper {
public:
    static std::string url_encode(std::string_view text);
    /// A "%" with fewer than two characters after it is copied.
    static std::string url_decode(std::string_view text);
};

/// The upper-case digit of a value from 0 to 15.
unsigned char ToHex(unsigned char value);
/// The value of a digit or letter, up to 35 for "z"; 0 for any other character.
unsigned char FromHex(unsigned char digit);
