package picturewall.app;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.time.Instant;
import java.util.StringJoiner;
import picturewall.host.Host;

/** Stands in for the analytics services: events go, one to a line, into "events.log" in the data folder. */
final class EventLog {
    /** A log of this size makes way for a new one; only the last is kept. */
    private static final long FULL_BYTES = 1 << 20;

    private static boolean failed;

    private EventLog() {}

    static void record(String event, Object... details) {
        if (failed) {
            return;
        }
        StringJoiner line = new StringJoiner("\t", "", "\n").add(Instant.now().toString()).add(event);
        for (Object detail : details) {
            line.add(String.valueOf(detail));
        }
        Path log = Host.options().data().resolve("events.log");
        try {
            if (log.toFile().length() >= FULL_BYTES) {
                Files.move(log, log.resolveSibling("events.old.log"), StandardCopyOption.REPLACE_EXISTING);
            }
            Files.writeString(log, line.toString(), StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException failure) {
            failed = true;
            Host.logError("cannot write " + log + ": " + failure);
        }
    }
}
