package picturewall.host;

import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.SequenceInputStream;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.Date;
import java.util.List;
import java.util.regex.Pattern;

/**
 * The Java store's file: a property list of one entry to a line, in UTF-8, after a line with the date, and a last line
 * that says that the file is whole. A text is stored behind a quote; a flag or a number as its JSON literal. Lines are
 * read and written here one at a time, so that neither a file nor a save is ever held whole, and so that a line that
 * is damaged or far too long costs only its own entry. Lines are written with a line feed at their end, and read as a
 * property list reads them, so that a file that an editor has saved with a carriage return at each line's end, alone
 * or before the line feed, with the mark of its byte order before the first line, or with blank lines after the last
 * one, reads the same.
 */
final class StoreFile {
    static final byte SEPARATOR = '=';
    /** The file's last line; without it the file was cut short. */
    static final byte[] END_MARK = {'#', 'e', 'n', 'd', '\n'};
    private static final int END_MARK_LENGTH = END_MARK.length - 1;
    private static final char TEXT_MARK = '\'';
    private static final byte[] BYTE_ORDER_MARK = {(byte) 0xEF, (byte) 0xBB, (byte) 0xBF};
    private static final int READ_BUFFER_BYTES = 1 << 16;
    private static final int WRITE_CHUNK_BYTES = 1 << 16;
    private static final Pattern INTEGER = Pattern.compile("-?\\d+");

    private StoreFile() {}

    /** What a file held: its readable lines went into the entries; the rest is counted. */
    record Contents(int unreadLines, boolean isCutShort, boolean isPastBound) {
        boolean isDamaged() {
            return unreadLines > 0 || isCutShort || isPastBound;
        }
    }

    /**
     * Reads the lines of a file into the entries, in their order, and lists in {@code added} each line that added a
     * key. It stops at {@code mostFileBytes}, and at the first entry that does not fit in the bounds of the entries,
     * so that a file of millions of lines costs no more than the lines that are kept. A line longer than
     * {@code mostLineBytes} is skipped as it is read, never held. A line that does not end, or that goes on into the
     * next, was not written by this class. A line ends at a line feed, at a carriage return, or at both together.
     */
    static Contents read(InputStream file, StoreEntries entries, int mostLineBytes, long mostFileBytes,
            List<byte[]> added) throws IOException {
        InputStream in = withoutByteOrderMark(file);
        LineReader reader = new LineReader(entries, mostLineBytes, added);
        byte[] buffer = new byte[READ_BUFFER_BYTES];
        long total = 0;
        boolean isPastBound = false;
        for (int count; (count = in.read(buffer)) >= 0; ) {
            if (total + count > mostFileBytes) {
                count = (int) (mostFileBytes - total);
                isPastBound = true;
            }
            total += count;
            int start = 0;
            for (int index = 0; index < count; ++index) {
                // The line feed after a carriage return ends a blank line, which counts for nothing.
                if (buffer[index] == '\n' || buffer[index] == '\r') {
                    reader.append(buffer, start, index);
                    reader.endLine();
                    if (reader.isPastBound) {
                        return new Contents(reader.unreadLines, false, true);
                    }
                    start = index + 1;
                }
            }
            reader.append(buffer, start, count);
            if (isPastBound) {
                break;
            }
        }
        reader.endFile();
        return new Contents(reader.unreadLines, !reader.isWhole, isPastBound);
    }

    /** The mark of the byte order is no part of the first line. */
    private static InputStream withoutByteOrderMark(InputStream in) throws IOException {
        byte[] start = in.readNBytes(BYTE_ORDER_MARK.length);
        return Arrays.equals(start, BYTE_ORDER_MARK) ? in
                : new SequenceInputStream(new ByteArrayInputStream(start), in);
    }

    /** Writes the entries as a whole file, gathering lines into large writes. */
    static void write(StoreEntries entries, OutputStream out) throws IOException {
        byte[] chunk = new byte[WRITE_CHUNK_BYTES];
        int[] filled = {0};
        // As a property list dates itself.
        out.write(("#" + new Date() + "\n").getBytes(StandardCharsets.UTF_8));
        entries.forEach(line -> {
            if (filled[0] + line.length + 1 > chunk.length) {
                out.write(chunk, 0, filled[0]);
                filled[0] = 0;
                if (line.length + 1 > chunk.length) {
                    out.write(line);
                    out.write('\n');
                    return;
                }
            }
            System.arraycopy(line, 0, chunk, filled[0], line.length);
            chunk[filled[0] + line.length] = '\n';
            filled[0] += line.length + 1;
        });
        out.write(chunk, 0, filled[0]);
        out.write(END_MARK);
    }

