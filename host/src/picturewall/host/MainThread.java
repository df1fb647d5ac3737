package picturewall.host;

import java.util.ArrayList;
import java.util.List;

/** Work for later frames. Any thread may post; the work runs on the engine's thread, in the background too. */
public final class MainThread {
    private static final int FRAMES_PER_SECOND = 60;

    private record Work(long frame, Runnable action) {}

    private static final List<Work> waiting = new ArrayList<>();
    private static long frame;

    private MainThread() {}

    /** Runs at the start of the next frame. */
    public static void post(Runnable action) {
        postDelayed(0, action);
    }

    public static synchronized void postDelayed(double seconds, Runnable action) {
        waiting.add(new Work(frame + Math.max(1, Math.round(seconds * FRAMES_PER_SECOND)), action));
    }

    static void runDueWork() {
        for (Work work : takeDueWork()) {
            try {
                work.action().run();
            } catch (RuntimeException fault) {
                fault.printStackTrace();
            }
        }
    }

    private static synchronized List<Work> takeDueWork() {
        ++frame;
        if (waiting.isEmpty()) {
            return List.of();
        }
        List<Work> due = waiting.stream().filter(work -> work.frame() <= frame).toList();
        waiting.removeIf(work -> work.frame() <= frame);
        return due;
    }
}
