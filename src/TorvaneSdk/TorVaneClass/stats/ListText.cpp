#include "TorvaneSdk/TorVaneClass/stats/ListText.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"

#include <algorithm>

namespace stats {

std::string joinInts(std::span<const int> numbers) {
    return join(numbers, ',', int2String);
}

bool splitInts(std::string_view text, std::span<int> numbers) {
    const std::vector<std::string> pieces = split1(text, ",");
    if (pieces.size() != numbers.size()) {
        std::ranges::fill(numbers, 0);
        return false;
    }
    std::ranges::transform(pieces, numbers.begin(), string2Int);
    return true;
}

std::vector<std::vector<std::string>> splitEntries(std::string_view text, std::string_view partSeparator,
                                                   std::size_t fewestParts) {
    std::vector<std::vector<std::string>> entries;
    for (const std::string& entry : split1(text, "|")) {
        std::vector<std::string> parts = split1(entry, partSeparator);
        if (parts.size() >= fewestParts)
            entries.push_back(std::move(parts));
    }
    return entries;
}

} // namespace stats
