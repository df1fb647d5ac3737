package picturewall.app;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import picturewall.AppIdentity;
import picturewall.Browser;
import picturewall.host.DataFiles;
import picturewall.host.Host;

/** Stands in for the phone's leaderboards: keeps the best score of each board and shows it as a page. */
final class HighScores {
    private static final String PAGE = """
            <!doctype html>
            <meta charset="utf-8">
            <title>%1$s</title>
            <body style="margin: 20vh 0; background: #f6e7c8; color: #5a3418; font-family: sans-serif; text-align: center">
            <h1>%1$s</h1>
            <p>Your best score</p>
            <p style="font-size: 5em; font-weight: bold; margin: 0">%2$,d</p>
            """;

    private HighScores() {}

    static void show(String board, int score) {
        String key = "app/highScore/" + board;
        int best = Math.max(score, Host.store().getInt(key, 0));
        Host.store().put(key, best);

        Path page = Host.options().data().resolve("high-score.html");
        try {
            byte[] text = PAGE.formatted(AppIdentity.NAME, best).getBytes(StandardCharsets.UTF_8);
            DataFiles.replace(page, out -> out.write(text));
            Browser.openFile(page);
        } catch (IOException failure) {
            Host.logError("cannot write " + page + ": " + failure);
        }
    }
}
