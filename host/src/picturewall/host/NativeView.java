package picturewall.host;

/** On a phone, the view in which a native ad plays its media. A desktop has none to place. */
public final class NativeView {
    private NativeView() {}

    public static void setNativeMediaViewFrame(int x, int y, int width, int height) {}
}
