package picturewall.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * The Java side's key-value store: flags, numbers and texts. Changes reach the disk by the end of the frame, by write
 * and rename. A key that is absent or holds another kind of value reads as the fallback.
 *
 * <p>The store is bounded far above what the game keeps in it (some forty entries in a few thousand bytes at first,
 * a few thousand entries after years of daily and per-level counts, the largest value a server's configuration of a
 * few thousand bytes), so that it always fits in the host's heap beside everything else. A value too large for a line
 * is refused, and the key keeps the one before. Of a file past the bounds, the first entries are kept, up to three
 * quarters of the bounds, those of the keys that the program itself reads before the others, and the file is kept
 * whole beside the store, as a damaged one is. A store that reaches its bounds in a run is cut the same way, keeping
 * first the program's own keys, whether this run has read them yet or not, and the entries that the run has read or
 * written, so that the game's own values stay.
 */
public final class KeyValueStore {
    static final int MOST_ENTRIES = 400_000;
    static final long MOST_BYTES = 8 << 20;
    static final int MOST_LINE_BYTES = 2 << 20;
    /** Of a file that is read: enough to skip a few values far too large, and find the readable lines after them. */
    static final long MOST_FILE_BYTES = 256 << 20;
    /**
     * What is kept of a store past its bounds. Cut to the bounds themselves, it would turn away every key that the game
     * adds from then on, in every run; three quarters leave room for years of the game's own.
     */
    static final int KEPT_ENTRIES = MOST_ENTRIES / 4 * 3;
    static final long KEPT_BYTES = MOST_BYTES / 4 * 3;
    /** Of the keys whose refusal is logged: a caller that tries again and again gets one line for a key. */
    private static final int MOST_REFUSALS_LOGGED = 1000;
    private static final int LONGEST_KEY_LOGGED = 80;
    /** Of the copies of the store that are kept beside it, each of another file. */
    private static final int MOST_COPIES = 100;

    private final Path file;
    private final StoreEntries entries = new StoreEntries(MOST_ENTRIES, MOST_BYTES);
    private final Set<Integer> refusedKeys = new HashSet<>();
    /** A run keeps one copy of the store as it was before room was made in it, and says so once. */
    private boolean madeRoom;
    private boolean changed;
    private boolean failing;
    /** The file is there but could not be read, so it must not be overwritten. */
    private boolean unread;

    KeyValueStore(Path file) {
        this.file = file;
        try {
            switch (DataFiles.kind(file)) {
                case ABSENT -> {}
                case REGULAR -> load();
                case OTHER -> {
                    // A pipe would hold the game before its first frame; a link or a folder is no file of the game's.
                    Path aside = DataFiles.setAside(file);
                    Host.logError("the store " + file + " is not a regular file; it was set aside as " + aside);
                    changed = true;
                }
            }
        } catch (NoSuchFileException goneMeanwhile) {
            entries.clear();
        } catch (IOException failure) {
            entries.clear();
            giveUp(failure);
        }
    }

    private void load() throws IOException {
        StoreFile.Contents contents;
        List<byte[]> added = new ArrayList<>();
        // Not following a link closes the gap between looking at the file and opening it, for links at least.
        try (InputStream in = Files.newInputStream(file, StandardOpenOption.READ, LinkOption.NOFOLLOW_LINKS)) {
            contents = StoreFile.read(in, entries, MOST_LINE_BYTES, MOST_FILE_BYTES, added);
        }
        if (contents.isPastBound()) {
            entries.removeLastAdded(added, KEPT_ENTRIES, KEPT_BYTES, KeyValueStore::isProgramKey);
        }
        if (contents.isDamaged()) {
            String reasons = contents.unreadLines() + " unreadable lines" + (contents.isPastBound()
                    ? ", past its bound of " + MOST_ENTRIES + " entries and " + MOST_BYTES + " bytes" : "");
            try {
                Path copy = keepCopy();
                if (copy != null) {
                    Host.logError("the store " + file + " is damaged (" + reasons + "); a copy was kept as " + copy);
                }
            } catch (IOException failure) {
                Host.logError("the store " + file + " is damaged (" + reasons + ") and no copy of it could be kept: "
                        + failure);
            }
            // The next write leaves out what could not be read.
            changed = true;
        }
    }

    public boolean getBoolean(String key, boolean fallback) {
        return get(key) instanceof Boolean flag ? flag : fallback;
    }

    public int getInt(String key, int fallback) {
        return (int) getLong(key, fallback);
    }

    public long getLong(String key, long fallback) {
        return get(key) instanceof Number number ? number.longValue() : fallback;
    }

    public String getString(String key, String fallback) {
        return get(key) instanceof String text ? text : fallback;
    }

