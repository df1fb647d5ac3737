package picturewall.host;

import java.util.Map;
import java.util.StringJoiner;

/** Writes the little JSON that this side sends. */
public final class JsonText {
    private JsonText() {}

    /** Null, flags, numbers and maps are written as such; anything else as a text. */
    public static String of(Object value) {
        if (value == null || value instanceof Boolean || value instanceof Number) {
            return String.valueOf(value);
        }
        if (value instanceof Map<?, ?> members) {
            StringJoiner text = new StringJoiner(",", "{", "}");
            for (Map.Entry<?, ?> member : members.entrySet()) {
                text.add(quote(member.getKey().toString()) + ":" + of(member.getValue()));
            }
            return text.toString();
        }
        return quote(value.toString());
    }

    private static String quote(String text) {
        StringBuilder quoted = new StringBuilder("\"");
        for (char character : text.toCharArray()) {
            if (character == '"' || character == '\\') {
                quoted.append('\\').append(character);
            } else if (character < ' ') {
                quoted.append(String.format("\\u%04x", (int) character));
            } else {
                quoted.append(character);
            }
        }
        return quoted.append('"').toString();
    }
}
