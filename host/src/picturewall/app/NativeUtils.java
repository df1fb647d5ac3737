package picturewall.app;

import a.a.a.platform;
import java.nio.file.Path;
import java.util.UUID;
import picturewall.AppIdentity;
import picturewall.Browser;
import picturewall.host.Host;

/** The static methods that the game calls (src/framework/JavaBridge.h), each doing what a desktop can. */
public final class NativeUtils {
    private static final String INSTALLATION_KEY = "app/installationId";

    private NativeUtils() {}

    // Analytics

    public static void onEvent(String name) {
        EventLog.record(name);
    }

    public static void onEvent_startLevel(int mode, int level, String label) {
        EventLog.record("startLevel", mode, level, label);
    }

    public static void onEvent_finishLevel(int mode, int level, String label) {
        EventLog.record("finishLevel", mode, level, label);
    }

    public static void onEvent_failLevel(int mode, int level, String label, String info) {
        EventLog.record("failLevel", mode, level, label, info);
    }

    public static void sendGpCustomEvent(String name, int value) {
        EventLog.record(name, value);
    }

    public static void return_setIntSpareListForIndex(int index, int value) {
        Host.store().put("app/spareValue" + index, value);
    }

    public static void return_setGroup1_10(int group) {
        Host.store().put("app/group", group);
    }

    /** No outside analytics or crash service is linked in, so there is no key to one. */
    public static String getUmAppKey() {
        return "";
    }

    public static String getCrashKey() {
        return "";
    }

    /** Nothing is configured remotely; a value can be put into the store by hand. */
    public static String GetUMConfig(String key) {
        return Host.store().getString("app/config/" + key, "");
    }

    // Stores, ranks and mail

    public static void goRating() {
        Browser.openPage(AppIdentity.storePage(AppIdentity.PACKAGE) + "#rate");
    }

    public static void showEvaluateDialogForDefault() {
        goRating();
    }

    public static void goToAppStore(String packageName) {
        Browser.openPage(AppIdentity.storePage(packageName));
    }

    public static void goMoreApp(String publisher) {
        Browser.openPage(AppIdentity.publisherPage(publisher));
    }

    public static void showHighScore(int score, String board) {
        HighScores.show(board, score);
    }

    public static void sendMail(String address, String subject, String body) {
        Browser.composeMail(address, subject, body);
    }

    // Sharing and saving

    public static void ShowShare(String text) {
        String page = AppIdentity.storePage(AppIdentity.PACKAGE);
        Browser.composeMail("", AppIdentity.NAME, text.isEmpty() ? page : text + "\n\n" + page);
    }

    public static void createSaveImg(String folder, String fileName) {
        Gallery.addPicture(Path.of(folder, fileName), Gallery.Then.KEEP);
    }

    public static void createShareImg(String folder, String fileName) {
        Gallery.addPicture(Path.of(folder, fileName), Gallery.Then.OPEN);
    }

    public static void createSaveMp4(String folder, String prefix, int lastIndex) {
        Gallery.addVideo(Path.of(folder), prefix, lastIndex, Gallery.Then.KEEP);
    }

    public static void createShareMp4(String folder, String prefix, int lastIndex) {
        Gallery.addVideo(Path.of(folder), prefix, lastIndex, Gallery.Then.OPEN);
    }

    // The app and the device

    public static String getAppName() {
        return AppIdentity.NAME;
    }

    public static String getCurVersion() {
        return AppIdentity.VERSION;
    }

    public static String getPackNameStr() {
        return AppIdentity.PACKAGE;
    }

    public static String getSdkChannel() {
        return AppIdentity.CHANNEL;
    }

    /** Made on the first request. A run with a seed derives it from that, so that it can be repeated. */
    public static String getInstallationUUID() {
        if (Host.store().getString(INSTALLATION_KEY, "").isEmpty()) {
            Long seed = Host.options().seed();
            UUID id = seed == null ? UUID.randomUUID() : UUID.nameUUIDFromBytes((INSTALLATION_KEY + seed).getBytes());
            Host.store().put(INSTALLATION_KEY, id.toString());
        }
        return Host.store().getString(INSTALLATION_KEY, "");
    }

    public static String getDeviceInfo() {
        return String.join(" ", System.getProperty("os.name"), System.getProperty("os.version"), System.getProperty("os.arch"));
    }

    /** In megabytes. */
    public static int getDeviceMemory() {
        return platform.getTotalMemory();
    }

    /** The size in bytes of each file in which values are stored, as "name:size,name:size". */
    public static String getPrefXmlSizeInfo() {
        return String.join(",", sizeOf("engine.db"), sizeOf("java.store"));
    }

    public static boolean isAppInstalled(String packageName) {
        return platform.isInstalledApp(packageName);
    }

    /** The game's window keeps the screen saver away by itself. */
    public static void setScreenKeepOn() {}

    private static String sizeOf(String storeFile) {
        return storeFile + ":" + Host.options().data().resolve(storeFile).toFile().length();
    }
}
