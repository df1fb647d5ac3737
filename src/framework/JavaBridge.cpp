/*
 * Lets the game's C++ code call Java methods by class and method name, and takes notifications
 * from the other direction. Most functions pass their arguments on to a method of `kUtilityClass`
 * or `kActivityClass`, either through the typed `CP` helpers or directly through `java::call`.
 * Methods are named by text, so a name or parameter order that differs from the Java side is not
 * caught when this code is compiled. Notifications arrive in `executeCppNotiFun`, which sends them
 * as engine events and keeps their values in `g_notifyEventsMap`.
 */
#include "framework/JavaBridge.h"

#include "engine/core/Events.h"
#include "engine/java/Java.h"

namespace java = engine::java;

namespace {

// Lets a caller tell a failed call from a real 0.
constexpr int kMissingNumber = -1;

/// For the calls whose result, when the method is missing, is not the usual 0 or empty text.
template <class Result>
Result callOr(Result fallback, const java::Call& call) {
    const java::Value result = java::invoke(call);
    const auto* value = std::get_if<Result>(&result);
    return value ? *value : fallback;
}

} // namespace

// The names of these helpers give the result first and then the arguments: `voidArgStrStrInt`
// returns nothing and takes two texts and an int.
std::string CP::strArgVoid(Text className, Text method) {
    return java::call<std::string>(className, method);
}

std::string CP::strArgStr(Text className, Text method, Text value) {
    return java::call<std::string>(className, method, value);
}

void CP::voidArgVoid(Text className, Text method) {
    java::call(className, method);
}

void CP::voidArgStr(Text className, Text method, Text value) {
    java::call(className, method, value);
}

void CP::voidArgStrStr(Text className, Text method, Text first, Text second) {
    java::call(className, method, first, second);
}

void CP::voidArgStrStrStr(Text className, Text method, Text first, Text second, Text third) {
    java::call(className, method, first, second, third);
}

bool CP::boolArgStr(Text className, Text method, Text value) {
    return java::call<bool>(className, method, value);
}

int CP::intArgVoid(Text className, Text method) {
    // `()I` means no parameters and an int result. A missing method gives -1 here.
    return callOr(kMissingNumber, {className, method, "()I", {}});
}

void CP::voidArgInt(Text className, Text method, int value) {
    java::call(className, method, value);
}

void CP::voidArgStrInt(Text className, Text method, Text first, int second) {
    java::call(className, method, first, second);
}

void CP::voidArgStrStrInt(Text className, Text method, Text first, Text second, int third) {
    java::call(className, method, first, second, third);
}

void bridge::onEvent(const std::string& name) {
    CP::voidArgStr(kUtilityClass, "onEvent", name);
}

// The level events mix ints and texts in an order that no `CP` helper covers, so they use
// `java::call` directly.
void bridge::onEvent_startLevel(int mode, int level, const std::string& label) {
    java::call(kUtilityClass, "onEvent_startLevel", mode, level, label);
}

void bridge::onEvent_finishLevel(int mode, int level, const std::string& label) {
    java::call(kUtilityClass, "onEvent_finishLevel", mode, level, label);
}

void bridge::onEvent_failLevel(int mode, int level, const std::string& label, const std::string& info) {
    java::call(kUtilityClass, "onEvent_failLevel", mode, level, label, info);
}

void setIntSpareListForIndex(int index, int value) {
    // The Java name carries a `return_` prefix that the C++ name lacks, as in `setGroup1_10`, so
    // search for both when renaming.
    java::call(kUtilityClass, "return_setIntSpareListForIndex", index, value);
}

void setGroup1_10(int group) {
    CP::voidArgInt(kUtilityClass, "return_setGroup1_10", group);
}

void sendGpCustomEvent(const std::string& name, int value) {
    CP::voidArgStrInt(kUtilityClass, "sendGpCustomEvent", name, value);
}

std::string getUmAppKey() {
    return CP::strArgVoid(kUtilityClass, "getUmAppKey");
}

std::string getCrashReportId() {
    return CP::strArgVoid(kUtilityClass, "getCrashKey");
}

// The fallback stays on this side and is not sent to Java. It replaces only a result that is no
// string at all; an empty text from Java is returned as it is.
std::string GetConfig(const std::string& key, const std::string& fallback) {
    return callOr(fallback, {kUtilityClass, "GetUMConfig", "(Ljava/lang/String;)Ljava/lang/String;", {key}});
}

void goRating() {
    CP::voidArgVoid(kUtilityClass, "goRating");
}

void goMoreApp(const std::string& publisher) {
    CP::voidArgStr(kUtilityClass, "goMoreApp", publisher);
}

void goToAppStore(const std::string& package) {
    CP::voidArgStr(kUtilityClass, "goToAppStore", package);
}

