package picturewall.app;

import java.io.IOException;
import java.nio.file.FileAlreadyExistsException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Map;
import java.util.stream.IntStream;
import picturewall.AppIdentity;
import picturewall.Browser;
import picturewall.host.DataFiles;
import picturewall.host.Host;

/**
 * Keeps the pictures and videos that the player saves or shares, in "Picture Wall" under the user's pictures folder.
 * A script, and a user without that folder, get "gallery" in the data folder instead.
 */
final class Gallery {
    /** A desktop has no share sheet: a shared file is opened, and can be passed on from its viewer. */
    enum Then { KEEP, OPEN }

    private static final int VIDEO_DONE = 100;
    private static final int VIDEO_FAILED = -1;

    private Gallery() {}

    static void addPicture(Path picture, Then then) {
        Path copy = null;
        try {
            copy = newFile("picture", ".png");
            Files.copy(picture, copy, StandardCopyOption.REPLACE_EXISTING);
            finish(copy, then);
        } catch (IOException failure) {
            abandon(copy, "cannot save the picture: " + failure);
        }
    }

    /** Encodes the frames from 0 to {@code lastIndex}. The event "VMPercent" tells the game of the progress and the end. */
    static void addVideo(Path folder, String prefix, int lastIndex, Then then) {
        List<Path> frames = IntStream.rangeClosed(0, lastIndex).mapToObj(n -> folder.resolve(prefix + n + ".jpg")).toList();
        Runnable encoding = () -> report(encode(frames, then) ? VIDEO_DONE : VIDEO_FAILED);
        if (Host.options().script()) {
            // A script's time is not the encoder's, so it waits here to get the same frames in every run.
            encoding.run();
        } else {
            try {
                new Thread(encoding, "video encoder").start();
            } catch (OutOfMemoryError noThread) {
                // A limit on threads: the encoding is this thread's, as in a script, rather than never done.
                encoding.run();
            }
        }
    }

    private static boolean encode(List<Path> frames, Then then) {
        Path video = null;
        try {
            video = newFile("video", ".mp4");
            VideoEncoder.encode(frames, video, Gallery::report);
            finish(video, then);
            return true;
        } catch (IOException | InterruptedException failure) {
            abandon(video, "cannot make the video: " + failure.getMessage());
            return false;
        }
    }

    private static void report(int percent) {
        GameActivity.notifyGame("VMPercent", Map.of("percent", percent));
    }

    private static void finish(Path file, Then then) {
        System.err.println("Saved " + file);
        if (then == Then.OPEN) {
            Browser.openFile(file);
        }
    }

    private static void abandon(Path file, String reason) {
        Host.logError(reason);
        if (file != null) {
            file.toFile().delete();
        }
    }

    /** Creates an empty file under the first number that is free. */
    private static Path newFile(String kind, String extension) throws IOException {
        Path folder = Files.createDirectories(folder());
        for (int number = 1; ; number++) {
            try {
                return Files.createFile(folder.resolve(kind + "-" + number + extension));
            } catch (FileAlreadyExistsException taken) {
                continue;
            }
        }
    }

    private static Path folder() throws IOException {
        Path pictures = Path.of(System.getProperty("user.home"), "Pictures");
        if (!Host.options().script() && Files.isDirectory(pictures)) {
            return pictures.resolve(AppIdentity.NAME);
        }
        // In the data folder, a link there would put the player's files elsewhere, and anything else refuse them.
        Path gallery = Host.options().data().resolve("gallery");
        if (DataFiles.kind(gallery) != DataFiles.Kind.ABSENT && !Files.isDirectory(gallery, LinkOption.NOFOLLOW_LINKS)) {
            Path aside = DataFiles.setAside(gallery);
            Host.logError("the gallery " + gallery + " is not a folder; it was set aside as " + aside);
        }
        return gallery;
    }
}
