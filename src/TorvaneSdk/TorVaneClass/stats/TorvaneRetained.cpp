// The state: visits, the return bitmap, flags and spare values. Every change is stored at once.
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/Days.h"
#include "TorvaneSdk/TorVaneClass/stats/ListText.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "TorvaneSdk/TorVaneClass/stats/RetainedKeys.h"
#include "engine/core/Clock.h"

#include <algorithm>

using json11::Json;
using namespace stats::retained;

namespace {

// Each int of `_returnBitmap` covers 32 days, the earliest in the lowest bit.
constexpr int kBitsPerWord = 32;

template <class Array>
bool hasIndex(const Array& array, int index) {
    return index >= 0 && index < std::ssize(array);
}

int figureOfDay(const Json::object& figures, int day) {
    const auto found = figures.find(int2String(day));
    return found == figures.end() ? 0 : found->second.int_value();
}

void addToDay(Json::object& figures, int day, int amount) {
    // Added in 64 bits, so that a figure near the limit of an int cannot overflow.
    const std::int64_t sum = std::int64_t{figureOfDay(figures, day)} + amount;
    figures[int2String(day)] = sum;
}

/// A text that does not parse leaves the figures, which may have just been imported, as they are. Of one that
/// does, a member that names no day, or holds no number, is damage, and would go on being reported.
void readDayMap(const std::string& text, Json::object& figures) {
    std::string error;
    const Json stored = Json::parse(text, error);
    if (!error.empty())
        return;
    // Text that parses but is no object, such as "[]", has no members and leaves the map empty as
    // well.
    figures.clear();
    for (const auto& [day, figure] : stored.object_items()) {
        if (stats::isDayName(day) && figure.is_number())
            figures[day] = stats::storedCount(figure.int_value());
    }
}

} // namespace

TorvaneRetained* TorvaneRetained::getInstance() {
    static auto* const instance = new TorvaneRetained;
    return instance;
}

// The import comes first, so that what is stored under the present keys is read after it and takes
// precedence. The flags read here hold until their setters change them.
void TorvaneRetained::init() {
    initRetainedFromPlatformDataAndroid();
    initNumForDay();
    initSecondsForDay();
    // No day past the bitmap's last bit is ever marked: a later one is damage, and would hold back every mark to come.
    const int lastMarked = getIntForKey(kLastMarkedDayKey);
    _lastMarkedIntervalDay = lastMarked >= 0 && lastMarked <= std::ssize(_returnBitmap) * kBitsPerWord ? lastMarked : 0;
    _lastLoginDay = stats::storedDay(getLongForKey(kLastLoginDayKey));
    _exitSec = storedSecond(getLongForKey(kExitSecKey));
    _deviceInfoSent = getIntForKey(kDeviceInfoSentKey) != 0;
    _deviceMemory = TorvanePlatform::getInstance()->getTotalMemory();
    initReturnArray();
    saveReturnArray();
    initStringSpareList();
    initIntSpareList();
    _isAskingForDate = false;
    // Last, so that an event finds the state already loaded.
    _listenForEvents();
}

void TorvaneRetained::enterGame() {
    _enterSec = engine::wallClock().unixSeconds();
    const int today = stats::today();
    // On the very first visit today becomes the last login day, so the test below fails and no
    // everyday request is made.
    if (_lastLoginDay == 0)
        setLastLoginDay(today);
    // The day is not moved on here: every entry asks again until `setLastLoginDay` has been called
    // with today.
    if (_lastLoginDay != today)
        sendEverydayRequest();
    // A return after a short break continues the same visit and is not counted. A clock that was
    // set back gives a negative gap, which is not counted either.
    if (_enterSec - _exitSec > stats::kSameVisitGapSec)
        addLoginNumForDay(today);
}

// Needs an `enterGame` before it. `_enterSec` stays as it is, so a second exit in a row would add
// the same stretch again.
void TorvaneRetained::exitGame() {
    _exitSec = engine::wallClock().unixSeconds();
    setLongForKey(kExitSecKey, toStoredSecond(_exitSec));
    // A span that is not plausible, as after a change of the clock, is dropped. A visit across the
    // change of day goes whole to the day on which it ends: 600 seconds before and 600 after add
    // 1200 to the new day.
    if (const std::int64_t seconds = _exitSec - _enterSec; stats::isPlausibleSpan(seconds))
        addUseSecForDay(stats::today(), static_cast<int>(seconds));
}

void TorvaneRetained::initNumForDay() {
    readDayMap(getStringForKey(kLoginCountsKey), _loginCounts);
}

void TorvaneRetained::addLoginNumForDay(int day) {
    addToDay(_loginCounts, day, 1);
    _saveLoginCounts();
}

int TorvaneRetained::getLoginNumForDay(int day) const {
    return figureOfDay(_loginCounts, day);
}

