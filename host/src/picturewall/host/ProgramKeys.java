package picturewall.host;

import java.util.Set;
import java.util.regex.Pattern;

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

    /**
     * The keys that carry a number: one to a level, a day or a list's item. Each pattern takes a time in proportion to
     * the key, however long: no quantifier stands inside another.
     */
    private static final Pattern FAMILIES = Pattern.compile(String.join("|",
            "TorvaneServerConfig\\d+", "PlayNumForLevel:-?\\d+", "-?\\d+levelFailNum", "-?\\d+levelQuitNum",
            // A level report's mode, level and type, one after the other.
            "[-0-9]*[0-9]", "-?\\d+LevelAdClick", "-?\\d+IsLevelAdClickSend", "AdDayShowNum-?\\d+",
            "-?\\d+SendScreenRecordFinished", "ReturnUseTime_-?\\d+", "ReturnLoginDay_-?\\d+",
            "ReturnUnitLoginDay2_\\d+", "Return_IntSpareList_\\d+", "Return_StringSpareList_\\d+"));
    /** This host's own groups of keys. */
    private static final String[] PREFIXES = {"app/", "activity/"};
    /** A placement's last list of house ads. */
    private static final String AD_LIST = "TorvaneAdDataArrayString";

    private ProgramKeys() {}

    static boolean contains(String key) {
        for (String prefix : PREFIXES) {
            if (key.startsWith(prefix)) {
                return true;
            }
        }
        return NAMES.contains(key) || key.endsWith(AD_LIST) || FAMILIES.matcher(key).matches();
    }
}
