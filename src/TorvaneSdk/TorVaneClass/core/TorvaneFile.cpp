#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {

constexpr int kRandomIdLength = 50;
constexpr int kSecondsPerMinute = 60;
constexpr int kLevelReportAccepted = 99;

constexpr const char* kLaunchedBeforeKey = "isNewUser_1";
constexpr const char* kDeviceIdKey = "UserDeviceId";
constexpr const char* kRandomIdKey = "RandomUUID";
constexpr const char* kConfigVersionKey = "TorvaneServerConfigAdVersion";
constexpr const char* kBehaviorDeviceInfoKey = "UserBehaviorIsDeviceInfoSendFinished";
constexpr const char* kAdVipUserKey = "isAdVipUserSend";
constexpr const char* kAdPackageSetKey = "TorvaneAdPackageSet";

constexpr const char* kConfigPattern = "TorvaneServerConfig%d";
constexpr const char* kPlaysPattern = "PlayNumForLevel:%d";
constexpr const char* kFailsPattern = "%dlevelFailNum";
constexpr const char* kQuitsPattern = "%dlevelQuitNum";
constexpr const char* kLevelReportPattern = "%d%d%d";
constexpr const char* kLevelAdClicksPattern = "%dLevelAdClick";
constexpr const char* kLevelAdClicksSentPattern = "%dIsLevelAdClickSend";
constexpr const char* kAdShowsOfDayPattern = "AdDayShowNum%d";
constexpr const char* kScreenRecordPattern = "%dSendScreenRecordFinished";
constexpr const char* kAdListPattern = "%sTorvaneAdDataArrayString";

int addWithinRange(int count, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, INT_MIN, INT_MAX));
}

void increment(const std::string& key) {
    TorvaneFile::setPlatformIntForKey(key, addWithinRange(TorvaneFile::getPlatformIntForKey(key), 1));
}

std::string readScrambled(const std::string& key) {
    return TorvaneTool::getInstance()->decrypt(TorvaneFile::getPlatformStringForKey(key));
}

void writeScrambled(const std::string& key, const std::string& text) {
    TorvaneFile::setPlatformStringForKey(key, TorvaneTool::getInstance()->encrypt(text));
}

/// The comma after a product.
constexpr std::size_t kBytesAfterAProduct = 1;

struct ProductSet {
    json11::Json::array products;
    std::size_t leftOut = 0;
};

/// `known` with `listed` added, within the set's bounds. What a list names now is what the gateway offers now, so
/// it goes first; then the products that were listed last.
ProductSet boundedProductSet(const json11::Json::array& known, const std::vector<std::string>& listed) {
    std::set<std::string> kept;
    std::size_t bytes = 0;
    const auto keep = [&](const std::string& product) {
        const std::size_t cost = json11::Json(product).dump().size() + kBytesAfterAProduct;
        if (kept.size() < TorvaneFile::kMostAdPackages && bytes + cost <= TorvaneFile::kMostAdPackageSetBytes &&
            kept.insert(product).second)
            bytes += cost;
    };
    for (const std::string& product : listed)
        keep(product);
    for (auto product = known.rbegin(); product != known.rend(); ++product)
        keep(product->string_value());

    ProductSet set;
    std::set<std::string> placed;
    for (const json11::Json& product : known) {
        if (!kept.contains(product.string_value()))
            ++set.leftOut;
        else if (placed.insert(product.string_value()).second)
            set.products.push_back(product);
    }
    for (const std::string& product : listed) {
        if (kept.contains(product) && placed.insert(product).second)
            set.products.emplace_back(product);
    }
    return set;
}

std::string configKey() {
    return format(kConfigPattern, TorvanePlatform::getInstance()->getAppVersion());
}

} // namespace

int TorvaneFile::CachedInt::get() {
    if (_value == kUnread)
        _value = getPlatformIntForKey(_key, _default);
    return _value;
}

void TorvaneFile::CachedInt::set(int value) {
    _value = value;
    setPlatformIntForKey(_key, value);
}

