package picturewall.host;

import java.util.HashMap;
import java.util.Map;
import java.util.function.Consumer;

/** A view that the engine draws over the game from a layout file. Main thread only. */
public final class Overlay {
    private static final Map<String, Consumer<String>> listeners = new HashMap<>();

    private final String name;
    private final String layout;
    private final boolean modal;

    /** A modal view keeps all input from the game, and hears the back key as the action "back". */
    public Overlay(String name, String layout, boolean modal) {
        this.name = name;
        this.layout = layout;
        this.modal = modal;
    }

    /** The listener hears the selectors of the layout's buttons, a frame after the tap. False without a layout. */
    public boolean show(Consumer<String> listener) {
        hide();
        if (add(name, layout, modal)) {
            listeners.put(name, listener);
        }
        return isShown();
    }

    public void hide() {
        listeners.remove(name);
        remove(name);
    }

    public boolean isShown() {
        return listeners.containsKey(name);
    }

    /** Sets the label that the layout hands to its owner under that name. */
    public void setText(String member, String text) {
        setLabel(name, member, text);
    }

    static void onAction(String name, String action) {
        MainThread.post(() -> listeners.getOrDefault(name, ignored -> {}).accept(action));
    }

    private static native boolean add(String name, String layout, boolean modal);

    private static native void remove(String name);

    private static native void setLabel(String name, String member, String text);
}
