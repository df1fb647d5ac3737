#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/file/Files.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr std::size_t kLongestFormattedText = 102399;
constexpr int kDecimal = 10;

} // namespace

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = engine::formatTextList(pattern, arguments);
    va_end(arguments);
    if (text.size() > kLongestFormattedText)
        text.resize(engine::leadingCharacters(text, kLongestFormattedText).size());
    return text;
}

std::string replace(const std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty())
        return text;
    std::string result;
    std::size_t start = 0;
    for (auto found = text.find(pattern); found != std::string::npos; found = text.find(pattern, start)) {
        result.append(text, start, found - start).append(replacement);
        start = found + pattern.size();
    }
    return result.append(text, start);
}

std::vector<std::string> split1(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    rt_split(text, separators, pieces);
    return pieces;
}

void rt_split(std::string_view text, std::string_view separators, std::vector<std::string>& pieces) {
    for (auto end = text.find_first_of(separators); end != std::string_view::npos;
         end = text.find_first_of(separators)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
}

int string2Int(const std::string& text) {
    // Servers send these, so a number too large for an int is held at its bound rather than wrapped.
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, kDecimal), Limits::min(),
                                                  Limits::max()));
}

float string2Float(const std::string& text) {
    // Held at its bound too: narrowing a double beyond a float's range is undefined.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(std::strtod(text.c_str(), nullptr), -kLargest, kLargest));
}

std::string int2String(int value) {
    return std::to_string(value);
}

std::string long2String(std::int64_t value) {
    return std::to_string(value);
}

int getTime() {
    return toStoredSecond(nowSeconds());
}

std::int64_t nowSeconds() {
    return engine::wallClock().unixSeconds();
}

std::string readFileWithPath(const std::string& path) {
    return replace(engine::files().read(path).value_or(""), "\n", "");
}

void write_string_to_file_append(const std::string& path, const std::string& text) {
    engine::files().write(path, text + "\n");
}
