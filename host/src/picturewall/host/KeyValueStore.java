package picturewall.host;

import java.io.IOException;
import java.io.StringReader;
import java.io.StringWriter;
import java.nio.charset.CharacterCodingException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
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
            load(Files.readString(file));
        } catch (NoSuchFileException firstRun) {
            values.clear();
        } catch (CharacterCodingException | IllegalArgumentException damage) {
            values.clear();
            setAside();
        } catch (IOException failure) {
            giveUp(failure);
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
            Files.writeString(draft, serialize());
            Files.move(draft, file, StandardCopyOption.ATOMIC_MOVE);
            changed = false;
            failing = false;
        } catch (IOException failure) {
            // Every frame tries again; one line is enough.
            if (!failing) {
                Host.logError("cannot save " + file + ": " + failure);
            }
            failing = true;
        }
    }

    private String serialize() throws IOException {
        Properties entries = new Properties();
        for (Map.Entry<String, Object> entry : values.entrySet()) {
            Object value = entry.getValue();
            entries.setProperty(entry.getKey(), value instanceof String ? TEXT_MARK + value : value.toString());
        }
        StringWriter text = new StringWriter();
        entries.store(text, null);
        return text + END_MARK;
    }

    private void load(String text) throws IOException {
        if (!text.endsWith(END_MARK)) {
            throw new IllegalArgumentException("cut short");
        }
        Properties entries = new Properties();
        entries.load(new StringReader(text));
        for (String key : entries.stringPropertyNames()) {
            String stored = entries.getProperty(key);
            values.put(key, stored.startsWith(TEXT_MARK) ? stored.substring(1) : parseLiteral(stored));
        }
    }

    private void setAside() {
        Path target = Path.of(file + ".damaged");
        for (int number = 2; Files.exists(target); ++number) {
            target = Path.of(file + ".damaged" + number);
        }
        try {
            Files.move(file, target);
            Host.logError("the store " + file + " is damaged; it was set aside as " + target);
        } catch (IOException failure) {
            giveUp(failure);
        }
    }

    private void giveUp(IOException failure) {
        Host.logError("cannot use the store " + file + ": " + failure + "; nothing will be saved to it");
        unread = true;
    }
}
