package picturewall.app;

import java.util.Map;
import picturewall.host.Host;
import picturewall.host.JsonText;
import picturewall.host.MainThread;

/** The activity's side of the game: notifications into the library, and a small store of grouped keys. */
public final class GameActivity {
    private GameActivity() {}

    /** Raises a custom event in the game. Only for the engine's thread. */
    static native void CPPNotiFun(String event, String json);

    /** Raises the event on the next frame; any thread may call this. */
    static void notifyGame(String event, Map<String, ?> payload) {
        MainThread.post(() -> CPPNotiFun(event, JsonText.of(payload)));
    }

    /** No desktop install comes from an offer wall. */
    public static boolean beOfferWallPlayer() {
        return false;
    }

    public static void putIntForKey(String group, String key, int value) {
        Host.store().put(storeKey(group, key), value);
    }

    public static void putStringForKey(String group, String key, String value) {
        Host.store().put(storeKey(group, key), value);
    }

    public static int getIntForKey(String group, String key) {
        return Host.store().getInt(storeKey(group, key), 0);
    }

    public static String getStringForKey(String group, String key) {
        return Host.store().getString(storeKey(group, key), "");
    }

    private static String storeKey(String group, String key) {
        return "activity/" + group + "/" + key;
    }
}
