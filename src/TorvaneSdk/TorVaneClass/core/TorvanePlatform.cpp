#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"

#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"
#include "engine/java/Java.h"

namespace {

/// The JNI signature follows from the types of the result and the arguments.
template <class Result = void, class... Args>
Result callJava(std::string_view method, const Args&... arguments) {
    return engine::java::call<Result>("a/a/a/platform", method, arguments...);
}

} // namespace

TorvanePlatform* TorvanePlatform::getInstance() {
    static auto* const instance = new TorvanePlatform;
    return instance;
}

void TorvanePlatform::setIntForKey(const std::string& key, int value) {
    callJava("setIntForKey", key, value);
}

int TorvanePlatform::getIntForKey(const std::string& key, int defaultValue) {
    return callJava<int>("getIntForKey", key, defaultValue);
}

void TorvanePlatform::setStringForKey(const std::string& key, const std::string& value) {
    callJava("setStringForKey", key, value);
}

std::string TorvanePlatform::getStringForKey(const std::string& key) {
    return callJava<std::string>("getStringForKey", key);
}

void TorvanePlatform::setBoolForKey(const std::string& key, bool value) {
    callJava("setBoolForKey", key, value);
}

bool TorvanePlatform::getBoolForKey(const std::string& key) {
    return callJava<bool>("getBoolForKey", key);
}

void TorvanePlatform::setLongForKey(const std::string& key, int value) {
    callJava("setLongForKey", key, value);
}

int TorvanePlatform::getLongForKey(const std::string& key, int defaultValue) {
    return callJava<int>("getLongForKey", key, defaultValue);
}

std::int64_t TorvanePlatform::getLongForKey(const std::string& key) {
    return callJava<std::int64_t>("getLongForKey", key);
}

bool TorvanePlatform::isInstalledApp(const std::string& package) {
    return callJava<bool>("isInstalledApp", package);
}

bool TorvanePlatform::isNetworkAvailable() {
    return callJava<bool>("isNetworkAvailable");
}

int TorvanePlatform::getTotalMemory() {
    return callJava<int>("getTotalMemory");
}

int TorvanePlatform::getAndroidAPIVersion() {
    return callJava<int>("getAndroidAPIVersion");
}

int TorvanePlatform::getLocalTimeZoneHour() {
    return callJava<int>("getLocalTimeZoneHour");
}

int TorvanePlatform::getAppVersion() {
    return callJava<int>("getAppVersion");
}

std::string TorvanePlatform::getAndroidVersion() {
    return callJava<std::string>("getAndroidVersion");
}

std::string TorvanePlatform::getDeviceResolution() {
    return callJava<std::string>("getDeviceResolution");
}

std::string TorvanePlatform::getDeviceName() {
    return callJava<std::string>("getDeviceName");
}

std::string TorvanePlatform::getCountryCode() {
    return callJava<std::string>("getCountryCode");
}

std::string TorvanePlatform::getDeviceCountryCode() {
    return callJava<std::string>("getDeviceCountryCode");
}

std::string TorvanePlatform::getScreenOrientation() {
    return callJava<std::string>("getScreenOrientation");
}

std::string TorvanePlatform::getPackageName() {
    return callJava<std::string>("getPackageName");
}

std::string TorvanePlatform::getLocalSharedDeviceId() {
    return callJava<std::string>("getLocalSharedDeviceId");
}

std::string TorvanePlatform::getUserChannel() {
    return callJava<std::string>("getUserChannel");
}

std::string TorvanePlatform::getUserSubChannel() {
    return callJava<std::string>("getUserSubChannel");
}

std::string TorvanePlatform::getSubChannel() {
    return callJava<std::string>("getSubChannel");
}

std::string TorvanePlatform::getGoogleS2SAgent() {
    return callJava<std::string>("getGoogleS2SAgent");
}

void TorvanePlatform::requestDeviceId() {
    callJava("requestDeviceId");
}

void TorvanePlatform::showMarket(const std::string& package) {
    callJava("showMarket", package);
}

void TorvanePlatform::showMarketForTorvane(const std::string& package) {
    callJava("showMarketForTorvane", package);
}

void TorvanePlatform::showUpdateGameDialog(const std::string& package) {
    callJava("showUpdateGameDialog", package);
}

void TorvanePlatform::forceUpdateGame(const std::string& target) {
    callJava("forceUpdateGame", target);
}

void TorvanePlatform::setLogMode(bool on) {
    callJava("setLogMode", on);
}

void TorvanePlatform::setGameLaunchFinished() {
    callJava("setGameLaunchFinished");
}

void TorvanePlatform::setLoadingFinished() {
    callJava("setLoadingFinished");
}

void TorvanePlatform::setCanShowAdXall() {
    callJava("setCanShowAdXall");
}

void TorvanePlatform::setReturnUserGroup(int group) {
    callJava("setReturnUserGroup", group);
}

void TorvanePlatform::setMultipleTouchEnabled(bool on) {
    callJava("setMultipleTouchEnabled", on);
}

void TorvanePlatform::UserAdWorthEventAllIn1(int event, float value) {
    callJava("EventUserAdWorthEventAllIn1", event, value);
}

void TorvanePlatform::UserAdWorthChanged(float value) {
    callJava("EventUserAdWorthChanged", value);
}

void TorvanePlatform::UserDay0Mins20() {
    callJava("EventUserDay0Mins20");
}

void TorvanePlatform::UserDay0Mins40() {
    callJava("EventUserDay0Mins40");
}

void TorvanePlatform::UserDay0Mins60() {
    callJava("EventUserDay0Mins60");
}

void TorvanePlatform::UserDay1Mins120() {
    callJava("EventUserDay1Mins120");
}

void TorvanePlatform::UserDay1Login() {
    callJava("EventUserDay1Login");
}

void TorvanePlatform::UserEvery10Mins() {
    callJava("EventUserEvery10Mins");
}

void TorvanePlatform::UserAdWorthGet0005() {
    callJava("EventUserAdWorthGet0005");
}

void TorvanePlatform::UserAdWorthTest11111() {
    callJava("sendEventUserAdWorthTest11111");
}

void TorvanePlatform::UserAdWorthTest22222() {
    callJava("sendEventUserAdWorthTest22222");
}

void TorvanePlatform::UserAdWorthTest33333() {
    callJava("sendEventUserAdWorthTest33333");
}

void TorvanePlatform::UserAdWorthTest44444() {
    callJava("sendEventUserAdWorthTest44444");
}

void TorvanePlatform::UserAdWorthTest55555() {
    callJava("sendEventUserAdWorthTest55555");
}

void TorvanePlatform::setReturnIntSpareListForIndex(int index, int value) {
    TorvaneRetained::getInstance()->setIntSpare(index, value);
}

void TorvanePlatform::setReturnLevelType(int levelType) {
    TorvaneRetained::getInstance()->setLevelType(levelType);
}

void TorvanePlatform::handSendReturnRequest() {
    resetReturnSendDay();
    TorvaneRetained::getInstance()->handSendRequest();
}

void TorvanePlatform::resetReturnSendDay() {
    TorvaneRetained::getInstance()->resetSendDay();
}
