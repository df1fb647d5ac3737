package a.a.a;

import java.util.TimeZone;
import java.util.concurrent.TimeUnit;
import picturewall.AppIdentity;
import picturewall.Browser;
import picturewall.host.Host;
import picturewall.host.MainThread;

/** The Java half of the SDK on a desktop. The library finds this class and its methods by name. */
public final class platform {
    private static final int NETWORK_CHECK_SECONDS = 10;

    private static boolean logMode;
    private static boolean updateDemanded;

    private platform() {}

    public static native boolean nativeIsTorvaneHasDeviceId();

    public static native void nativeSendMessage2Cpp(String event, String data);

    public static native void nativeTorvaneRequesInterstitialAdMapCallback(String deviceId);

    public static native void nativeTorvaneInterstitialAdCallback(String text);

    public static native boolean nativeIsHasTorvaneInterstitialAd(String position);

    // The key-value store.

    public static void setIntForKey(String key, int value) {
        Host.store().put(key, (long) value);
    }

    public static int getIntForKey(String key, int fallback) {
        return Host.store().getInt(key, fallback);
    }

    public static void setStringForKey(String key, String value) {
        Host.store().put(key, value);
    }

    public static String getStringForKey(String key) {
        return Host.store().getString(key, "");
    }

    public static void setBoolForKey(String key, boolean value) {
        Host.store().put(key, value);
    }

    public static boolean getBoolForKey(String key) {
        return Host.store().getBoolean(key, false);
    }

    // The store keeps every whole number as a long, so the "long" entries need no place of their own.
    public static void setLongForKey(String key, int value) {
        setIntForKey(key, value);
    }

    public static int getLongForKey(String key, int fallback) {
        return getIntForKey(key, fallback);
    }

    public static long getLongForKey(String key) {
        return Host.store().getLong(key, 0);
    }

    // The app and the device.

    public static String getPackageName() {
        return AppIdentity.PACKAGE;
    }

    public static int getAppVersion() {
        return AppIdentity.VERSION_CODE;
    }

    /** Of all phone apps, a desktop has only this one. */
    public static boolean isInstalledApp(String packageName) {
        return AppIdentity.PACKAGE.equals(packageName);
    }

    public static boolean isNetworkAvailable() {
        return Device.isOnline();
    }

    /** In megabytes. */
    public static int getTotalMemory() {
        return Device.memoryMegabytes();
    }

    /** A desktop has none. */
    public static int getAndroidAPIVersion() {
        return 0;
    }

    /** The release of the operating system, as numbers and dots only: it goes into queries and stored lists. */
    public static String getAndroidVersion() {
        return System.getProperty("os.version").replaceFirst("[^0-9.].*", "");
    }

    public static String getDeviceName() {
        return System.getProperty("os.name") + "-" + System.getProperty("os.arch");
    }

    public static String getDeviceResolution() {
        return Host.options().width() + "x" + Host.options().height();
    }

    public static String getScreenOrientation() {
        return Host.options().width() > Host.options().height() ? "landscape" : "portrait";
    }

    public static String getCountryCode() {
        return Host.options().country();
    }

    public static String getDeviceCountryCode() {
        return Host.options().country();
    }

    public static int getLocalTimeZoneHour() {
        return (int) TimeUnit.MILLISECONDS.toHours(TimeZone.getDefault().getRawOffset());
    }

    public static String getLocalSharedDeviceId() {
        return Device.id();
    }

    public static void requestDeviceId() {
        if (Host.answersRequests()) {
            MainThread.post(() -> nativeTorvaneRequesInterstitialAdMapCallback(Device.id()));
        }
    }

    public static String getUserChannel() {
        return AppIdentity.CHANNEL;
    }

    public static String getUserSubChannel() {
        return "";
    }

    public static String getSubChannel() {
        return "";
    }

    public static String getGoogleS2SAgent() {
        return AppIdentity.PACKAGE + "/" + AppIdentity.VERSION + " (" + getDeviceName() + ")";
    }

    // Store pages and updates.

    public static void showMarket(String packageName) {
        Browser.openPage(AppIdentity.storePage(packageName));
    }

    public static void showMarketForTorvane(String packageName) {
        showMarket(packageName);
    }

    public static void showUpdateGameDialog(String packageName) {
        System.err.println("A newer version of the game is available.");
        showMarket(packageName);
    }

    /** Both the stored and the fetched configuration may demand it; one page a run is enough. */
    public static void forceUpdateGame(String packageName) {
        if (!updateDemanded) {
            updateDemanded = true;
            System.err.println("This version of the game is out of date. Please update it.");
            showMarket(packageName);
        }
    }

    // Notices. Most concern views that only a phone has.

    public static void setLogMode(boolean on) {
        logMode = on;
    }

    public static void setGameLaunchFinished() {
        if (!Host.options().script()) {
            watchNetwork(Device.isOnline());
        }
    }

    public static void setLoadingFinished() {
        logEvent("LoadingFinished");
    }

    public static void setCanShowAdXall() {
        logEvent("CanShowAdXall");
    }

    public static void setReturnUserGroup(int group) {
        logEvent("ReturnUserGroup " + group);
    }

    public static void setMultipleTouchEnabled(boolean on) {
        logEvent("MultipleTouchEnabled " + on);
    }

    // Analytics events. No analytics service is built in, so they go to the log.

    public static void EventUserAdWorthEventAllIn1(int event, float value) {
        logEvent("UserAdWorthEventAllIn1 " + event + " " + value);
    }

    public static void EventUserAdWorthChanged(float value) {
        logEvent("UserAdWorthChanged " + value);
    }

    public static void EventUserDay0Mins20() {
        logEvent("UserDay0Mins20");
    }

    public static void EventUserDay0Mins40() {
        logEvent("UserDay0Mins40");
    }

    public static void EventUserDay0Mins60() {
        logEvent("UserDay0Mins60");
    }

    public static void EventUserDay1Mins120() {
        logEvent("UserDay1Mins120");
    }

    public static void EventUserDay1Login() {
        logEvent("UserDay1Login");
    }

    public static void EventUserEvery10Mins() {
        logEvent("UserEvery10Mins");
    }

    public static void EventUserAdWorthGet0005() {
        logEvent("UserAdWorthGet0005");
    }

    public static void sendEventUserAdWorthTest11111() {
        logEvent("UserAdWorthTest11111");
    }

    public static void sendEventUserAdWorthTest22222() {
        logEvent("UserAdWorthTest22222");
    }

    public static void sendEventUserAdWorthTest33333() {
        logEvent("UserAdWorthTest33333");
    }

    public static void sendEventUserAdWorthTest44444() {
        logEvent("UserAdWorthTest44444");
    }

    public static void sendEventUserAdWorthTest55555() {
        logEvent("UserAdWorthTest55555");
    }

    private static void logEvent(String event) {
        if (logMode) {
            System.err.println("platform: " + event);
        }
    }

    private static void watchNetwork(boolean wasOnline) {
        MainThread.postDelayed(NETWORK_CHECK_SECONDS, () -> {
            boolean online = Device.isOnline();
            if (online != wasOnline) {
                nativeSendMessage2Cpp("NetworkOnChange", online ? "1" : "0");
            }
            watchNetwork(online);
        });
    }
}
