package picturewall.host;

import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.StandardCharsets;
import java.util.Map;

/** Reads any bytes as the Java store's file, and holds the reader to what the store relies on. */
final class StoreFileCheck {
    private StoreFileCheck() {}

    /**
     * Throws when a file that was read cannot be written, or when what is written does not read back whole and the
     * same. Gives a few bits that say what kinds of entries and damage the input held.
     */
    static int check(byte[] bytes) throws CharacterCodingException {
        KeyValueStore.Contents first = KeyValueStore.read(bytes);
        if (first.unreadLines() > lineCount(bytes)) {
            throw new AssertionError("more unreadable lines than lines");
        }
        // As the store writes its file: a text without a UTF-8 form fails there.
        ByteBuffer written = StandardCharsets.UTF_8.newEncoder()
                .encode(CharBuffer.wrap(KeyValueStore.serialize(first.values())));
        byte[] writtenBytes = new byte[written.remaining()];
        written.get(writtenBytes);
        KeyValueStore.Contents again = KeyValueStore.read(writtenBytes);
        if (again.isDamaged()) {
            throw new AssertionError("a written store reads back damaged");
        }
        if (!again.values().equals(first.values())) {
            throw new AssertionError("a written store reads back other values");
        }
        return kinds(first);
    }

    private static int lineCount(byte[] bytes) {
        int lines = bytes.length > 0 && bytes[bytes.length - 1] != '\n' ? 1 : 0;
        for (byte value : bytes) {
            lines += value == '\n' ? 1 : 0;
        }
        return lines;
    }

    private static int kinds(KeyValueStore.Contents contents) {
        int bits = (contents.unreadLines() > 0 ? 1 : 0) | (contents.isCutShort() ? 2 : 0);
        for (Map.Entry<String, Object> entry : contents.values().entrySet()) {
            Object value = entry.getValue();
            bits |= value instanceof Boolean ? 4 : value instanceof Long ? 8 : value instanceof Double ? 16 : 32;
            bits |= entry.getKey().isEmpty() ? 64 : 0;
            bits |= value instanceof String text && text.chars().anyMatch(c -> c > 127) ? 128 : 0;
        }
        bits |= contents.values().size() > 3 ? 256 : 0;
        return bits;
    }
}
