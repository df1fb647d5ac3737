#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/DeviceIdUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "engine/store/Store.h"

using json11::Json;

namespace gtuser2 {
namespace {

constexpr int kFirstAdFigureCounter = 18;

struct StoredInteger {
    const char* key;
    int GTDataUser::*field;
    /// How a value is brought into its range as it is read; nothing for a level, on which nothing adds up.
    int (*bound)(int);
};

constexpr const char* kFirstLoginKey = "firstLoginTime";
constexpr StoredInteger kStoredIntegers[] = {
    {"totalMin", &GTDataUser::totalPlaySeconds, stats::storedCount}, // Seconds, despite the key.
    {"totalUseCount", &GTDataUser::totalUseCount, stats::storedCount},
    {"totalAdShow", &GTDataUser::totalAdShows, stats::storedCount},
    {"firstPayLv", &GTDataUser::firstPayLevel, nullptr},
    {"totalPayCount", &GTDataUser::totalPayCount, stats::storedCount},
    {"totalCostGem", &GTDataUser::totalGemsSpent, stats::storedCount},
    {"gemCount", &GTDataUser::gemCount, stats::storedFigure},
};
constexpr const char* kCustomIntKeys[] = {"customInt1", "customInt2", "customInt3", "customInt4", "customInt5"};

std::string pairsText(const std::map<int, int>& pairs) {
    return stats::join(pairs, '|', [](const auto& pair) { return format("%d:%d", pair.first, pair.second); });
}

/// The first entry of a key wins.
std::map<int, int> pairsOf(const std::string& text, int (*bound)(int) = nullptr) {
    std::map<int, int> pairs;
    for (const auto& parts : stats::splitEntries(text, ":", 2)) {
        const int value = string2Int(parts[1]);
        pairs.emplace(string2Int(parts[0]), bound ? bound(value) : value);
    }
    return pairs;
}

} // namespace

void GTDataUser::init() {
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    TorvanePlatform* platform = TorvanePlatform::getInstance();
    languageCode = user->getCurrentLanguageCode();
    packageName = platform->getPackageName();
    firstAppVersion = user->getFirstAppVersion();
    appVersion = platform->getAppVersion();
    deviceName = platform->getDeviceName();
    screenResolution = platform->getDeviceResolution();
    osVersion = platform->getAndroidVersion();
    maxLevel = user->getMaxLevel();
    loadAllLocalData();
}

void GTDataUser::loadAllLocalData() {
    // The record holds these two as well, but only as they were when it was written.
    deviceId = DeviceIdUtils::getDeviceId();
    randomId = TorvaneFile::getInstance()->getRandomUUID();
    days = {};
    submitted = {};

    const std::string text = engine::store().getString(kStoreKey);
    std::string error;
    const Json record = Json::parse(text, error);
    // A record that is no object would give a first login at 1970, and so no day to count on ever again.
    if (!error.empty() || !record.is_object()) {
        firstLoginTime = nowSeconds();
        return;
    }
    TorvaneTool::Log("usage record of device %s: %s", deviceId.c_str(), text.c_str());

    for (int index = 0; index < kDayCount; ++index) {
        if (const std::string& dayText = record[int2String(index)].string_value(); !dayText.empty())
            days[index] = GTDataDay::create(dayText);
    }
    stats::splitInts(record["submit"].string_value(), submitted);
    firstLoginTime = storedSecond(record[kFirstLoginKey].int64_value());
    for (const auto& [key, field, bound] : kStoredIntegers)
        this->*field = bound ? bound(record[key].int_value()) : record[key].int_value();
    // Added to by the game.
    for (std::size_t index = 0; index < customInts.size(); ++index)
        customInts[index] = stats::storedFigure(record[kCustomIntKeys[index]].int_value());
    totalPay = stats::storedSum(record["totalPay"].number_value());
    debugText = record["dbg"].string_value();
    // Added to as props are bought and spent.
    props = pairsOf(record["props"].string_value(), stats::storedFigure);
    counters = pairsOf(record["customInts"].string_value());
}

std::string GTDataUser::toJsonString() {
    Json::object record{
        {"submit", stats::joinInts(submitted)},
        {"deviceId", deviceId},
        {"randomUUID", randomId},
        {"totalPay", totalPay},
        {"props", getPropsString()},
        {"customInts", getCustomIntsString()},
        {"dbg", debugText},
    };
    for (int index = 0; index < kDayCount; ++index) {
        if (days[index])
            record[int2String(index)] = days[index]->toJsonString();
    }
    // In the 32 bits that older versions read.
    record[kFirstLoginKey] = toStoredSecond(firstLoginTime);
    for (const auto& [key, field, bound] : kStoredIntegers)
        record[key] = this->*field;
    for (std::size_t index = 0; index < customInts.size(); ++index)
        record[kCustomIntKeys[index]] = customInts[index];
    return Json(std::move(record)).dump();
}

std::string GTDataUser::getPropsString() const {
    return pairsText(props);
}

std::string GTDataUser::getCustomIntsString() {
    _fillCustomIntDicWithAdWorthDatas();
    return pairsText(counters);
}

void GTDataUser::_fillCustomIntDicWithAdWorthDatas() {
    int next = kFirstAdFigureCounter;
    for (const int figure : stats::adFigures())
        counters[next++] = figure;
    for (const auto& [number, value] : ad::AdWorthStatistic::getInstance()->statisticMap())
        counters[number] = value;
}

} // namespace gtuser2
