// The separated lists as which the statistics are stored.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stats {

/// `describe(item)` of each item, with `separator` between them.
template <class Range, class Describe>
std::string join(const Range& items, char separator, Describe describe) {
    std::string text;
    for (const auto& item : items)
        text.append(describe(item)).push_back(separator);
    if (!text.empty())
        text.pop_back();
    return text;
}

/// Far beyond what any player reaches, and far enough below the limit of an int that counting on cannot overflow.
constexpr int kMostCount = 1'000'000'000;

/// A count read back from the store, within its range. Damage could otherwise leave it at the very limit of an int.
inline int storedCount(int value) {
    return std::clamp(value, 0, kMostCount);
}
/// The same for a figure that may go below zero.
inline int storedFigure(int value) {
    return std::clamp(value, -kMostCount, kMostCount);
}

/// The same for a sum of money, kept as a float. It is bounded before it is narrowed, which past a float's range
/// would itself be undefined.
inline float storedSum(double value) {
    return std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, 0.0, double{kMostCount}));
}

/// Decimals joined by commas.
std::string joinInts(std::span<const int> numbers);
/// Reads `joinInts` back. A text with another count of pieces gives zeros, and false.
bool splitInts(std::string_view text, std::span<int> numbers);

/// The entries of a list that is joined by "|", each split into its parts. One with too few parts is left out.
std::vector<std::vector<std::string>> splitEntries(std::string_view text, std::string_view partSeparator,
                                                   std::size_t fewestParts);

} // namespace stats
