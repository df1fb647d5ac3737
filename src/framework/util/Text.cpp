/*
 * Searches, splits, trims and recases byte strings, and puts a number into a printf-like pattern.
 * No state is shared. The replacing and recasing functions change the caller's string, while the
 * others return a new one and leave their argument as it was.
 */
#include "framework/util/Text.h"

#include <cstdlib>

void string_replace_all(std::string& text, const std::string& pattern, const std::string& replacement) {
    if (pattern.empty())
        return;
    // Searching on behind the inserted text keeps the loop finite when the replacement contains
    // the pattern: "a" replaced by "aa" turns "aba" into "aabaa".
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

std::vector<std::string> strSplit(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the find gives npos, which the minimum turns into the end of
        // the text. "a,,b," yields "a", an empty piece and "b"; an empty text yields no pieces.
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.starts_with(prefix);
}

std::string lastPathComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string trim(const std::string& text) {
    return lTrim(rTrim(text));
}

std::string lTrim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string rTrim(const std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void toUpper(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

void toLower(std::string& text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

std::string formatNumber(const std::string& pattern, int number) {
    constexpr size_t kMaxWidthDigits = 2;
    const size_t percent = pattern.find('%');
    if (percent == std::string::npos)
        return pattern;
    const size_t conversion = pattern.find_first_not_of("0123456789", percent + 1);
    // Accepts at most two width digits before the 'd', so "%s" or "%123d" comes back unchanged.
    // Only the first percent sign is looked at.
    if (conversion == std::string::npos || pattern[conversion] != 'd' || conversion - percent - 1 > kMaxWidthDigits)
        return pattern;

    std::string digits = std::to_string(number);
    const auto width = static_cast<size_t>(std::atoi(pattern.c_str() + percent + 1));
    if (digits.size() < width) {
        const bool zeros = pattern[percent + 1] == '0';
        // Zeros go behind a minus sign, blanks before it: -5 becomes "-05" with "%03d" and " -5"
        // with "%3d".
        digits.insert(zeros && number < 0 ? 1 : 0, width - digits.size(), zeros ? '0' : ' ');
    }
    return pattern.substr(0, percent) + digits + pattern.substr(conversion + 1);
}
