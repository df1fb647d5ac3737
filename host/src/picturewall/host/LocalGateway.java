package picturewall.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Path;

/** Runs the stand-in gateway beside the game. It ends by itself when this process does, as its input then closes. */
final class LocalGateway {
    private static final int FIRST_PORT = 20000;
    private static final int PORT_COUNT = 10000;

    private static Process process;

    private LocalGateway() {}

    /** Gives the gateway's base URL. */
    static String start(Path data) throws IOException {
        // The stored picture list holds the address of its packs, so a data folder gets the same port in every run.
        int port = FIRST_PORT + Math.floorMod(data.toString().hashCode(), PORT_COUNT);
        ProcessBuilder command = new ProcessBuilder("/usr/bin/python3", "-B", "-m", "gateway", "--served", "build/served",
                        "--port", Integer.toString(port), "--or-any-port")
                .directory(Host.projectRoot().toFile())
                .redirectError(Redirect.INHERIT);
        command.environment().remove("LD_PRELOAD");
        process = command.start();
        String url = process.inputReader().readLine();
        if (url == null) {
            throw new IOException("the stand-in gateway did not start");
        }
        return url.strip();
    }
}
