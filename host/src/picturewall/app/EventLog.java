package picturewall.app;

import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.channels.FileChannel;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.time.Instant;
import java.util.StringJoiner;
import picturewall.host.DataFiles;
import picturewall.host.Host;

/**
 * Stands in for the analytics services: events go, one to a line, into "events.log" in the data folder. The log is
 * opened once and kept open, so that what is found in its place is looked at once, before play rather than within it.
 */
final class EventLog {
    /** A log of this size makes way for a new one; only the last is kept. */
    private static final long FULL_BYTES = 1 << 20;

    private static FileChannel log;
    private static boolean failed;

    private EventLog() {}

    static synchronized void record(String event, Object... details) {
        if (failed) {
            return;
        }
        StringJoiner line = new StringJoiner("\t", "", "\n").add(Instant.now().toString()).add(event);
        for (Object detail : details) {
            line.add(String.valueOf(detail));
        }
        Path path = Host.options().data().resolve("events.log");
        try {
            if (log == null) {
                log = open(path);
            }
            if (log.size() >= FULL_BYTES) {
                log.close();
                log = null;
                // A folder there would refuse the move in every run, and the log would end.
                Path old = path.resolveSibling("events.old.log");
                setAsideUnlessRegular(old, "the old event log");
                Files.move(path, old, StandardCopyOption.REPLACE_EXISTING);
                log = open(path);
            }
            ByteBuffer bytes = StandardCharsets.UTF_8.encode(line.toString());
            while (bytes.hasRemaining()) {
                log.write(bytes);
            }
        } catch (IOException failure) {
            failed = true;
            Host.logError("cannot write " + path + ": " + failure);
        }
    }

    /** A pipe would hold the game until something read it, and a link leads out of the data folder. */
    private static FileChannel open(Path path) throws IOException {
        setAsideUnlessRegular(path, "the event log");
        return FileChannel.open(path, StandardOpenOption.CREATE, StandardOpenOption.WRITE, StandardOpenOption.APPEND,
                LinkOption.NOFOLLOW_LINKS);
    }

    private static void setAsideUnlessRegular(Path path, String what) throws IOException {
        if (DataFiles.kind(path) == DataFiles.Kind.OTHER) {
            Path aside = DataFiles.setAside(path);
            Host.logError(what + " " + path + " is not a regular file; it was set aside as " + aside);
        }
    }
}