    /**
     * The line of an entry, as the file holds it; null when it would be longer than {@code mostBytes}, or when a text
     * holds half of a surrogate pair, which has no UTF-8 form.
     */
    static byte[] line(String key, Object value, int mostBytes) {
        // Every character takes a byte at least; a text far too large is not copied to find that out.
        if ((long) key.length() + (value instanceof String text ? text.length() + 1 : 0) + 1 > mostBytes) {
            return null;
        }
        String stored = value instanceof String text ? TEXT_MARK + text : value.toString();
        LineBuilder line = new LineBuilder(key.length() + stored.length() + 8);
        if (!line.appendEscaped(key, true)) {
            return null;
        }
        line.append(SEPARATOR);
        if (!line.appendEscaped(stored, false)) {
            return null;
        }
        return line.length() > mostBytes ? null : line.toBytes();
    }

    /** The key as its line begins; null for a key without a UTF-8 form, which no line holds. */
    static byte[] key(String key) {
        LineBuilder line = new LineBuilder(key.length() + 8);
        return line.appendEscaped(key, true) ? line.toBytes() : null;
    }

    /** Where the key of a line that this class made ends. */
    static int keyLength(byte[] line) {
        for (int index = 0; index < line.length; ++index) {
            if (line[index] == '\\') {
                ++index;
            } else if (line[index] == SEPARATOR) {
                return index;
            }
        }
        throw new IllegalArgumentException("a line without its separator");
    }

    /** The key of a line that this class made. */
    static String keyOf(byte[] line) {
        int length = keyLength(line);
        return unescape(new String(line, 0, length, StandardCharsets.UTF_8));
    }

    /** The value of a line that this class made. */
    static Object valueOf(byte[] line) {
        int start = keyLength(line) + 1;
        String stored = unescape(new String(line, start, line.length - start, StandardCharsets.UTF_8));
        return stored.charAt(0) == TEXT_MARK ? stored.substring(1) : parseLiteral(stored);
    }

    /** A flag or a number from its JSON text; "null" is null. */
    static Object parseLiteral(String literal) {
        return switch (literal) {
            case "null" -> null;
            case "true", "false" -> Boolean.valueOf(literal);
            default -> INTEGER.matcher(literal).matches() ? (Object) Long.valueOf(literal)
                    : (Object) Double.valueOf(literal);
        };
    }

    /** Undoes the escapes of a line that this class made, in which every backslash begins one. */
    private static String unescape(String text) {
        int first = text.indexOf('\\');
        if (first < 0) {
            return text;
        }
        StringBuilder plain = new StringBuilder(text.length()).append(text, 0, first);
        for (int index = first; index < text.length(); ++index) {
            char character = text.charAt(index);
            if (character == '\\') {
                character = unescaped(text.charAt(++index));
            }
            plain.append(character);
        }
        return plain.toString();
    }

    private static char unescaped(char escaped) {
        return switch (escaped) {
            case 't' -> '\t';
            case 'n' -> '\n';
            case 'r' -> '\r';
            case 'f' -> '\f';
            default -> escaped;
        };
    }

    /** The bytes of one line, as they are written: escaped as a property list escapes them, in UTF-8. */
    private static final class LineBuilder {
        private byte[] bytes;
        private int length;

        LineBuilder(int capacity) {
            bytes = new byte[capacity];
        }

        int length() {
            return length;
        }

        byte[] toBytes() {
            return Arrays.copyOf(bytes, length);
        }

        void append(int value) {
            if (length == bytes.length) {
                bytes = Arrays.copyOf(bytes, Math.max(16, bytes.length * 2));
            }
            bytes[length++] = (byte) value;
        }

