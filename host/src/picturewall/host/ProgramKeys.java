package picturewall.host;

import java.util.Set;

/**
 * The keys of the Java store that the program itself reads: the library's SDK through the platform class, and this
 * host. When the store is cut to make room, they are kept before any other, whether the run has read them yet or
 * not: the count of level starts, for one, is read only when a level starts. The keys are the storage format of
 * what they hold, and do not change; a key that the library adds belongs here too.
 */
final class ProgramKeys {
    private static final Set<String> NAMES = Set.of(
            // The SDK's counters, flags and texts.
            "isNewUser_1", "TorvaneFirstLaunchMin", "TorvaneFirstLaunchSec", "StatisticsFirstVersionCode",
            "TorvaneLoginGameNum", "TorvaneGameTotalTimeSec", "TorvaneLevelTotalTimeSec", "TorvaneCurrentLevel",
            "CurMaxLevel", "TorvaneServerConfigAdVersion", "isLevelStatisticsUserState", "IsGTStatisticsUserState",
            "IsGT2StatisticsUserState", "PrivacyPromptState", "IsEUCountryState", "Is2DayLoginUser",
            "UserBehaviorIsDeviceInfoSendFinished", "isSendDeviceInfoFinished", "mLSN", "mLFN", "mASSN",
            "LastAdShowDay", "TotalAdShowNum", "TotalInterstitialAdClickNum", "TotalInterstitialAdClickNum0",
            "TotalInterstitialAdClickNum1", "TotalInterstitialAdValidClickNum", "TotalInterstitialAdValidClickNum0",
            "TotalInterstitialAdValidClickNum1", "TotalBannerAdClickNum", "isAdVipUserSend", "UserDeviceId",
            "RandomUUID", "TorvaneAdPackageSet", "returnCountry",
            // The retention reporter's, and those that it takes over from earlier versions.
            "ReturnServerLoginDate2", "ReturnIntervalSendDay2", "ReturnLastLoginDay", "ReturnExitGameSec",
            "ReturnIntervalLoginDay2", "c01_sdi", "c0_isgif", "return_levelType", "c1_nfd", "c2_sfd",
            "MOSKReturnArray", "MOSKIntSpare", "MOSKStringSpare", "c999_ifod", "ReturnFirstVersionCode",
            "ReturnClientLoginDay2", "MOSKFirstVersion", "MOSKSecForDays", "MOSKNumForDays",
            // This host's.
            "adsource.facebookReferrer", "adsource.playReferrer", "adsource.referrerBroadcast", "adsource_idfa_real",
            "platform.deviceId");

    /** Families of keys, one to a level, a day or a list's item: a name, then a number. */
    private static final String[] NUMBERED = {"TorvaneServerConfig", "PlayNumForLevel:", "AdDayShowNum",
            "ReturnUseTime_", "ReturnLoginDay_", "ReturnUnitLoginDay2_", "Return_IntSpareList_",
            "Return_StringSpareList_"};
    /** A number, then a name. */
    private static final String[] NUMBER_FIRST = {"levelFailNum", "levelQuitNum", "LevelAdClick",
            "IsLevelAdClickSend", "SendScreenRecordFinished"};
    /** This host's own groups of keys. */
    private static final String[] GROUPS = {"app/", "activity/"};
    /** A placement's last list of house ads. */
    private static final String AD_LIST = "TorvaneAdDataArrayString";

    private ProgramKeys() {}

    /** Looked up for every entry when a full store is cut, so without patterns to match. */
    static boolean contains(String key) {
        if (NAMES.contains(key) || key.endsWith(AD_LIST)) {
            return true;
        }
        for (String name : NUMBERED) {
            if (key.startsWith(name) && isNumber(key, name.length(), key.length())) {
                return true;
            }
        }
        for (String name : NUMBER_FIRST) {
            if (key.endsWith(name) && isNumber(key, 0, key.length() - name.length())) {
                return true;
            }
        }
        for (String group : GROUPS) {
            if (key.startsWith(group)) {
                return true;
            }
        }
        // A level report's mode, level and type, written one after the other.
        return isNumbers(key);
    }

    private static boolean isNumber(String key, int from, int to) {
        int first = from < to && key.charAt(from) == '-' ? from + 1 : from;
        return first < to && isDigits(key, first, to);
    }

    /** Numbers written one after the other, each with its sign. */
    private static boolean isNumbers(String key) {
        for (int index = 0; index < key.length(); ++index) {
            char character = key.charAt(index);
            boolean startsANumber = character == '-' && index + 1 < key.length() && isDigit(key.charAt(index + 1));
            if (!isDigit(character) && !startsANumber) {
                return false;
            }
        }
        return !key.isEmpty();
    }

    private static boolean isDigits(String key, int from, int to) {
        for (int index = from; index < to; ++index) {
            if (!isDigit(key.charAt(index))) {
                return false;
            }
        }
        return true;
    }

    private static boolean isDigit(char character) {
        return character >= '0' && character <= '9';
    }
}
