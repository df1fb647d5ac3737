package picturewall;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.net.URI;
import java.net.URISyntaxException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import picturewall.host.Host;

/** Hands pages, mails and files to the desktop's own programs. No shell is involved, and a script opens nothing. */
public final class Browser {
    private Browser() {}

    /** Opens an http or https address; false for any other. */
    public static boolean openPage(String url) {
        try {
            URI address = new URI(url);
            boolean isWeb = "http".equalsIgnoreCase(address.getScheme()) || "https".equalsIgnoreCase(address.getScheme());
            return isWeb && open(address.toASCIIString());
        } catch (URISyntaxException notAnAddress) {
            return false;
        }
    }

    public static boolean composeMail(String recipient, String subject, String body) {
        return open("mailto:" + encode(recipient).replace("%40", "@") + "?subject=" + encode(subject) + "&body="
                + encode(body));
    }

    public static boolean openFile(Path file) {
        return open(file.toAbsolutePath().toUri().toASCIIString());
    }

    /** The text as one value of an address. */
    public static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private static boolean open(String address) {
        if (Host.options().script()) {
            return true;
        }
        try {
            new ProcessBuilder("xdg-open", address).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
            return true;
        } catch (IOException noOpener) {
            Host.logError("cannot open a page: " + noOpener.getMessage());
            return false;
        }
    }
}
