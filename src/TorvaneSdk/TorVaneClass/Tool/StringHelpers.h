// The free text functions that the SDK's parts share.
#pragma once

#include <cstdint>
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

/// Unix time in whole seconds.
int getTime();

/// The lines of a file joined with nothing between them.
std::string readFileWithPath(const std::string& path);
/// Despite its name, replaces the file by `text` and a line end.
void write_string_to_file_append(const std::string& path, const std::string& text);