    /** Null when the key is absent. */
    public Object get(String key) {
        byte[] lineKey = StoreFile.key(key);
        byte[] line = lineKey == null ? null : entries.use(lineKey, lineKey.length);
        return line == null ? null : StoreFile.valueOf(line);
    }

    /**
     * Takes a Boolean, a Number or a String; null removes the key. A value too large to keep is refused with a line in
     * the log, and the key keeps the value that it had. A value for which the store has no room left makes room.
     */
    public void put(String key, Object value) {
        if (value == null) {
            byte[] lineKey = StoreFile.key(key);
            changed |= lineKey != null && entries.remove(lineKey, lineKey.length);
            return;
        }
        byte[] line = StoreFile.line(key, value, MOST_LINE_BYTES);
        if (line == null) {
            refuse(key);
            return;
        }
        int keyLength = StoreFile.keyLength(line);
        if (Arrays.equals(line, entries.use(line, keyLength))) {
            return;
        }
        if (!entries.fits(line, keyLength)) {
            makeRoom(line, keyLength);
        }
        entries.put(line, keyLength, true);
        changed = true;
    }

    /**
     * Cuts the store to three quarters of its bounds, as a file past them is cut when it is read. What is left out is
     * in the file as it was last saved, since every value set in the run counts as used; that file is kept beside the
     * store the first time in a run.
     */
    private void makeRoom(byte[] line, int keyLength) {
        String kept = "";
        if (!madeRoom) {
            try {
                Path copy = DataFiles.kind(file) == DataFiles.Kind.REGULAR ? keepCopy() : null;
                kept = copy == null ? "" : "; the store as it was saved before is kept as " + copy;
            } catch (IOException failure) {
                kept = "; no copy of the store as it was saved before could be kept: " + failure;
            }
        }
        int leftOut = entries.makeRoom(line, keyLength, KEPT_ENTRIES, KEPT_BYTES, KeyValueStore::isProgramKey);
        if (!madeRoom) {
            Host.logError("the store " + file + " reached its bound of " + MOST_ENTRIES + " entries and " + MOST_BYTES
                    + " bytes; to make room, " + leftOut + " entries were left out, keeping first the program's own"
                    + " and those that this run has used" + kept);
        }
        madeRoom = true;
    }

    private static boolean isProgramKey(byte[] line) {
        return ProgramKeys.contains(StoreFile.keyOf(line));
    }

    /** A flag or a number from its JSON text; "null" is null. */
    static Object parseLiteral(String literal) {
        return StoreFile.parseLiteral(literal);
    }

    /** Whether every change is on the disk afterwards. */
    boolean flush() {
        if (!changed || unread) {
            return !changed;
        }
        try {
            DataFiles.replace(file, out -> StoreFile.write(entries, out));
            changed = false;
            failing = false;
        } catch (IOException failure) {
            // Every frame tries again; one line is enough.
            if (!failing) {
                Host.logError("cannot save " + file + ": " + failure);
            }
            failing = true;
        }
        return !changed;
    }

    /** One line for each key whose value is too large. */
    private void refuse(String key) {
        if (refusedKeys.size() < MOST_REFUSALS_LOGGED && refusedKeys.add(key.hashCode())) {
            String shown = key.length() > LONGEST_KEY_LOGGED ? key.substring(0, LONGEST_KEY_LOGGED) + "..." : key;
            Host.logError("the value for " + shown + " is too large to keep in " + file + " (more than "
                    + MOST_LINE_BYTES + " bytes, or no UTF-8 form); the key keeps the value that it had");
        }
    }

    /**
     * Keeps the file as it is, once: a copy is made only when none holds the same bytes, and gives its name, or null
     * when one did. The copy is a second name of the file where it can be, which costs no time however large the file
     * is; the store never writes into its file, only renames a new one onto it.
     */
    private Path keepCopy() throws IOException {
        Path target = DataFiles.damagedName(file, 1);
        for (int number = 2; DataFiles.kind(target) != DataFiles.Kind.ABSENT; ++number) {
            if (DataFiles.kind(target) == DataFiles.Kind.REGULAR && Files.mismatch(target, file) == -1) {
                return null;
            }
            if (number > MOST_COPIES) {
                throw new IOException(MOST_COPIES + " copies of other files are kept already");
            }
            target = DataFiles.damagedName(file, number);
        }
        try {
            Files.createLink(target, file);
        } catch (IOException | UnsupportedOperationException noLinks) {
            Files.copy(file, target, LinkOption.NOFOLLOW_LINKS);
        }
        return target;
    }

    private void giveUp(IOException failure) {
        Host.logError("cannot use the store " + file + ": " + failure + "; nothing will be saved to it");
        unread = true;
    }
}