void TorvaneFile::CachedInt::add(int amount) {
    set(addWithinRange(get(), amount));
}

TorvaneFile* TorvaneFile::getInstance() {
    static auto* const instance = new TorvaneFile;
    return instance;
}

void TorvaneFile::setPlatformIntForKey(const std::string& key, int value) {
    TorvanePlatform::getInstance()->setIntForKey(key, value);
}

int TorvaneFile::getPlatformIntForKey(const std::string& key, int defaultValue) {
    return TorvanePlatform::getInstance()->getIntForKey(key, defaultValue);
}

void TorvaneFile::setPlatformStringForKey(const std::string& key, const std::string& text) {
    TorvanePlatform::getInstance()->setStringForKey(key, text);
}

std::string TorvaneFile::getPlatformStringForKey(const std::string& key) {
    return TorvanePlatform::getInstance()->getStringForKey(key);
}

void TorvaneFile::setPlatformBoolForKey(const std::string& key, bool flag) {
    TorvanePlatform::getInstance()->setBoolForKey(key, flag);
}

bool TorvaneFile::getPlatformBoolForKey(const std::string& key) {
    return TorvanePlatform::getInstance()->getBoolForKey(key);
}

bool TorvaneFile::isFirstLaunchGame() {
    if (_launchedBefore == kUnread) {
        _launchedBefore = getPlatformIntForKey(kLaunchedBeforeKey);
        // Only the store is told, so that the answer holds until the process ends.
        if (_launchedBefore == 0)
            setPlatformIntForKey(kLaunchedBeforeKey, 1);
    }
    return _launchedBefore == 0;
}

void TorvaneFile::saveCurTimeToFirstLaunchMin() {
    setFirstLaunchMin(static_cast<int>(TorvaneTool::getInstance()->getCurTimeSec() / kSecondsPerMinute));
}

void TorvaneFile::saveCurTimeToFirstLaunchSec() {
    setFirstLaunchSec(getTime());
}

void TorvaneFile::saveFirstVersionCode() {
    _firstVersionCode.set(TorvanePlatform::getInstance()->getAppVersion());
}

std::string TorvaneFile::getDeviceId() {
    if (_deviceId.empty())
        _deviceId = getPlatformStringForKey(kDeviceIdKey);
    return _deviceId;
}

void TorvaneFile::setDeviceId(const std::string& id) {
    _deviceId = id;
    setPlatformStringForKey(kDeviceIdKey, id);
}

std::string TorvaneFile::getRandomUUID() {
    if (_randomId.empty())
        _randomId = getPlatformStringForKey(kRandomIdKey);
    if (_randomId.empty()) {
        _randomId = TorvaneTool::getInstance()->randomString(kRandomIdLength);
        setPlatformStringForKey(kRandomIdKey, _randomId);
    }
    return _randomId;
}

std::string TorvaneFile::getIpCountryCode() {
    return getPlatformStringForKey("returnCountry");
}

void TorvaneFile::setMaxLevel(int level) {
    if (level > getMaxLevel())
        _maxLevel.set(level);
}

int TorvaneFile::getPlayNumForLevel(int level) {
    int& plays = _playsByLevel[level];
    if (plays == 0)
        plays = getPlatformIntForKey(format(kPlaysPattern, level));
    return plays;
}

void TorvaneFile::addPlayNumForLevel(int level) {
    const int plays = addWithinRange(getPlayNumForLevel(level), 1);
    _playsByLevel[level] = plays;
    setPlatformIntForKey(format(kPlaysPattern, level), plays);
}

int TorvaneFile::getLevelFailNum(int level) {
    return getPlatformIntForKey(format(kFailsPattern, level));
}

void TorvaneFile::addLevelFailNum(int level) {
    increment(format(kFailsPattern, level));
}

int TorvaneFile::getLevelQuitNum(int level) {
    return getPlatformIntForKey(format(kQuitsPattern, level));
}

void TorvaneFile::addLevelQuitNum(int level) {
    increment(format(kQuitsPattern, level));
}

