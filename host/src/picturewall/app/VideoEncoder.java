package picturewall.app;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.function.IntConsumer;

/** Turns JPEG frames into an MP4 file with ffmpeg. */
final class VideoEncoder {
    private static final int FRAMES_PER_SECOND = 24;
    /** The last frame is a cover, which is held long enough to be read. */
    private static final int COVER_FRAMES = FRAMES_PER_SECOND;

    private VideoEncoder() {}

    /**
     * Blocks until the video is written. {@code progress} gets rising percentages below 100.
     *
     * @throws IOException when ffmpeg is not installed, fails, or a frame cannot be read
     */
    static void encode(List<Path> frames, Path video, IntConsumer progress) throws IOException, InterruptedException {
        if (frames.isEmpty()) {
            throw new IOException("there are no frames");
        }
        Process ffmpeg = start(video);
        try {
            feed(frames, ffmpeg.getOutputStream(), progress);
            if (ffmpeg.waitFor() != 0) {
                throw new IOException("ffmpeg ended with status " + ffmpeg.exitValue());
            }
        } finally {
            ffmpeg.destroy();
        }
    }

    /** The frames go in through a pipe and the output is named as a file, so no path can be taken for a pattern or URL. */
    private static Process start(Path video) throws IOException {
        return new ProcessBuilder(
                        "ffmpeg", "-y", "-loglevel", "error",
                        "-f", "image2pipe", "-c:v", "mjpeg", "-framerate", String.valueOf(FRAMES_PER_SECOND), "-i", "-",
                        "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-f", "mp4", "file:" + video.toAbsolutePath())
                .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .redirectError(ProcessBuilder.Redirect.INHERIT)
                .start();
    }

    private static void feed(List<Path> frames, OutputStream pipe, IntConsumer progress) throws IOException {
        int total = frames.size() + COVER_FRAMES;
        int reported = 0;
        try (pipe) {
            for (int index = 0; index < total; index++) {
                Files.copy(frames.get(Math.min(index, frames.size() - 1)), pipe);
                int percent = index * 100 / total;
                if (percent > reported) {
                    reported = percent;
                    progress.accept(percent);
                }
            }
        }
    }
}
