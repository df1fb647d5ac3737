package picturewall.host;

import java.io.BufferedOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.DirectoryNotEmptyException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.nio.file.attribute.BasicFileAttributes;

/**
 * How the host opens the files of the data folder, which other programs, restores and people may have changed. Only
 * regular files are opened: an open of a pipe waits for its other end, and a link leads out of the folder. Whatever
 * stands in the place of one of the game's files is looked at without following it, and written over only by
 * renaming a new file onto it.
 */
public final class DataFiles {
    /** Of the copies of one damaged file that are kept side by side. */
    private static final int MOST_SET_ASIDE = 100;
    private static final int WRITE_BUFFER_BYTES = 1 << 16;

    public enum Kind { ABSENT, REGULAR, OTHER }

    /** What writes a file's contents. */
    @FunctionalInterface
    public interface Contents {
        void writeTo(OutputStream out) throws IOException;
    }

    private DataFiles() {}

    /** A link counts as other, whatever it leads to. */
    public static Kind kind(Path file) throws IOException {
        try {
            BasicFileAttributes attributes = Files.readAttributes(file, BasicFileAttributes.class,
                    LinkOption.NOFOLLOW_LINKS);
            return attributes.isRegularFile() ? Kind.REGULAR : Kind.OTHER;
        } catch (NoSuchFileException absent) {
            return Kind.ABSENT;
        }
    }

    /** Renames the file, link or folder to the first free name of "NAME.damaged", "NAME.damaged2" ..., and gives it. */
    public static Path setAside(Path file) throws IOException {
        for (int number = 1; number <= MOST_SET_ASIDE; ++number) {
            Path target = damagedName(file, number);
            try {
                // A move without replacing takes a link at the target for a file there, and moves a link itself.
                Files.move(file, target);
                return target;
            } catch (FileAlreadyExistsException taken) {
                continue;
            }
        }
        throw new IOException("no free name to set " + file + " aside");
    }

    /** Where the next contents of the file are written before they are renamed into its place. */
    public static Path draftName(Path file) {
        return file.resolveSibling(file.getFileName() + ".draft");
    }

    public static Path damagedName(Path file, int number) {
        return file.resolveSibling(file.getFileName() + ".damaged" + (number == 1 ? "" : String.valueOf(number)));
    }

    /**
     * Writes a new file beside {@code file} and renames it into its place, so that a reader sees the old contents or
     * the new, and a link there is replaced, not followed. A draft that is left from before is removed first: it may
     * be a link that some other program put there.
     */
    public static void replace(Path file, Contents contents) throws IOException {
        Path draft = draftName(file);
        try {
            Files.deleteIfExists(draft);
        } catch (DirectoryNotEmptyException folder) {
            // Left there, it would refuse every save from now on.
            Host.logError("the draft " + draft + " is a folder; it was set aside as " + setAside(draft));
        }
        try {
            try (OutputStream out = new BufferedOutputStream(Files.newOutputStream(draft, StandardOpenOption.CREATE_NEW,
                    StandardOpenOption.WRITE, LinkOption.NOFOLLOW_LINKS), WRITE_BUFFER_BYTES)) {
                contents.writeTo(out);
            }
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException | RuntimeException failure) {
            // A full disk would otherwise keep the start of a draft that nothing reads.
            try {
                Files.deleteIfExists(draft);
            } catch (IOException ignored) {
                // The next try removes it.
            }
            throw failure;
        }
    }
}
