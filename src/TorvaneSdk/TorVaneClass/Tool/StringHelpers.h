// The free text functions that the SDK's parts share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// printf into a text of at most 102,399 bytes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// `text` with every occurrence of `pattern` replaced. An empty pattern changes nothing.
std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement);

/// Splits at each of the characters of `separators`. k separators give k + 1 pieces, empty ones included.
std::vector<std::string> split1(std::string_view text, std::string_view separators);
/// Appends the pieces of `split1` to `pieces`.
void rt_split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces);

/// The number at the start of `text`; 0 when there is none.
int string2Int(const std::string& text);
float string2Float(const std::string& text);
std::string int2String(int value);
std::string long2String(std::int64_t value);

/// Unix time in whole seconds, in the 32 bits in which the stores keep a time: from 2038 on it wraps below zero.
/// Compute with `nowSeconds`, and read a kept time back with `storedSecond`.
int getTime();
/// Unix time in whole seconds.
std::int64_t nowSeconds();

/// The last second that 32 bits read as unsigned can keep, early in February 2106.
inline constexpr std::int64_t kLastStoredSecond = std::numeric_limits<std::uint32_t>::max();

/// A time that a store kept in 32 bits, as the Unix second that it stands for. One written from 2038 on wrapped below
/// zero, and reads back as the second up to 2106 that it was; a value that no 32 bits can hold is damage, and reads
/// as 0, as a time that was never set does.
constexpr std::int64_t storedSecond(std::int64_t stored) {
    if (stored < std::numeric_limits<std::int32_t>::min() || stored > kLastStoredSecond)
        return 0;
    return static_cast<std::uint32_t>(stored);
}

/// A Unix second as a 32-bit store keeps it: the low 32 bits, which `storedSecond` reads back.
constexpr int toStoredSecond(std::int64_t second) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(second));
}

/// From `since` to `until`, in their unit and within the range of an int.
constexpr int spanBetween(std::int64_t since, std::int64_t until) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(until - since, Limits::min(), Limits::max()));
}

/// The lines of a file joined with nothing between them.
std::string readFileWithPath(const std::string& path);
/// Despite its name, replaces the file by `text` and a line end.
void write_string_to_file_append(const std::string& path, const std::string& text);