void showEvaluateDialogForDefault() {
    CP::voidArgVoid(kUtilityClass, "showEvaluateDialogForDefault");
}

// The score goes first, then the key of the board, in the order in which Java receives them.
void ShowHighScore(int score, const std::string& boardKey) {
    java::call(kUtilityClass, "showHighScore", score, boardKey);
}

void sendMail(const std::string& address, const std::string& subject, const std::string& body) {
    CP::voidArgStrStrStr(kUtilityClass, "sendMail", address, subject, body);
}

void ShowShare(const std::string& text) {
    CP::voidArgStr(kUtilityClass, "ShowShare", text);
}

// The folder crosses as Java names files, so that its copy of a picture or a video reaches the frames drawn here.
void createSaveImg(const std::string& folder, const std::string& fileName) {
    // Only the folder is converted; the file name crosses unchanged.
    CP::voidArgStrStr(kUtilityClass, "createSaveImg", java::fileNameText(folder), fileName);
}

void createShareImg(const std::string& folder, const std::string& fileName) {
    CP::voidArgStrStr(kUtilityClass, "createShareImg", java::fileNameText(folder), fileName);
}

// The folder is the fifth parameter here but the first one sent. Folder and prefix are both texts,
// so swapping them would still compile. Width, height and rate are not sent.
void createSaveMp4(int /*width*/, int /*height*/, const std::string& prefix, int lastIndex, const std::string& folder,
                   int /*rate*/) {
    CP::voidArgStrStrInt(kUtilityClass, "createSaveMp4", java::fileNameText(folder), prefix, lastIndex);
}

void createShareMp4(int /*width*/, int /*height*/, const std::string& prefix, int lastIndex, const std::string& folder,
                    int /*rate*/) {
    CP::voidArgStrStrInt(kUtilityClass, "createShareMp4", java::fileNameText(folder), prefix, lastIndex);
}

std::string getAppName() {
    return CP::strArgVoid(kUtilityClass, "getAppName");
}

std::string getCurVersion() {
    return CP::strArgVoid(kUtilityClass, "getCurVersion");
}

// On Android this is the package name.
std::string getAppIdOrPackageName() {
    return CP::strArgVoid(kUtilityClass, "getPackNameStr");
}

std::string getOpenUUid() {
    return CP::strArgVoid(kUtilityClass, "getInstallationUUID");
}

std::string getChannel() {
    return CP::strArgVoid(kUtilityClass, "getSdkChannel");
}

std::string getDeviceInfo() {
    return CP::strArgVoid(kUtilityClass, "getDeviceInfo");
}

std::string getPrefXmlsSize() {
    return CP::strArgVoid(kUtilityClass, "getPrefXmlSizeInfo");
}

// Gives -1 when the Java method is missing, so test for that before comparing sizes.
int getDeviceMemory() {
    return CP::intArgVoid(kUtilityClass, "getDeviceMemory");
}

bool isAppInstalled(const std::string& package) {
    return CP::boolArgStr(kUtilityClass, "isAppInstalled", package);
}

// Asks the activity class, like the stored values below, while the functions above use the utility
// class.
bool beOfferWallPlayer() {
    return java::call<bool>(kActivityClass, "beOfferWallPlayer");
}

void setScreenKeepOn() {
    CP::voidArgVoid(kUtilityClass, "setScreenKeepOn");
}

void shakeDevice() {}

float getSafeAeraTopPercent() {
    return 0;
}

// Group and key are both texts, so their order must match in the put and get calls or a value is
// looked up in the wrong place.
void putInt(const std::string& group, const std::string& key, int value) {
    CP::voidArgStrStrInt(kActivityClass, "putIntForKey", group, key, value);
}

void putString(const std::string& group, const std::string& key, const std::string& value) {
    CP::voidArgStrStrStr(kActivityClass, "putStringForKey", group, key, value);
}

// The signature names two strings and an int result. A stored -1 looks the same as a missing
// method.
int getInt(const std::string& group, const std::string& key) {
    return callOr(kMissingNumber,
                  {kActivityClass, "getIntForKey", "(Ljava/lang/String;Ljava/lang/String;)I", {group, key}});
}

// Unlike `getInt`, this has no fallback of its own: a missing method gives an empty text.
std::string getString(const std::string& group, const std::string& key) {
    return java::call<std::string>(kActivityClass, "getStringForKey", group, key);
}

// The parsed values by event name, the oldest first.
std::map<std::string, std::vector<json11::Json>> g_notifyEventsMap;

// The value is recorded after `send` returns, so a handler that runs within `send` finds only
// earlier ones in the map. The first notification of a name creates its list, which then holds one
// value.
void executeCppNotiFun(const std::string& name, const std::string& jsonText) {
    const json11::Json value = json11::Json::parse(jsonText);
    engine::events().send(name, engine::Payload::ofJson(value));
    g_notifyEventsMap[name].push_back(value);
}
