package picturewall.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.file.Files;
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
        if (!claim(options.data())) {
            Host.logError("Picture Wall is already running with the data folder " + options.data());
            return FAILED;
        }
        try {
            boolean needsGateway = options.localServices() && options.services().isEmpty();
            String services = needsGateway ? LocalGateway.start(options.data()) : options.services();
            Host.prepare(options);
            System.loadLibrary("picturewall");
            return Engine.run(describe(options, services));
        } catch (IOException failure) {
            Host.logError(failure.getMessage());
            return FAILED;
        }
    }

    /** False when another process has the folder. One that cannot be written to is not claimed, but still played in. */
    private static boolean claim(Path data) {
        try {
            Files.createDirectories(data);
            dataLock = FileChannel.open(data.resolve("lock"), StandardOpenOption.CREATE, StandardOpenOption.WRITE).tryLock();
            return dataLock != null;
        } catch (IOException unwritable) {
            Host.logError("cannot write to the data folder " + data + "; nothing will be saved");
            return true;
        }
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
