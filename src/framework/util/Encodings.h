// Form encoding, compressed base-64 texts and fixed-width radix-64 numbers.
#pragma once

#include <string>
#include <string_view>

/// Form encoding: a blank becomes "+", and all but letters, digits and "-._~" a percent escape.
std::string UrlEncode(const std::string& text);
/// A "%" too near the end to be an escape is kept.
std::string UrlDecode(const std::string& text);
char ToHexT(int value);
/// Letters count on beyond "F", up to 35; any other character is 0.
int FromHexT(char digit);

/// The text up to its first zero byte, compressed and in base 64; empty on failure.
std::string zipContentBase64(const std::string& text);
/// The inverse; empty on failure.
std::string unzipBase64Content(const std::string& text);
bool zipUnzipCheck(const std::string& text);

constexpr std::string_view g_to64Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_";

/// A value above 63 gives "." and a negative one ",", each with an error line.
char to64Char(int digit);
/// Also reads "+" and "/" as 62 and 63; any other character is 0.
int to64Int(char digit);
/// Most significant digit first; a number too large for an int gives the largest int.
int to64Int(const std::string& digits);
/// Exactly `width` digits.
std::string to64Str(int value, int width);