        /** False at half of a surrogate pair. */
        boolean appendEscaped(String text, boolean escapesEverySpace) {
            for (int index = 0; index < text.length(); ++index) {
                char character = text.charAt(index);
                if (character > '=' && character < 127) {
                    if (character == '\\') {
                        append('\\');
                    }
                    append(character);
                    continue;
                }
                switch (character) {
                    case ' ' -> {
                        if (index == 0 || escapesEverySpace) {
                            append('\\');
                        }
                        append(' ');
                    }
                    case '\t' -> escape('t');
                    case '\n' -> escape('n');
                    case '\r' -> escape('r');
                    case '\f' -> escape('f');
                    case '=', ':', '#', '!' -> escape(character);
                    default -> {
                        if (character < 0x80) {
                            append(character);
                        } else if (character < 0x800) {
                            append(0xC0 | character >> 6);
                            append(0x80 | character & 0x3F);
                        } else if (!Character.isSurrogate(character)) {
                            append(0xE0 | character >> 12);
                            append(0x80 | character >> 6 & 0x3F);
                            append(0x80 | character & 0x3F);
                        } else if (Character.isHighSurrogate(character) && index + 1 < text.length()
                                && Character.isLowSurrogate(text.charAt(index + 1))) {
                            int point = Character.toCodePoint(character, text.charAt(++index));
                            append(0xF0 | point >> 18);
                            append(0x80 | point >> 12 & 0x3F);
                            append(0x80 | point >> 6 & 0x3F);
                            append(0x80 | point & 0x3F);
                        } else {
                            return false;
                        }
                    }
                }
            }
            return true;
        }

        private void escape(char character) {
            append('\\');
            append(character);
        }
    }

    /** Gathers the bytes of the line being read, and puts each whole line that can be read into the entries. */
    private static final class LineReader {
        private final StoreEntries entries;
        private final int mostLineBytes;
        private final List<byte[]> added;
        private final CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder();
        private byte[] line = new byte[256];
        private int length;
        private boolean isTooLong;
        private boolean hasBytes;
        int unreadLines;
        boolean isPastBound;
        /** Whether the last line that is not blank is the end mark. */
        boolean isWhole;

        LineReader(StoreEntries entries, int mostLineBytes, List<byte[]> added) {
            this.entries = entries;
            this.mostLineBytes = mostLineBytes;
            this.added = added;
        }

        void append(byte[] buffer, int from, int to) {
            int count = to - from;
            if (count == 0 || isTooLong) {
                return;
            }
            hasBytes = true;
            if (length + count > mostLineBytes) {
                isTooLong = true;
                // Only what is needed to read a line of the largest size is kept.
                line = new byte[256];
                return;
            }
            if (length + count > line.length) {
                line = Arrays.copyOf(line, Math.min(mostLineBytes, Math.max(length + count, line.length * 2)));
            }
            System.arraycopy(buffer, from, line, length, count);
            length += count;
        }

        void endLine() {
            if (!isBlank()) {
                isWhole = isEndMark();
                if (isTooLong || !take()) {
                    ++unreadLines;
                }
            }
            length = 0;
            isTooLong = false;
            hasBytes = false;
        }

        /**
         * The last line, when the file does not end with a line end: it may have been cut short, unless it is blank
         * or the end mark, which an editor may save without its line end.
         */
        void endFile() {
            if (!hasBytes && !isTooLong) {
                return;
            }
            if (!isBlank()) {
                isWhole = isEndMark();
                if (!isWhole) {
                    ++unreadLines;
                }
            }
        }

        private boolean isBlank() {
            if (isTooLong) {
                return false;
            }
            for (int index = 0; index < length; ++index) {
                if (line[index] != ' ' && line[index] != '\t' && line[index] != '\f') {
                    return false;
                }
            }
            return true;
        }

        private boolean isEndMark() {
            return !isTooLong && length == END_MARK_LENGTH
                    && Arrays.equals(line, 0, length, END_MARK, 0, END_MARK_LENGTH);
        }

        /** False when the line cannot be read. */
        private boolean take() {
            String text;
            try {
                text = decoder.decode(ByteBuffer.wrap(line, 0, length)).toString();
            } catch (CharacterCodingException notText) {
                return false;
            }
            PropertyLine entry;
            try {
                entry = PropertyLine.parse(text);
            } catch (IllegalArgumentException unreadable) {
                return false;
            }
            if (entry == null) {
                return true;
            }
            if (entry.stored().isEmpty()) {
                return false;
            }
            Object value;
            try {
                value = entry.stored().charAt(0) == TEXT_MARK ? entry.stored().substring(1)
                        : parseLiteral(entry.stored());
            } catch (NumberFormatException notANumber) {
                return false;
            }
            if (value == null) {
                byte[] key = StoreFile.key(entry.key());
                if (key == null) {
                    return false;
                }
                entries.remove(key, key.length);
                return true;
            }
            byte[] written = StoreFile.line(entry.key(), value, mostLineBytes);
            if (written == null) {
                return false;
            }
            int keyLength = keyLength(written);
            if (!entries.fits(written, keyLength)) {
                isPastBound = true;
            } else if (entries.put(written, keyLength, false)) {
                added.add(written);
            }
            return true;
        }
    }
}
