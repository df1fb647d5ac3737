#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

/// The SDK's persistent counters, flags and texts, kept in the Java side's store. The keys are the storage format.
class TorvaneFile {
public:
    /// A sample membership or consent state that has not been decided yet.
    static constexpr int kUndecided = -1;
    /// `getIs2DayLoginUser` until the second day has come or gone.
    static constexpr int kSecondDayUndecided = -2;

    static TorvaneFile* getInstance();

    static void setPlatformIntForKey(const std::string& key, int value);
    static int getPlatformIntForKey(const std::string& key, int defaultValue = 0);
    static void setPlatformStringForKey(const std::string& key, const std::string& text);
    static std::string getPlatformStringForKey(const std::string& key);
    static void setPlatformBoolForKey(const std::string& key, bool flag);
    static bool getPlatformBoolForKey(const std::string& key);

    // The install.

    /// True throughout the install's first run.
    bool isFirstLaunchGame();
    int getFirstLaunchMin() { return _firstLaunchMin.get(); }
    void setFirstLaunchMin(int minute) { _firstLaunchMin.set(minute); }
    void saveCurTimeToFirstLaunchMin();
    int getFirstLaunchSec() { return _firstLaunchSec.get(); }
    void setFirstLaunchSec(int second) { _firstLaunchSec.set(second); }
    void saveCurTimeToFirstLaunchSec();
    int getFirstVersionCode() { return _firstVersionCode.get(); }
    void saveFirstVersionCode();
    int getLoginGameNum() { return _launches.get(); }
    void addLoginGameNum() { _launches.add(1); }
    /// Empty until the Java side has delivered one.
    std::string getDeviceId();
    void setDeviceId(const std::string& id);
    /// Fifty characters of a-z and 0-9, drawn once per install.
    std::string getRandomUUID();
    std::string getIpCountryCode();

    // Play time and levels.

    int getGameTotalTimeSec() { return _playSeconds.get(); }
    void addGameTotalTimeSec(int seconds) { _playSeconds.add(seconds); }
    int getLevelTotalTimeSec() { return _levelSeconds.get(); }
    void addLevelTotalTimeSec(int seconds) { _levelSeconds.add(seconds); }
    int getCurLevel() { return _currentLevel.get(); }
    void setCurLevel(int level) { _currentLevel.set(level); }
    int getMaxLevel() { return _maxLevel.get(); }
    /// Only ever raises it.
    void setMaxLevel(int level);
    int getPlayNumForLevel(int level);
    void addPlayNumForLevel(int level);
    int getLevelFailNum(int level);
    void addLevelFailNum(int level);
    int getLevelQuitNum(int level);
    void addLevelQuitNum(int level);
    /// Level starts.
    int gLSN() { return _levelStarts.get(); }
    void aLSN() { _levelStarts.add(1); }
    /// Level finishes.
    int gLFN() { return _levelFinishes.get(); }
    void aLFN() { _levelFinishes.add(1); }

    // The server configuration, the samples it draws, and consent.

    int getServerConfigAdVersion();
    void setServerConfigAdVersion(int version);
    /// Each app version keeps its own.
    std::string getServerConfig();
    void setServerConfig(const std::string& text);
    /// `kUndecided`, 0 outside the sample or 1 inside, like the next two.
    int getLevelStatisticsUserState() { return _levelSample.get(); }
    void setLevelStatisticsUser(bool member) { _levelSample.set(member); }
    int getGTStatisticsUserState() { return _usageSample.get(); }
    void setGTStatisticsUser(bool member) { _usageSample.set(member); }
    int getGT2StatisticsUserState() { return _secondUsageSample.get(); }
    void setGT2StatisticsUser(bool member) { _secondUsageSample.set(member); }
    int getPrivacyPromptState() { return _privacyPrompt.get(); }
    void setPrivacyPromptState(int state) { _privacyPrompt.set(state); }
    int getIsEUCountryState() { return _euCountry.get(); }
    void setIsEUCountryState(int state) { _euCountry.set(state); }

    // What has been reported.

    int getIs2DayLoginUser() { return _secondDayLogin.get(); }
    void setIs2DayLoginUser(int value) { _secondDayLogin.set(value); }
    bool isDeviceInfoSendFinished();
    void setDeviceInfoSendFinish(bool finished);
    bool isDeviceInfoSendFinished_levelStatistics() { return _levelDeviceInfoSent.get() != 0; }
    /// Marks it as sent, whatever the argument.
    void setDeviceInfoSendFinish_levelStatistics(bool /*finished*/) { _levelDeviceInfoSent.set(1); }
    /// True until the server has accepted a report of this mode, level and type.
    bool getFirstLevelState(int mode, int level, int type);
    void setFirstLevelState(int mode, int level, int type);
    int getLevelAdClickSend(int level);
    void setLevelAdClickSendFinished(int level);
    int getLastSendAdShowDay() { return _lastAdShowDay.get(); }
    void setLastSendAdShowDay(int day) { _lastAdShowDay.set(day); }
    bool getAdVipUserSend();
    void setAdVipUserSend();
    bool isSendScreenRecordFinished(int number);
    void setSendScreenRecordFinished(int number);

    // Ad shows and clicks.