void TorvaneRetained::_saveLoginCounts() {
    setStringForKey(kLoginCountsKey, Json(_loginCounts).dump());
}

void TorvaneRetained::initSecondsForDay() {
    readDayMap(getStringForKey(kUseSecondsKey), _useSeconds);
}

void TorvaneRetained::addUseSecForDay(int day, int seconds) {
    addToDay(_useSeconds, day, seconds);
    _saveUseSeconds();
}

int TorvaneRetained::getUseSecForDay(int day) const {
    return figureOfDay(_useSeconds, day);
}

void TorvaneRetained::_saveUseSeconds() {
    setStringForKey(kUseSecondsKey, Json(_useSeconds).dump());
}

void TorvaneRetained::setLastLoginDay(int day) {
    _lastLoginDay = day;
    setLongForKey(kLastLoginDayKey, day);
}

// Days count from 1. 0 means that there is none to mark, because the login day is not known or the
// clock stands before it.
int TorvaneRetained::getCurIntervalLoginDay() const {
    return _clientLoginDay == 0 ? 0 : std::max(0, getIntervalLoginDayForDay(stats::today()));
}

// Marks today in the bitmap, at most once a day.
void TorvaneRetained::createReturnArray() {
    // Days past the end share the last bit. Two words would hold days 1 to 64, and day 70 would be
    // taken as 64.
    const int day = std::min<int>(getCurIntervalLoginDay(), std::ssize(_returnBitmap) * kBitsPerWord);
    if (day == 0)
        return;
    // Done before the mark is added, since saving a bitmap that has lost its bits in memory would
    // overwrite the stored ones.
    freshReturnArray(_lastMarkedIntervalDay);
    // Marks only move forward, so a clock that was set back adds none.
    if (day <= _lastMarkedIntervalDay)
        return;

    const int bit = day - 1;
    // Day 33 is bit 32, the lowest of the second word. Day 32 sets the sign bit of the first,
    // whose decimal text is then negative.
    _returnBitmap[bit / kBitsPerWord] |= 1 << (bit % kBitsPerWord);
    saveReturnArray();
    // Noted only after the bitmap is saved. If the process ends in between, the day is marked
    // again, which changes nothing; in the other order its mark would be lost.
    _lastMarkedIntervalDay = day;
    setIntForKey(kLastMarkedDayKey, day);
}

// Reloads the bitmap from the store if the words up to that of `intervalDay` hold no mark at all.
// Day 33 covers two words. Day 0 still covers the first, because -1 / 32 is cut to 0. The clamp
// keeps `first` within the array, beyond which it would be undefined.
void TorvaneRetained::freshReturnArray(int intervalDay) {
    const std::int64_t lastWord = (std::int64_t{intervalDay} - 1) / kBitsPerWord;
    const auto words = std::span(_returnBitmap).first(std::clamp<std::int64_t>(lastWord + 1, 0, _returnBitmap.size()));
    if (std::ranges::all_of(words, [](int word) { return word == 0; }))
        initReturnArray();
}

void TorvaneRetained::initReturnArray() {
    // On a failure `splitInts` has filled the bitmap with zeros, and these replace the unusable
    // text.
    if (!stats::splitInts(getStringForKey(kReturnBitmapKey), _returnBitmap))
        saveReturnArray();
}

void TorvaneRetained::saveReturnArray() {
    setStringForKey(kReturnBitmapKey, stats::joinInts(_returnBitmap));
}

std::int64_t TorvaneRetained::getServerLoginDate() {
    // Read whole, since a value beyond 32 bits would come through the int-sized read as a date.
    if (!_serverLoginDate)
        _serverLoginDate = storedSecond(TorvanePlatform::getInstance()->getLongForKey(kServerLoginDateKey));
    return *_serverLoginDate;
}

void TorvaneRetained::putServerLoginDate(std::int64_t seconds) {
    // A date that the store cannot hold becomes 0 in memory too, so that the value is the same
    // after a restart.
    _serverLoginDate = seconds >= 0 && seconds <= kLastStoredSecond ? seconds : 0;
    setLongForKey(kServerLoginDateKey, toStoredSecond(*_serverLoginDate));
}

// True while today's report is still due, whatever the name suggests. With day 100 stored it is
// false on day 100 and true on day 101.
bool TorvaneRetained::isIntervalSendDayFinished() {
    return getSendDay() < stats::today();
}

int TorvaneRetained::getSendDay() {
    // An empty optional means not read yet, which 0 could not express, since 0 is also a stored
    // value. The flags and the level type below are loaded in the same way.
    if (!_sendDay)
        _sendDay = stats::storedDay(getLongForKey(kSendDayKey));
    return *_sendDay;
}

void TorvaneRetained::setSendDay() {
    _sendDay = stats::today();
    setLongForKey(kSendDayKey, *_sendDay);
}

