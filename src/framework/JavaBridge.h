// The app's own Java side: one function per static method of its utility and activity classes, and the notifications
// that come back. A missing method does nothing and gives an empty text, false or -1.
#pragma once

#include "engine/core/Json.h"

#include <map>
#include <string>
#include <vector>

constexpr const char* kUtilityClass = "picturewall/app/NativeUtils";
constexpr const char* kActivityClass = "picturewall/app/GameActivity";

/// Calls of any static Java method, named after result and arguments.
class CP {
public:
    using Text = const std::string&;

    static std::string strArgVoid(Text className, Text method);
    static std::string strArgStr(Text className, Text method, Text value);
    static void voidArgVoid(Text className, Text method);
    static void voidArgStr(Text className, Text method, Text value);
    static void voidArgStrStr(Text className, Text method, Text first, Text second);
    static void voidArgStrStrStr(Text className, Text method, Text first, Text second, Text third);
    static bool boolArgStr(Text className, Text method, Text value);
    static int intArgVoid(Text className, Text method);
    static void voidArgInt(Text className, Text method, int value);
    static void voidArgStrInt(Text className, Text method, Text first, int second);
    static void voidArgStrStrInt(Text className, Text method, Text first, Text second, int third);
};

/// The Java half of the events of Analytics.h, which is what the screens call.
namespace bridge {
void onEvent(const std::string& name);
void onEvent_startLevel(int mode, int level, const std::string& label);
void onEvent_finishLevel(int mode, int level, const std::string& label);
void onEvent_failLevel(int mode, int level, const std::string& label, const std::string& info);
} // namespace bridge

// Analytics
void setIntSpareListForIndex(int index, int value);
void setGroup1_10(int group);
void sendGpCustomEvent(const std::string& name, int value);
std::string getUmAppKey();
std::string getCrashReportId();
/// A remotely configured value; `fallback` when the Java side cannot be asked.
std::string GetConfig(const std::string& key, const std::string& fallback);

// Stores, ranks and mail
void goRating();
void goMoreApp(const std::string& publisher);
void goToAppStore(const std::string& package);
void showEvaluateDialogForDefault();
void ShowHighScore(int score, const std::string& boardKey);
void sendMail(const std::string& address, const std::string& subject, const std::string& body);

// Sharing and saving
void ShowShare(const std::string& text);
void createSaveImg(const std::string& folder, const std::string& fileName);
void createShareImg(const std::string& folder, const std::string& fileName);
/// Encodes the frames `prefix`0.jpg to `prefix``lastIndex`.jpg of `folder`; the event "VMPercent" tells the progress.
void createSaveMp4(int width, int height, const std::string& prefix, int lastIndex, const std::string& folder,
                   int rate);
void createShareMp4(int width, int height, const std::string& prefix, int lastIndex, const std::string& folder,
                    int rate);

// The app and the device
std::string getAppName();
std::string getCurVersion();
std::string getAppIdOrPackageName();
std::string getOpenUUid();
std::string getChannel();
std::string getDeviceInfo();
std::string getPrefXmlsSize();
/// In megabytes.
int getDeviceMemory();
bool isAppInstalled(const std::string& package);
bool beOfferWallPlayer();
void setScreenKeepOn();
void shakeDevice();
/// The share of the screen's height that a notch takes at the top.
float getSafeAeraTopPercent();

// The activity's key-value store, in which every key belongs to a named group
void putInt(const std::string& group, const std::string& key, int value);
void putString(const std::string& group, const std::string& key, const std::string& value);
int getInt(const std::string& group, const std::string& key);
std::string getString(const std::string& group, const std::string& key);

/// Every notification received so far, by name, in order of arrival.
extern std::map<std::string, std::vector<json11::Json>> g_notifyEventsMap;

/// Sends a notification of the Java side on as the custom event `name`; a text that is not JSON gives a null payload.
void executeCppNotiFun(const std::string& name, const std::string& jsonText);
