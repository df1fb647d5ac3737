package picturewall.host;

import java.nio.file.Path;

/** What the classes that the library calls share: the options, the key-value store and the log. */
public final class Host {
    private static Options options;
    private static KeyValueStore store;

    private Host() {}

    static void prepare(Options chosen) {
        options = chosen;
        store = new KeyValueStore(storeFile(chosen.data()));
    }

    static Path storeFile(Path data) {
        return data.resolve("java.store");
    }

    public static Options options() {
        return options;
    }

    public static KeyValueStore store() {
        return store;
    }

    /** Whether this side answers requests for ads, referrers and the device id. A script may want to do so itself. */
    public static boolean answersRequests() {
        return !options.script() || options.localServices();
    }

    public static void logError(String message) {
        System.err.println("error: " + message);
    }

    static Path projectRoot() {
        return Path.of(System.getProperty("picturewall.root"));
    }
}
