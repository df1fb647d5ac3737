/*
 * Builds what the statistics reports share: a positional array from a table of numbered rows, the
 * closing text of a report, the test of a reply, and the ad figures, whose money passes through
 * `thousandths`. No state is kept here, and `adFigures` asks `AdWorthStatistic` afresh at each
 * call.
 */
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"

#include "TorvaneSdk/TorVaneClass/Tool/QueryJson.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"

#include <algorithm>
#include <cmath>
#include <limits>

using json11::Json;

namespace stats {

// A size of 5 with the value 7 at number 2 and the array [8, 9] at number 4 gives [0, 7, 0, 8, 9].
// Where rows overlap, the later one wins.
Json::array positional(std::size_t size, std::span<const Position> table) {
    Json::array values(size, 0);
    for (const auto& [number, name, value] : table) {
        if (TorvaneTool::IsLogMode())
            TorvaneTool::Log("report position %zu, %s: %s", number, name, value.dump().c_str());
        // Number 0 wraps to the largest index, which `at` refuses with an exception, as it does a
        // row that runs past the end.
        std::size_t index = number - 1;
        for (const Json& item : value.is_array() ? value.array_items() : Json::array{value})
            values.at(index++) = item;
    }
    return values;
}

std::string closeArrayWith(const Json& report) {
    return sdk::queryJson(report) + "]&test=1";
}

// A reply that does not parse gives null, whose "status" counts as 0, and so does a "status" that
// is the string "1".
bool isAccepted(const std::string& reply) {
    return Json::parse(reply)["status"].number_value() == 1;
}

int thousandths(float value) {
    using Limits = std::numeric_limits<int>;
    // 1.2345 becomes 1234.5 here and 1234 after the cut.
    const float product = value * 1000.0f;
    // NaN is sorted out first, because `clamp` would let it through and its cast to int is
    // undefined. The bounds are doubles since a float would round the largest int up, beyond the
    // range.
    return std::isnan(product) ? 0 : static_cast<int>(std::clamp<double>(product, Limits::min(), Limits::max()));
}

std::array<int, 24> adFigures() {
    using enum ad::AdShowType;
    ad::AdWorthStatistic* ads = ad::AdWorthStatistic::getInstance();
    const auto shows = [ads](const auto&... filter) { return ads->adShow(filter...); };
    const auto worth = [ads](const auto&... filter) { return thousandths(ads->adWorth(filter...)); };
    const auto topKeyShows = [ads](const auto&... filter) { return ads->adShow_Max(filter...); };

    // clang-format off
    return {
        shows("torvane"),                      worth("torvane"),
        topKeyShows(Interstitial, "admob"),    topKeyShows(Video, "admob"),
        topKeyShows(Interstitial, "facebook"), topKeyShows(Video, "facebook"),
        shows(Interstitial, "facebook"),       worth(Interstitial, "facebook"),
        shows(Video, "facebook"),              worth(Video, "facebook"),
        shows(Banner, "admob"),                worth(Banner, "admob"),
        shows(Interstitial, "admob"),          worth(Interstitial, "admob"),
        shows(Video, "admob"),                 worth(Video, "admob"),
        shows(Banner),                         worth(Banner),
        shows(Interstitial),                   worth(Interstitial),
        shows(Video),                          worth(Video),
        ads->adShow_All(),                     thousandths(ads->adWorth_All()),
    };
    // clang-format on
}

} // namespace stats
