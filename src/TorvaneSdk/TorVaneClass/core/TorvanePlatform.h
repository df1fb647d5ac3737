#pragma once

#include <cstdint>
#include <string>

/// The bridge to the SDK's Java class "a/a/a/platform". Each call is synchronous; when the Java method is missing it
/// does nothing and gives 0, false or the empty text.
class TorvanePlatform {
public:
    static TorvanePlatform* getInstance();

    // The Java side's key-value store.
    void setIntForKey(const std::string& key, int value);
    int getIntForKey(const std::string& key, int defaultValue);
    void setStringForKey(const std::string& key, const std::string& value);
    std::string getStringForKey(const std::string& key);
    void setBoolForKey(const std::string& key, bool value);
    bool getBoolForKey(const std::string& key);
    void setLongForKey(const std::string& key, int value);
    int getLongForKey(const std::string& key, int defaultValue);
    std::int64_t getLongForKey(const std::string& key);

    // The device and the app.
    bool isInstalledApp(const std::string& package);
    bool isNetworkAvailable();
    int getTotalMemory();
    int getAndroidAPIVersion();
    int getLocalTimeZoneHour();
    int getAppVersion();
    std::string getAndroidVersion();
    std::string getDeviceResolution();
    std::string getDeviceName();
    /// Two upper-case letters.
    std::string getCountryCode();
    std::string getDeviceCountryCode();
    std::string getScreenOrientation();
    std::string getPackageName();
    std::string getLocalSharedDeviceId();
    std::string getUserChannel();
    std::string getUserSubChannel();
    std::string getSubChannel();
    std::string getGoogleS2SAgent();
    /// Java answers later, through `nativeTorvaneRequesInterstitialAdMapCallback`.
    void requestDeviceId();

    // Store pages and update screens.
    void showMarket(const std::string& package);
    void showMarketForTorvane(const std::string& package);
    void showUpdateGameDialog(const std::string& package);
    void forceUpdateGame(const std::string& target);

    // Notices.
    void setLogMode(bool on);
    void setGameLaunchFinished();
    void setLoadingFinished();
    void setCanShowAdXall();
    void setReturnUserGroup(int group);
    void setMultipleTouchEnabled(bool on);

    // Analytics events.
    void UserAdWorthEventAllIn1(int event, float value);
    void UserAdWorthChanged(float value);
    void UserDay0Mins20();
    void UserDay0Mins40();
    void UserDay0Mins60();
    void UserDay1Mins120();
    void UserDay1Login();
    void UserEvery10Mins();
    void UserAdWorthGet0005();
    void UserAdWorthTest11111();
    void UserAdWorthTest22222();
    void UserAdWorthTest33333();
    void UserAdWorthTest44444();
    void UserAdWorthTest55555();

    // Handed on to the retention reporter, not to Java.
    void setReturnIntSpareListForIndex(int index, int value);
    void setReturnLevelType(int levelType);
    void handSendReturnRequest();
    void resetReturnSendDay();

    // Services of other platforms, with fixed answers on this one.
    int getIOSDateForKey(const std::string& /*key*/) { return 0; }
    std::string iosURLEncode(const std::string& text) { return text; }
    std::string getIOSOpenUUID() { return {}; }
    std::string getIOSBundleId() { return getPackageName(); }
    void logPurchaseEvent(float /*price*/, const std::string& /*currency*/) {}
    void logInitiateCheckoutEvent(float /*price*/, const std::string& /*currency*/) {}
    void logStartTrialEvent(const std::string& /*order*/, const std::string& /*currency*/, float /*price*/) {}
    void logSubscribeEvent(const std::string& /*order*/, const std::string& /*currency*/, float /*price*/) {}
    void logAchieveLevelEvent(const std::string& /*level*/) {}
    void logRewardAdClickEvent() {}
    void logRewardAdImpressionEvent() {}
    void logCustomuzeEvent(const std::string& /*name*/) {}

private:
    TorvanePlatform() = default;
};
