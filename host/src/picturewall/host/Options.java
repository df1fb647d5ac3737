package picturewall.host;

import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/** The command line. `settings` and `seed` are null, and `scene` and `services` empty, when they were not given. */
public record Options(Path data, Path assets, int width, int height, String country, String language, String scene,
        String argument, Path settings, String services, boolean localServices, boolean script, Long seed) {

    static final String USAGE = """
            usage: ./run [option...]
              --data DIR           where everything is stored (default: your XDG data folder)
              --size WxH           screen size in pixels (default: 640x1136, shrunk to fit the desktop)
              --country CC         the country that the device reports (default: from the locale)
              --language ll        the language that the device reports (default: from the locale)
              --scene LAYOUT       after start-up, go to that layout's scene
              --argument JSON      the argument of that scene
              --settings FILE      INI file with the deployment's settings
              --services URL       every host setting becomes this base URL
              --local-services     start the stand-in gateway and switch the stand-in ad network on
              --assets DIR         other assets than the built ones, such as a packed copy
              --script             no window: read commands from standard input
              --seed N             the seed of every random number
            """;

    private static final Set<String> SWITCHES = Set.of("--local-services", "--script");
    private static final Set<String> VALUED = Set.of("--data", "--size", "--country", "--language", "--scene",
            "--argument", "--settings", "--services", "--assets", "--seed");
    private static final int SMALLEST_SIDE = 64;
    private static final int LARGEST_SIDE = 8192;
    /** What a decoder puts in place of bytes that are not in its character set. */
    private static final char UNREADABLE = '\uFFFD';

    /** Throws IllegalArgumentException with one line for the user. */
    static Options parse(List<String> arguments) {
        Map<String, String> given = collect(arguments);
        boolean script = given.containsKey("--script");
        Locale locale = script ? Locale.US : Locale.getDefault();

        String[] size = checked(given, "--size", "640x1136", "\\d{1,4}x\\d{1,4}", "WxH, such as 640x1136").split("x");
        String country = checked(given, "--country", twoLettersOr(locale.getCountry(), "US"), "[A-Za-z]{2}", "two letters");
        String language = checked(given, "--language", twoLettersOr(locale.getLanguage(), "en"), "[A-Za-z]{2}", "two letters");
        String services = checked(given, "--services", "", "https?://[^/?#\\s]+/?", "a base URL, such as http://host:8080");
        String seed = checked(given, "--seed", null, "-?\\d{1,18}", "a whole number");
        if (given.containsKey("--argument") && !given.containsKey("--scene")) {
            throw new IllegalArgumentException("--argument needs --scene");
        }
        Path data = given.containsKey("--data") ? path("--data", given.get("--data")).toAbsolutePath() : defaultData();
        return new Options(data.normalize(),
                readable(given, "--assets", Host.projectRoot().resolve("build/assets")),
                side(size[0]), side(size[1]), country.toUpperCase(Locale.ROOT), language.toLowerCase(Locale.ROOT),
                given.getOrDefault("--scene", ""), given.getOrDefault("--argument", "null"),
                readable(given, "--settings", null), services.replaceAll("/$", ""),
                given.containsKey("--local-services"), script, seed == null ? null : Long.valueOf(seed));
    }

    private static Map<String, String> collect(List<String> arguments) {
        Map<String, String> given = new HashMap<>();
        for (var rest = arguments.iterator(); rest.hasNext();) {
            String option = rest.next();
            if (SWITCHES.contains(option)) {
                given.put(option, "");
            } else if (!VALUED.contains(option)) {
                throw new IllegalArgumentException("unknown option " + option + " (see --help)");
            } else if (!rest.hasNext()) {
                throw new IllegalArgumentException(option + " needs a value");
            } else {
                given.put(option, rest.next());
            }
        }
        return given;
    }

    private static String checked(Map<String, String> given, String option, String fallback, String pattern, String form) {
        String value = given.get(option);
        if (value != null && !value.matches(pattern)) {
            throw new IllegalArgumentException(option + " takes " + form);
        }
        return value != null ? value : fallback;
    }

    private static Path readable(Map<String, String> given, String option, Path fallback) {
        if (!given.containsKey(option)) {
            return fallback;
        }
        Path path = path(option, given.get(option)).toAbsolutePath();
        if (!Files.isReadable(path)) {
            throw new IllegalArgumentException(option + ": cannot read " + path);
        }
        return path;
    }

    private static int side(String pixels) {
        int side = Integer.parseInt(pixels);
        if (side < SMALLEST_SIDE || side > LARGEST_SIDE) {
            throw new IllegalArgumentException("--size takes sides from " + SMALLEST_SIDE + " to " + LARGEST_SIDE);
        }
        return side;
    }

    private static String twoLettersOr(String code, String fallback) {
        return code.length() == 2 ? code : fallback;
    }

    /**
     * As the desktop's rules have it: $XDG_DATA_HOME, else $HOME/.local/share, else the same under the home of the
     * user's passwd entry, each only when it is absolute. Anything else would store the game under whatever folder it
     * was started from.
     */
    private static Path defaultData() {
        Path shared = absolute("XDG_DATA_HOME", System.getenv("XDG_DATA_HOME"));
        if (shared != null) {
            return shared.resolve("picture-wall");
        }
        Path home = absolute("HOME", System.getenv("HOME"));
        // The virtual machine takes it from the passwd entry, and makes it "?" for a user who has none.
        home = home != null ? home : absolute("the home of the passwd entry", System.getProperty("user.home"));
        if (home == null) {
            throw new IllegalArgumentException("no folder to store the game in: neither XDG_DATA_HOME nor HOME is an"
                    + " absolute path, and the user has no passwd entry; name one with --data DIR");
        }
        return home.resolve(".local/share/picture-wall");
    }

    private static Path absolute(String source, String name) {
        return name != null && name.startsWith("/") ? path(source, name) : null;
    }

    /**
     * The path of a name from the command line or the environment. A name that the locale's character set cannot
     * read has come in with its characters replaced, and would name another file than the one meant.
     */
    private static Path path(String source, String name) {
        if (name.isEmpty()) {
            throw new IllegalArgumentException(source + " was given an empty name");
        }
        if (name.indexOf(UNREADABLE) >= 0) {
            throw new IllegalArgumentException(source + ": " + name.replace(UNREADABLE, '?') + " is not written in "
                    + System.getProperty("sun.jnu.encoding") + ", in which files are named in this locale");
        }
        try {
            return Path.of(name);
        } catch (InvalidPathException unnamable) {
            throw new IllegalArgumentException(source + ": cannot name " + name + ": " + unnamable.getReason());
        }
    }
}
