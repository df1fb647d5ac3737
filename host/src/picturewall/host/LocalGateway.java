package picturewall.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;

/** Runs the stand-in gateway beside the game. It ends by itself when this process does, as its input then closes. */
final class LocalGateway {
    private static Process process;

    private LocalGateway() {}

    /** Gives the gateway's base URL. */
    static String start() throws IOException {
        ProcessBuilder command = new ProcessBuilder("/usr/bin/python3", "-B", "-m", "gateway", "--served", "build/served")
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