    /// Chances to show an ad.
    int gASSN() { return _adChances.get(); }
    void aASSN() { _adChances.add(1); }
    int getLevelAdClick(int level);
    void setLevelAdClick(int level, int count);
    int getAdShowForDay(int day);
    void setAdShowForDay(int day, int count);
    int getTotalAdShowNum() { return _adShows.get(); }
    void addTotalAdShowNum() { _adShows.add(1); }
    int getTotalInterstitialAdClickNum() { return _clicks.get(); }
    void addTotalInterstitialAdClickNum() { _clicks.add(1); }
    int getTotalInterstitialAdClickNum_admob() { return _admobClicks.get(); }
    void addTotalInterstitialAdClickNum_admob() { _admobClicks.add(1); }
    int getTotalInterstitialAdClickNum_facebook() { return _facebookClicks.get(); }
    void addTotalInterstitialAdClickNum_facebook() { _facebookClicks.add(1); }
    int getTotalInterstitialAdValidClickNum() { return _validClicks.get(); }
    void addTotalInterstitialAdValidClickNum() { _validClicks.add(1); }
    int getTotalInterstitialAdValidClickNum_admob() { return _admobValidClicks.get(); }
    void addTotalInterstitialAdValidClickNum_admob() { _admobValidClicks.add(1); }
    int getTotalInterstitialAdValidClickNum_facebook() { return _facebookValidClicks.get(); }
    void addTotalInterstitialAdValidClickNum_facebook() { _facebookValidClicks.add(1); }
    int getTotalBannerAdClickNum() { return _bannerClicks.get(); }
    void addTotalBannerAdClickNum() { _bannerClicks.add(1); }

    // House ads. These texts are stored scrambled.

    /// The products of the house ads listed so far, oldest first, as the text of a JSON array. It holds at most
    /// `kMostAdPackages` of them in `kMostAdPackageSetBytes` of text.
    std::string getAdPackageSet();
    void setAdPackageSet(const std::string& text);
    void addAdPackage(const std::string& productId);
    /// In one write. At the bound, the products that `productIds` names are kept first, then the newest others.
    void addAdPackages(const std::vector<std::string>& productIds);

    // A publisher promotes a few dozen apps; every list request asks Java for each product whether it is installed.
    static constexpr std::size_t kMostAdPackages = 1000;
    static constexpr std::size_t kMostAdPackageSetBytes = 64 << 10;
    std::string getAdDataArrayString(const std::string& placementId);
    void setAdDataArrayString(const std::string& placementId, const std::string& text);

private:
    static constexpr int kUnread = -1;

    /// A stored integer that costs one Java call per launch, unless its value happens to be `kUnread`.
    class CachedInt {
    public:
        explicit CachedInt(const char* key, int defaultValue = 0) : _key(key), _default(defaultValue) {}

        int get();
        void set(int value);
        void add(int amount);

    private:
        const char* _key;
        int _default;
        int _value = kUnread;
    };

    TorvaneFile() = default;

    CachedInt _firstLaunchMin{"TorvaneFirstLaunchMin"};
    CachedInt _firstLaunchSec{"TorvaneFirstLaunchSec"};
    CachedInt _firstVersionCode{"StatisticsFirstVersionCode"};
    CachedInt _launches{"TorvaneLoginGameNum"};
    CachedInt _playSeconds{"TorvaneGameTotalTimeSec"};
    CachedInt _levelSeconds{"TorvaneLevelTotalTimeSec"};
    CachedInt _currentLevel{"TorvaneCurrentLevel"};
    CachedInt _maxLevel{"CurMaxLevel"};
    CachedInt _levelStarts{"mLSN"};
    CachedInt _levelFinishes{"mLFN"};
    CachedInt _levelSample{"isLevelStatisticsUserState", kUndecided};
    CachedInt _usageSample{"IsGTStatisticsUserState", kUndecided};
    CachedInt _secondUsageSample{"IsGT2StatisticsUserState", kUndecided};
    CachedInt _privacyPrompt{"PrivacyPromptState", kUndecided};
    CachedInt _euCountry{"IsEUCountryState", kUndecided};
    CachedInt _secondDayLogin{"Is2DayLoginUser", kSecondDayUndecided};
    CachedInt _levelDeviceInfoSent{"isSendDeviceInfoFinished"};
    CachedInt _lastAdShowDay{"LastAdShowDay"};
    CachedInt _adChances{"mASSN"};
    CachedInt _adShows{"TotalAdShowNum"};
    CachedInt _clicks{"TotalInterstitialAdClickNum"};
    CachedInt _admobClicks{"TotalInterstitialAdClickNum0"};
    CachedInt _facebookClicks{"TotalInterstitialAdClickNum1"};
    CachedInt _validClicks{"TotalInterstitialAdValidClickNum"};
    CachedInt _admobValidClicks{"TotalInterstitialAdValidClickNum0"};
    CachedInt _facebookValidClicks{"TotalInterstitialAdValidClickNum1"};
    CachedInt _bannerClicks{"TotalBannerAdClickNum"};

    int _launchedBefore = kUnread;
    bool _adVipUserSent = false;
    bool _behaviorDeviceInfoSent = false;
    std::string _randomId;
    std::string _deviceId;
    std::map<int, int> _playsByLevel;
};
