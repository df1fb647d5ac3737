package picturewall.host;

/** The desktop host's own line to the library: it starts the engine, and the engine calls back on every frame. */
public final class Engine {
    private Engine() {}

    /** Runs the game until it ends, and gives the exit status. */
    static native int run(String launchJson);

    /** The game's wall clock, which a script can set. */
    public static native long nowMillis();

    /** From the game's generator, which follows --seed. */
    public static native int randomBits();

    /** Writes into the engine's key-value store. Only on the engine's thread. */
    public static native void storeText(String key, String text);

    static void beginFrame() {
        MainThread.runDueWork();
    }

    static void save() {
        Host.store().flush();
    }
}