// Day 0 lies before today, so the report is due again at once. The setters of the spares and of
// the level type use this to get a changed value reported on the same day.
void TorvaneRetained::resetSendDay() {
    _sendDay = 0;
    setLongForKey(kSendDayKey, 0);
}

bool TorvaneRetained::isSendDeviceInfoFinished() {
    if (!_deviceInfoSent)
        _deviceInfoSent = getIntForKey(kDeviceInfoSentKey) != 0;
    return *_deviceInfoSent;
}

void TorvaneRetained::setSendDeviceInfoFinished() {
    _deviceInfoSent = true;
    setIntForKey(kDeviceInfoSentKey, 1);
}

bool TorvaneRetained::isSendGoogleIdFinished() {
    if (!_deviceIdSent)
        _deviceIdSent = getIntForKey(kDeviceIdSentKey) != 0;
    return *_deviceIdSent;
}

void TorvaneRetained::setSendGoogleIdFinished() {
    _deviceIdSent = true;
    setIntForKey(kDeviceIdSentKey, 1);
}

std::string TorvaneRetained::getRandomUUID() const {
    return TorvaneFile::getInstance()->getRandomUUID();
}

void TorvaneRetained::initIntSpareList() {
    // The result can be ignored, because a text that does not fit leaves zeros, which serve as the
    // defaults.
    stats::splitInts(getStringForKey(kIntSparesKey), _intSpares);
}

// -1 answers an index out of range, but a spare may hold -1 as well, so it does not prove an
// error.
int TorvaneRetained::getIntSpare(int index) const {
    return hasIndex(_intSpares, index) ? _intSpares[index] : -1;
}

void TorvaneRetained::setIntSpare(int index, int value) {
    // An unchanged value stops here. Otherwise a game that sets its spares at every start would
    // make the report due again each time.
    if (!hasIndex(_intSpares, index) || _intSpares[index] == value)
        return;
    _intSpares[index] = value;
    saveIntSpareList();
    resetSendDay();
}

void TorvaneRetained::saveIntSpareList() {
    setStringForKey(kIntSparesKey, stats::joinInts(_intSpares));
}

void TorvaneRetained::initStringSpareList() {
    const Json stored = Json::parse(getStringForKey(kStringSparesKey));
    // Text that does not parse, a short array or an item of another type gives an empty string, so
    // each entry gets a defined value.
    for (std::size_t index = 0; index < _stringSpares.size(); ++index)
        _stringSpares[index] = stored[index].string_value();
}

void TorvaneRetained::setStringSpare(int index, const std::string& text) {
    if (!hasIndex(_stringSpares, index) || _stringSpares[index] == text)
        return;
    _stringSpares[index] = text;
    saveStringSpareList();
    resetSendDay();
}

void TorvaneRetained::saveStringSpareList() {
    setStringForKey(kStringSparesKey, Json(stats::toJson(_stringSpares)).dump());
}

int TorvaneRetained::getLevelType() {
    if (!_levelType)
        _levelType = getIntForKey(kLevelTypeKey);
    return *_levelType;
}

void TorvaneRetained::setLevelType(int type) {
    // Goes through the getter, which loads the stored type first. After a restart the same type is
    // thus recognised and does not make the report due again.
    if (type == getLevelType())
        return;
    _levelType = type;
    setIntForKey(kLevelTypeKey, type);
    resetSendDay();
}

int TorvaneRetained::getIntForKey(const std::string& key, int defaultValue) {
    return TorvanePlatform::getInstance()->getIntForKey(key, defaultValue);
}

void TorvaneRetained::setIntForKey(const std::string& key, int value) {
    TorvanePlatform::getInstance()->setIntForKey(key, value);
}

// Narrows the result to an int, so seconds read this way must pass through `storedSecond`, as in
// `init`. `getServerLoginDate` asks the platform directly for that reason.
int TorvaneRetained::getLongForKey(const std::string& key, int defaultValue) {
    return TorvanePlatform::getInstance()->getLongForKey(key, defaultValue);
}

void TorvaneRetained::setLongForKey(const std::string& key, int value) {
    TorvanePlatform::getInstance()->setLongForKey(key, value);
}

bool TorvaneRetained::getBoolForKey(const std::string& key) {
    return TorvanePlatform::getInstance()->getBoolForKey(key);
}

void TorvaneRetained::setBoolForKey(const std::string& key, bool value) {
    TorvanePlatform::getInstance()->setBoolForKey(key, value);
}

std::string TorvaneRetained::getStringForKey(const std::string& key) {
    return TorvanePlatform::getInstance()->getStringForKey(key);
}

void TorvaneRetained::setStringForKey(const std::string& key, const std::string& value) {
    TorvanePlatform::getInstance()->setStringForKey(key, value);
}
