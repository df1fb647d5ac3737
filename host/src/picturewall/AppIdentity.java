package picturewall;

/** What a phone would read from the app's manifest. */
public final class AppIdentity {
    public static final String NAME = "Picture Wall";
    /** Also the key of packed assets: tools/pack_assets.py must have the same. */
    public static final String PACKAGE = "com.torvane.picturewall";
    public static final String VERSION = "1.0.0";
    public static final int VERSION_CODE = 1;
    public static final String CHANNEL = "desktop";

    private static final String STORE = "https://store.picturewall.example";

    private AppIdentity() {}

    public static String storePage(String packageName) {
        return STORE + "/apps/" + Browser.encode(packageName);
    }

    public static String publisherPage(String publisher) {
        return STORE + "/publishers/" + Browser.encode(publisher);
    }
}
