package picturewall.host;

/**
 * One line of a property list, read as {@link java.util.Properties#load(java.io.Reader)} reads it, without the cost
 * of a loader for every line: the key runs to the first separator or blank that is not escaped, the stored text
 * begins after the separator and the blanks around it, and escapes are undone in both.
 */
record PropertyLine(String key, String stored) {
    private static final String BLANKS = " \t\f";

    /**
     * Null for a blank line or a comment. Throws IllegalArgumentException for a line that a property list would join
     * to the next or that holds a broken escape. The line holds no line end of any kind.
     */
    static PropertyLine parse(String line) {
        int first = 0;
        while (first < line.length() && BLANKS.indexOf(line.charAt(first)) >= 0) {
            ++first;
        }
        if (first == line.length() || line.charAt(first) == '#' || line.charAt(first) == '!') {
            return null;
        }
        if (endsInEscape(line)) {
            throw new IllegalArgumentException("a line that goes on into the next");
        }
        int keyEnd = first;
        int valueStart = line.length();
        boolean hasSeparator = false;
        boolean isEscaped = false;
        for (; keyEnd < line.length(); ++keyEnd) {
            char character = line.charAt(keyEnd);
            if (!isEscaped && (character == '=' || character == ':')) {
                valueStart = keyEnd + 1;
                hasSeparator = true;
                break;
            }
            if (!isEscaped && BLANKS.indexOf(character) >= 0) {
                valueStart = keyEnd + 1;
                break;
            }
            isEscaped = character == '\\' && !isEscaped;
        }
        for (; valueStart < line.length(); ++valueStart) {
            char character = line.charAt(valueStart);
            if (BLANKS.indexOf(character) < 0) {
                if (hasSeparator || (character != '=' && character != ':')) {
                    break;
                }
                hasSeparator = true;
            }
        }
        return new PropertyLine(unescape(line, first, keyEnd), unescape(line, valueStart, line.length()));
    }

    /** An odd run of backslashes at the end joins the next line to this one. */
    private static boolean endsInEscape(String line) {
        int backslashes = 0;
        for (int index = line.length() - 1; index >= 0 && line.charAt(index) == '\\'; --index) {
            ++backslashes;
        }
        return backslashes % 2 == 1;
    }

    private static String unescape(String line, int start, int end) {
        int first = line.indexOf('\\', start);
        if (first < 0 || first >= end) {
            return line.substring(start, end);
        }
        StringBuilder plain = new StringBuilder(end - start).append(line, start, first);
        for (int index = first; index < end; ) {
            char character = line.charAt(index++);
            if (character != '\\') {
                plain.append(character);
                continue;
            }
            character = line.charAt(index++);
            switch (character) {
                case 'u' -> {
                    if (index > end - 4) {
                        throw new IllegalArgumentException("a broken \\u escape");
                    }
                    plain.append(hexCharacter(line, index));
                    index += 4;
                }
                case 't' -> plain.append('\t');
                case 'r' -> plain.append('\r');
                case 'n' -> plain.append('\n');
                case 'f' -> plain.append('\f');
                default -> plain.append(character);
            }
        }
        return plain.toString();
    }

    private static char hexCharacter(String line, int start) {
        int value = 0;
        for (int index = start; index < start + 4; ++index) {
            char digit = line.charAt(index);
            if (digit >= '0' && digit <= '9') {
                value = value << 4 | digit - '0';
            } else if (digit >= 'a' && digit <= 'f' || digit >= 'A' && digit <= 'F') {
                value = value << 4 | (digit | 0x20) - 'a' + 10;
            } else {
                throw new IllegalArgumentException("a broken \\u escape");
            }
        }
        return (char) value;
    }
}
