package picturewall.host;

import java.io.IOException;
import java.io.StringReader;
import java.io.StringWriter;
import java.io.UncheckedIOException;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Arrays;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

/**
 * The Java side's key-value store: flags, numbers and texts. Changes reach the disk by the end of the frame, by write
 * and rename. A key that is absent or holds another kind of value reads as the fallback.
 */
public final class KeyValueStore {
    /** The file's last line; without it the file was cut short. */
    private static final String END_MARK = "#end\n";
    private static final String TEXT_MARK = "'";

    private final Path file;
    private final Map<String, Object> values = new TreeMap<>();
    private boolean changed;
    private boolean failing;
    /** The file is there but could not be read, so it must not be overwritten. */
    private boolean unread;

    KeyValueStore(Path file) {
        this.file = file;
        try {
            Contents contents = read(Files.readAllBytes(file));
            values.putAll(contents.values());
            if (contents.isDamaged()) {
                keepCopy(contents.unreadLines());
                // The next write leaves out what could not be read.
                changed = true;
            }
        } catch (NoSuchFileException firstRun) {
            values.clear();
        } catch (IOException failure) {
            giveUp(failure);
        }
    }

    /** What a file holds: the entries of its readable lines, and whether it was whole. */
    record Contents(Map<String, Object> values, int unreadLines, boolean isCutShort) {
        boolean isDamaged() {
            return unreadLines > 0 || isCutShort;
        }
    }

    public boolean getBoolean(String key, boolean fallback) {
        return values.get(key) instanceof Boolean flag ? flag : fallback;
    }

    public int getInt(String key, int fallback) {
        return (int) getLong(key, fallback);
    }

    public long getLong(String key, long fallback) {
        return values.get(key) instanceof Number number ? number.longValue() : fallback;
    }

    public String getString(String key, String fallback) {
        return values.get(key) instanceof String text ? text : fallback;
    }

    /** Null when the key is absent. */
    public Object get(String key) {
        return values.get(key);
    }

    /** Takes a Boolean, a Number or a String; null removes the key. */
    public void put(String key, Object value) {
        Object before = value == null ? values.remove(key) : values.put(key, value);
        changed |= value == null ? before != null : !value.equals(before);
    }

    /** A flag or a number from its JSON text; "null" is null. */
    static Object parseLiteral(String literal) {
        return switch (literal) {
            case "null" -> null;
            case "true", "false" -> Boolean.valueOf(literal);
            default -> literal.matches("-?\\d+") ? (Object) Long.valueOf(literal) : (Object) Double.valueOf(literal);
        };
    }

    void flush() {
        if (!changed || unread) {
            return;
        }
        Path draft = file.resolveSibling(file.getFileName() + ".draft");
        try {
            Files.writeString(draft, serialize(values));
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
            changed = false;
            failing = false;
        } catch (IOException failure) {
            // A full disk would otherwise keep the start of a draft that nothing reads.
            try {
                Files.deleteIfExists(draft);
            } catch (IOException ignored) {
                // The next try replaces it.
            }
            // Every frame tries again; one line is enough.
            if (!failing) {
                Host.logError("cannot save " + file + ": " + failure);
            }
            failing = true;
        }
    }

    static String serialize(Map<String, Object> entries) {
        Properties lines = new Properties();
        for (Map.Entry<String, Object> entry : entries.entrySet()) {
            Object value = entry.getValue();
            lines.setProperty(entry.getKey(), value instanceof String ? TEXT_MARK + value : value.toString());
        }
        StringWriter text = new StringWriter();
        try {
            lines.store(text, null);
        } catch (IOException impossible) {
            throw new UncheckedIOException(impossible);
        }
        return text + END_MARK;
    }

    /**
     * Each line is read on its own, so that one that is damaged costs only its own entry. The writer puts every entry
     * on one line, in UTF-8; a line that does not end, or that goes on into the next, was not written by it.
     */
    static Contents read(byte[] bytes) {
        Map<String, Object> entries = new TreeMap<>();
        int unread = 0;
        int start = 0;
        while (start < bytes.length) {
            int end = start;
            while (end < bytes.length && bytes[end] != '\n') {
                ++end;
            }
            boolean isEnded = end < bytes.length;
            if (!isEnded || !readLine(Arrays.copyOfRange(bytes, start, end), entries)) {
                ++unread;
            }
            start = end + 1;
        }
        String tail = new String(bytes, Math.max(0, bytes.length - END_MARK.length()), Math.min(bytes.length,
                END_MARK.length()), StandardCharsets.ISO_8859_1);
        return new Contents(entries, unread, !tail.equals(END_MARK));
    }

    /** False when the line cannot be read. */
    private static boolean readLine(byte[] bytes, Map<String, Object> entries) {
        String line;
        try {
            line = StandardCharsets.UTF_8.newDecoder().decode(ByteBuffer.wrap(bytes)).toString();
        } catch (CharacterCodingException notText) {
            return false;
        }
        int first = 0;
        while (first < line.length() && " \t\f".indexOf(line.charAt(first)) >= 0) {
            ++first;
        }
        if (first == line.length() || line.charAt(first) == '#' || line.charAt(first) == '!') {
            return true;
        }
        if (line.indexOf('\r') >= 0 || endsInEscape(line)) {
            return false;
        }
        Properties entry = new Properties();
        try {
            entry.load(new StringReader(line));
        } catch (IOException | IllegalArgumentException badEscape) {
            return false;
        }
        if (entry.size() != 1) {
            return false;
        }
        String key = entry.stringPropertyNames().iterator().next();
        String stored = entry.getProperty(key);
        if (stored.isEmpty() || !isWritable(key) || !isWritable(stored)) {
            return false;
        }
        try {
            Object value = stored.startsWith(TEXT_MARK) ? stored.substring(1) : parseLiteral(stored);
            if (value == null) {
                entries.remove(key);
            } else {
                entries.put(key, value);
            }
            return true;
        } catch (NumberFormatException notANumber) {
            return false;
        }
    }

    /** An odd run of backslashes at the end joins the next line to this one. */
    private static boolean endsInEscape(String line) {
        int backslashes = 0;
        for (int index = line.length() - 1; index >= 0 && line.charAt(index) == '\\'; --index) {
            ++backslashes;
        }
        return backslashes % 2 == 1;
    }

    /** A text with half of a surrogate pair, which an escape can make, has no UTF-8 form and could never be saved. */
    private static boolean isWritable(String text) {
        return StandardCharsets.UTF_8.newEncoder().canEncode(text);
    }

    /** Keeps the damaged file as it was, once: a copy is made only when none holds the same bytes. */
    private void keepCopy(int unreadLines) {
        try {
            Path target = Path.of(file + ".damaged");
            for (int number = 2; Files.exists(target); ++number) {
                if (Files.mismatch(target, file) == -1) {
                    return;
                }
                target = Path.of(file + ".damaged" + number);
            }
            Files.copy(file, target);
            Host.logError("the store " + file + " is damaged (" + unreadLines + " unreadable lines); a copy was kept"
                    + " as " + target);
        } catch (IOException failure) {
            Host.logError("the store " + file + " is damaged and no copy of it could be kept: " + failure);
        }
    }

    private void giveUp(IOException failure) {
        Host.logError("cannot use the store " + file + ": " + failure + "; nothing will be saved to it");
        unread = true;
    }
}
