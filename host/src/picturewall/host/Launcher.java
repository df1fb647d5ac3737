package picturewall.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.FileSystemException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** Starts the game on a desktop, as the app's activity would on a phone. */
public final class Launcher {
    private static final int FAILED = 1;
    private static final int BAD_OPTION = 2;

    /** Held until the process ends. */
    private static FileLock dataLock;

    private Launcher() {}

    public static void main(String[] arguments) {
        // Halting skips the C++ destructors of static objects, which would run beside the library's threads.
        Runtime.getRuntime().halt(launch(List.of(arguments)));
    }

    private static int launch(List<String> arguments) {
        if (arguments.contains("--help")) {
            System.out.print(Options.USAGE);
            return 0;
        }
        Options options;
        try {
            options = Options.parse(arguments);
        } catch (IllegalArgumentException badOption) {
            Host.logError(badOption.getMessage());
            return BAD_OPTION;
        }
        // The library judges the data folder by the system's error numbers, which Java does not give.
        System.loadLibrary("picturewall");
        if (!claim(options.data()) || !canNameStore(options.data())) {
            return FAILED;
        }
        try {
            boolean needsGateway = options.localServices() && options.services().isEmpty();
            String services = needsGateway ? LocalGateway.start(options.data()) : options.services();
            Host.prepare(options);
            return Engine.run(describe(options, services));
        } catch (IOException failure) {
            Host.logError(failure.getMessage());
            return FAILED;
        }
    }

    /**
     * False, with a line that says why, when another process has the folder, or when the folder can be written but
     * not locked: then the game would write beside another one unseen. A folder that cannot be written to is not
     * claimed, but still played in.
     */
    private static boolean claim(Path data) {
        Path lock = data.resolve("lock");
        try {
            Files.createDirectories(data);
            // A pipe there would hold the start until something opened its other end, and a link leads elsewhere.
            if (DataFiles.kind(lock) == DataFiles.Kind.OTHER) {
                Host.logError("the lock " + lock + " of the data folder is not a regular file; remove it to play");
                return false;
            }
            // Opened for reading too, so that a pipe put there since the look does not hold the start either.
            dataLock = FileChannel.open(lock, StandardOpenOption.CREATE, StandardOpenOption.READ,
                    StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS).tryLock();
            if (dataLock == null) {
                Host.logError("Picture Wall is already running with the data folder " + data);
                return false;
            }
            return true;
        } catch (IOException failure) {
            // A folder that the player may not write in, or that is full, is played in without saving; any other
            // failure would lose the run. The messages of the system are in its own language: its numbers are not.
            if (Engine.refusesWriting(data.toString())) {
                Host.logError("cannot write to the data folder " + data + "; nothing will be saved");
                return true;
            }
            Host.logError("cannot use the data folder " + data + ": " + reason(failure) + "; choose another to play");
            return false;
        }
    }

    /**
     * False, with a line that says why, when the path of the Java store's draft is too long for the system: the store
     * could be read, but never saved.
     */
    private static boolean canNameStore(Path data) {
        Path store = Host.storeFile(data);
        if (Engine.canName(DataFiles.draftName(store).toString())) {
            return true;
        }
        Host.logError("the store " + store + " cannot be saved: its path is too long; choose a shorter data folder to"
                + " play");
        return false;
    }

    private static String reason(IOException failure) {
        return failure instanceof FileSystemException refused && refused.getReason() != null
                ? refused.getReason() : failure.toString();
    }

    private static String describe(Options options, String services) {
        Map<String, Object> launch = new LinkedHashMap<>();
        launch.put("data", options.data());
        launch.put("assets", options.assets());
        launch.put("width", options.width());
        launch.put("height", options.height());
        launch.put("language", options.language());
        launch.put("scene", options.scene());
        launch.put("argument", options.argument());
        launch.put("settings", options.settings());
        launch.put("services", services);
        launch.put("script", options.script());
        launch.put("seed", options.seed());
        return JsonText.of(launch);
    }
}