int TorvaneFile::getServerConfigAdVersion() {
    return getPlatformIntForKey(kConfigVersionKey);
}

void TorvaneFile::setServerConfigAdVersion(int version) {
    setPlatformIntForKey(kConfigVersionKey, version);
}

std::string TorvaneFile::getServerConfig() {
    return getPlatformStringForKey(configKey());
}

void TorvaneFile::setServerConfig(const std::string& text) {
    setPlatformStringForKey(configKey(), text);
}

bool TorvaneFile::isDeviceInfoSendFinished() {
    if (!_behaviorDeviceInfoSent)
        _behaviorDeviceInfoSent = getPlatformIntForKey(kBehaviorDeviceInfoKey) == 1;
    return _behaviorDeviceInfoSent;
}

void TorvaneFile::setDeviceInfoSendFinish(bool finished) {
    _behaviorDeviceInfoSent = finished;
    setPlatformIntForKey(kBehaviorDeviceInfoKey, finished);
}

bool TorvaneFile::getFirstLevelState(int mode, int level, int type) {
    return getPlatformIntForKey(format(kLevelReportPattern, mode, level, type)) == 0;
}

void TorvaneFile::setFirstLevelState(int mode, int level, int type) {
    setPlatformIntForKey(format(kLevelReportPattern, mode, level, type), kLevelReportAccepted);
}

int TorvaneFile::getLevelAdClickSend(int level) {
    return getPlatformIntForKey(format(kLevelAdClicksSentPattern, level));
}

void TorvaneFile::setLevelAdClickSendFinished(int level) {
    setPlatformIntForKey(format(kLevelAdClicksSentPattern, level), 1);
}

bool TorvaneFile::getAdVipUserSend() {
    if (!_adVipUserSent)
        _adVipUserSent = getPlatformBoolForKey(kAdVipUserKey);
    return _adVipUserSent;
}

void TorvaneFile::setAdVipUserSend() {
    setPlatformBoolForKey(kAdVipUserKey, true);
}

bool TorvaneFile::isSendScreenRecordFinished(int number) {
    return getPlatformBoolForKey(format(kScreenRecordPattern, number));
}

void TorvaneFile::setSendScreenRecordFinished(int number) {
    setPlatformBoolForKey(format(kScreenRecordPattern, number), true);
}

int TorvaneFile::getLevelAdClick(int level) {
    return getPlatformIntForKey(format(kLevelAdClicksPattern, level));
}

void TorvaneFile::setLevelAdClick(int level, int count) {
    setPlatformIntForKey(format(kLevelAdClicksPattern, level), count);
}

int TorvaneFile::getAdShowForDay(int day) {
    return getPlatformIntForKey(format(kAdShowsOfDayPattern, day));
}

void TorvaneFile::setAdShowForDay(int day, int count) {
    setPlatformIntForKey(format(kAdShowsOfDayPattern, day), count);
}

std::string TorvaneFile::getAdPackageSet() {
    return readScrambled(kAdPackageSetKey);
}

void TorvaneFile::setAdPackageSet(const std::string& text) {
    writeScrambled(kAdPackageSetKey, text);
}

void TorvaneFile::addAdPackage(const std::string& productId) {
    addAdPackages({productId});
}

void TorvaneFile::addAdPackages(const std::vector<std::string>& productIds) {
    const json11::Json::array known = json11::Json::parse(getAdPackageSet()).array_items();
    ProductSet set = boundedProductSet(known, productIds);
    if (set.products == known)
        return;
    if (set.leftOut > 0)
        engine::logError("The house-ad products are at their bound of %zu; %zu of the oldest are left out",
                         kMostAdPackages, set.leftOut);
    setAdPackageSet(json11::Json(std::move(set.products)).dump());
}

std::string TorvaneFile::getAdDataArrayString(const std::string& placementId) {
    return readScrambled(format(kAdListPattern, placementId.c_str()));
}

void TorvaneFile::setAdDataArrayString(const std::string& placementId, const std::string& text) {
    writeScrambled(format(kAdListPattern, placementId.c_str()), text);
}
