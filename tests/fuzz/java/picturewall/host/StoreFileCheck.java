package picturewall.host;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.StringReader;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;

/** Reads any bytes as the Java store's file, and holds the reader to what the store relies on. */
final class StoreFileCheck {
    private StoreFileCheck() {}

    /**
     * Throws when the store reads a file otherwise than a property list read line by line does, when a file that was
     * read cannot be written, or when what is written does not read back whole and the same. Gives a few bits that
     * say what kinds of entries and damage the input held.
     */
    static int check(byte[] bytes) throws IOException {
        StoreEntries entries = new StoreEntries(KeyValueStore.MOST_ENTRIES, KeyValueStore.MOST_BYTES);
        StoreFile.Contents first = read(bytes, entries);
        Map<String, Object> values = valuesOf(entries);
        Reference expected = Reference.read(bytes);
        if (first.unreadLines() != expected.unreadLines || !values.equals(expected.values)) {
            throw new AssertionError("the store reads other entries than a property list does: " + values + " "
                    + first.unreadLines() + " in place of " + expected.values + " " + expected.unreadLines);
        }
        if (first.isCutShort() == expected.isWhole) {
            throw new AssertionError(expected.isWhole ? "a file that ends with its end mark reads as one cut short"
                    : "a file whose last line that is not blank is no end mark reads as a whole one");
        }
        ByteArrayOutputStream written = new ByteArrayOutputStream();
        StoreFile.write(entries, written);
        StoreEntries again = new StoreEntries(KeyValueStore.MOST_ENTRIES, KeyValueStore.MOST_BYTES);
        if (read(written.toByteArray(), again).isDamaged()) {
            throw new AssertionError("a written store reads back damaged");
        }
        if (!valuesOf(again).equals(values)) {
            throw new AssertionError("a written store reads back other values");
        }
        return kinds(first, values);
    }

    private static StoreFile.Contents read(byte[] bytes, StoreEntries entries) throws IOException {
        return StoreFile.read(new ByteArrayInputStream(bytes), entries, KeyValueStore.MOST_LINE_BYTES,
                KeyValueStore.MOST_FILE_BYTES, new ArrayList<>());
    }

    private static Map<String, Object> valuesOf(StoreEntries entries) throws IOException {
        Map<String, Object> values = new TreeMap<>();
        entries.forEach(line -> values.put(StoreFile.keyOf(line), StoreFile.valueOf(line)));
        return values;
    }

    private static int kinds(StoreFile.Contents contents, Map<String, Object> values) {
        int bits = (contents.unreadLines() > 0 ? 1 : 0) | (contents.isCutShort() ? 2 : 0);
        for (Map.Entry<String, Object> entry : values.entrySet()) {
            Object value = entry.getValue();
            bits |= value instanceof Boolean ? 4 : value instanceof Long ? 8 : value instanceof Double ? 16 : 32;
            bits |= entry.getKey().isEmpty() ? 64 : 0;
            bits |= value instanceof String text && text.chars().anyMatch(c -> c > 127) ? 128 : 0;
        }
        bits |= values.size() > 3 ? 256 : 0;
        return bits;
    }

    /**
     * The store's reading rules on a property list's own loader, one line at a time, as the store once read: a line
     * ends at a line feed, a carriage return or both, as a property list's lines do, and a byte-order mark before the
     * first is none of it; a last line without its end is unread unless it is blank or the end mark; the file is whole
     * when its last line that is not blank is the end mark.
     */
    private static final class Reference {
        private static final byte[] END_MARK = {'#', 'e', 'n', 'd'};
        private static final byte[] BYTE_ORDER_MARK = {(byte) 0xEF, (byte) 0xBB, (byte) 0xBF};
        final Map<String, Object> values = new TreeMap<>();
        int unreadLines;
        boolean isWhole;

        static Reference read(byte[] bytes) {
            Reference reference = new Reference();
            int start = Arrays.equals(bytes, 0, Math.min(3, bytes.length), BYTE_ORDER_MARK, 0, 3) ? 3 : 0;
            while (start < bytes.length) {
                int end = start;
                while (end < bytes.length && bytes[end] != '\n' && bytes[end] != '\r') {
                    ++end;
                }
                byte[] line = Arrays.copyOfRange(bytes, start, end);
                if (!isBlank(line)) {
                    reference.isWhole = Arrays.equals(line, END_MARK);
                    if (end == bytes.length ? !reference.isWhole : !reference.readLine(line)) {
                        ++reference.unreadLines;
                    }
                }
                start = end + (end + 1 < bytes.length && bytes[end] == '\r' && bytes[end + 1] == '\n' ? 2 : 1);
            }
            return reference;
        }

        private static boolean isBlank(byte[] line) {
            for (byte character : line) {
                if (" \t\f".indexOf(character) < 0) {
                    return false;
                }
            }
            return true;
        }

        private boolean readLine(byte[] bytes) {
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
            int backslashes = 0;
            for (int index = line.length() - 1; index >= 0 && line.charAt(index) == '\\'; --index) {
                ++backslashes;
            }
            if (backslashes % 2 == 1) {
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
                Object value = stored.startsWith("'") ? stored.substring(1) : KeyValueStore.parseLiteral(stored);
                if (value == null) {
                    values.remove(key);
                } else {
                    values.put(key, value);
                }
                return true;
            } catch (NumberFormatException notANumber) {
                return false;
            }
        }

        private static boolean isWritable(String text) {
            return StandardCharsets.UTF_8.newEncoder().canEncode(text);
        }
    }
}
