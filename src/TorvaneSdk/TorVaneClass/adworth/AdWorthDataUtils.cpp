/*
 * Keeps the count and worth of ad shows, per ad key and in total, in memory and in the store. The
 * stored values are read once, on construction. Each booking then raises them, writes them back
 * and passes the show on to the milestone counters.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"

#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"
#include "engine/store/Store.h"

using engine::store;
using json11::Json;

namespace ad {
namespace {

constexpr const char* kWorthByKeyKey = "adwdu_213_adType";
constexpr const char* kTotalWorthKey = "adwdu_213_total";
constexpr const char* kShowsByKeyKey = "adwdu_213_adType_adShow";
constexpr const char* kTotalShowsKey = "adwdu_213_total_adShow";

// A key that was never stored reads as an empty object. The result is a copy, because object_items
// refers into a Json that dies here.
Json::object storedObject(const char* key) {
    return Json::parse(store().getString(key, "{}")).object_items();
}

} // namespace

AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    static auto* const instance = new AdWorthDataUtils;
    return instance;
}

void AdWorthDataUtils::_readLocalData() {
    for (const auto& [adKey, worth] : storedObject(kWorthByKeyKey))
        _worthByKey[adKey] = worth.float_value();
    _totalWorth = store().getFloat(kTotalWorthKey);
    for (const auto& [adKey, shows] : storedObject(kShowsByKeyKey))
        _showsByKey[adKey] = shows.int_value();
    _totalShows = store().getInt(kTotalShowsKey);
}

void AdWorthDataUtils::addUserTotalAdWorthForAdType(const std::string& adKey, float worth) {
    AdWorthEventUtils* milestones = AdWorthEventUtils::getInstance();

    _worthByKey[adKey] += worth;
    _totalWorth += worth;
    store().setString(kWorthByKeyKey, Json(_worthByKey).dump());
    store().setFloat(kTotalWorthKey, _totalWorth);
    // The milestones keep sums of their own and draw them down as they report, so the totals here
    // are not lowered by a report.
    milestones->AddUserOldTotalAdWorthNum(worth);

    ++_showsByKey[adKey];
    ++_totalShows;
    store().setString(kShowsByKeyKey, Json(_showsByKey).dump());
    store().setInt(kTotalShowsKey, _totalShows);
    milestones->countAdshowNumForEvent();
}

} // namespace ad
