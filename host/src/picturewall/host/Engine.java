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

    /**
     * Whether the folder cannot be made or written in for want of rights or room, by the error numbers with which the
     * engine judges its own folder: then the game is played there without saving.
     */
    static native boolean refusesWriting(String folder);

    /** False when the path is too long for the system to name the file, by the same bytes that Java names it with. */
    static native boolean canName(String path);

    static void beginFrame() {
        MainThread.runDueWork();
    }

    /** Whether everything that the store was given is on the disk. */
    static boolean save() {
        return Host.store().flush();
    }
}
