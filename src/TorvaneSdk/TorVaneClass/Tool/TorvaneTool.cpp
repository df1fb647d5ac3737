#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

#include <ctime>
#include <filesystem>

namespace {

// Every log line names the same place, not its caller.
constexpr const char* kLogSource = "TorvaneTool.cpp";
constexpr int kGameLogLine = 46;
constexpr int kAdLogLine = 56;

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerDay = 1440;
constexpr int kMarkNotSet = 0;
constexpr float kDesignHeight = 1136;
constexpr const char* kPathSeparators = "/\\";

bool g_logMode = false;

std::int64_t processorMilliseconds() {
    return std::clock() / (CLOCKS_PER_SEC / 1000);
}

template <class Draw>
int drawnAtFirstLaunch(const std::string& key, Draw draw) {
    if (!TorvaneFile::getInstance()->isFirstLaunchGame())
        return TorvanePlatform::getInstance()->getIntForKey(key, 0);
    const int value = draw();
    TorvanePlatform::getInstance()->setIntForKey(key, value);
    return value;
}

} // namespace

TorvaneTool* TorvaneTool::getInstance() {
    static auto* const instance = new TorvaneTool;
    return instance;
}

void TorvaneTool::SetLogMode(bool on) {
    g_logMode = on;
}

bool TorvaneTool::IsLogMode() {
    return g_logMode;
}

void TorvaneTool::Log(const char* format, ...) {
    if (!g_logMode)
        return;
    va_list arguments;
    va_start(arguments, format);
    engine::logInfo("【GAME】【%s:%d】: %s", kLogSource, kGameLogLine,
                    engine::formatTextList(format, arguments).c_str());
    va_end(arguments);
}

void TorvaneTool::AdLog(const char* format, ...) {
    if (!g_logMode)
        return;
    va_list arguments;
    va_start(arguments, format);
    engine::logInfo("【AD】【%s:%d】: %s", kLogSource, kAdLogLine, engine::formatTextList(format, arguments).c_str());
    va_end(arguments);
}

std::string TorvaneTool::decrypt(const std::string& text) const {
    return sdk::unscramble(text);
}

std::string TorvaneTool::encrypt(const std::string& text) const {
    return sdk::scramble(text, sdk::kLowerAlphanumerics);
}

std::string TorvaneTool::decompress(const std::string& text) const {
    return sdk::unpack(text);
}

std::string TorvaneTool::compress(const std::string& text) const {
    return sdk::pack(text);
}

int TorvaneTool::randomInt(int low, int high) const {
    return sdk::randomInt(low, high);
}

float TorvaneTool::randomFloat(float low, float high) const {
    return engine::rng().real(low, high);
}

std::string TorvaneTool::randomString(int length) const {
    return sdk::randomText(length, sdk::kLowerAlphanumerics);
}

int TorvaneTool::getABTestForFirstLaunchRandom(const std::string& key, int low, int high) const {
    return drawnAtFirstLaunch(key, [&] { return randomInt(low, high); });
}

int TorvaneTool::getABCTestForFirstLaunchRandom(const std::string& key, const int* values, int count) const {
    return drawnAtFirstLaunch(key, [&] { return count > 0 ? values[randomInt(0, count - 1)] : 0; });
}

std::int64_t TorvaneTool::getCurTimeSec() const {
    return engine::wallClock().unixSeconds();
}

int TorvaneTool::getIntervalSecForFirstLaunch() const {
    return spanBetween(storedSecond(TorvaneFile::getInstance()->getFirstLaunchSec()), getCurTimeSec());
}

int TorvaneTool::getIntervalMinForFirstLaunch() const {
    return spanBetween(TorvaneFile::getInstance()->getFirstLaunchMin(), getCurTimeSec() / kSecondsPerMinute);
}

int TorvaneTool::getIntervalDayForFirstLaunch() const {
    return getIntervalMinForFirstLaunch() / kMinutesPerDay + 1;
}

void TorvaneTool::setStartTime(const std::string& mark) {
    _marks[mark] = getCurTimeSec();
}

void TorvaneTool::resetStartTime(const std::string& mark) {
    _marks[mark] = kMarkNotSet;
}

int TorvaneTool::getIntervalTimeForStart(const std::string& mark) {
    const std::int64_t start = _marks[mark];
    return start == kMarkNotSet ? 0 : spanBetween(start, getCurTimeSec());
}

void TorvaneTool::setStartTimeMsec(const std::string& mark) {
    _marks[mark] = processorMilliseconds();
}

int TorvaneTool::getIntervalTimeMsecForStart(const std::string& mark) {
    const std::int64_t start = _marks[mark];
    return start == kMarkNotSet ? 0 : spanBetween(start, processorMilliseconds());
}

std::string TorvaneTool::getCurrentLanguageCode() const {
    return engine::platform().language;
}

void TorvaneTool::swallowTouches(engine::Node* node) const {
    node->listenToTouches({.began = [](const engine::Touch&) { return true; }, .swallows = true});
}

void TorvaneTool::smartScaleHeightNoContentSize(engine::Node* node) const {
    const float share = engine::director().windowSize().height / kDesignHeight;
    if (share < 1)
        node->setScale(node->scale() - (1 - share));
}

void TorvaneTool::openTorvaneSiteUrl() const {
    engine::platform().openUrl(sdk::settings().houseAdSiteUrl);
}

bool TorvaneTool::isPath(const std::string& text) const {
    return text.find_first_of(kPathSeparators) != std::string::npos;
}

std::string TorvaneTool::getFileNameForPath(const std::string& path) const {
    return path.substr(path.find_last_of(kPathSeparators) + 1);
}

std::string TorvaneTool::getFileNameNoSuffix(const std::string& name) const {
    return name.substr(0, name.rfind('.'));
}

std::string TorvaneTool::getSuffix(const std::string& name) const {
    return name.substr(name.rfind('.') + 1);
}

std::vector<std::string> TorvaneTool::getFilePathVector(const std::string& folder) const {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    if (error)
        engine::logError("cannot open %s", folder.c_str());

    std::vector<std::string> names;
    for (; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error))
            names.push_back(entry->path().filename());
    }
    return names;
}
