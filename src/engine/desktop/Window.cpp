/*
 * Opens an SDL window with an OpenGL ES 2 context and ties it to the director's screen.
 * Window::open sets the hints, starts SDL video, requests the surface format and creates the
 * window and context, in that order, because each step reads what the earlier ones set.
 * fitViewport then places the director's screen in the drawable area, and toDesignPoint undoes
 * that placement for the mouse. The viewport kept by the director is what the two share, so it
 * must be fitted again whenever the window changes size.
 */
#include "engine/desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kTitle = "Picture Wall";
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

// SDL takes these up when it creates a window and context. They must be set after video has
// started and before SDL_CreateWindow.
void requestFormat(const SurfaceFormat& format) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.redBits},
        {SDL_GL_GREEN_SIZE, format.greenBits},
        {SDL_GL_BLUE_SIZE, format.blueBits},
        {SDL_GL_ALPHA_SIZE, format.alphaBits},
        {SDL_GL_DEPTH_SIZE, format.depthBits},
        {SDL_GL_STENCIL_SIZE, format.stencilBits},
        {SDL_GL_MULTISAMPLESAMPLES, format.samples},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

// The smaller ratio wins, so that both sides fit: 1000 x 500 in a room of 500 x 500 gives min(0.5,
// 1) = 0.5.
float scaleToFit(Size content, Size room) {
    return std::min(room.width / content.width, room.height / content.height);
}

// Only ever shrinks. A 1080 x 1920 screen on a usable 1920 x 1040 has 956.8 units of height to
// fill, so it is scaled by about 0.498 to roughly 538 x 957. When the desktop's size cannot be
// had, the screen keeps its own.
Size fitToDesktop(Size screen) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return screen;
    return screen * std::min(scaleToFit(screen, Size(usable.w, usable.h) * kShareOfDesktop), 1.0f);
}

// Gives back a null pointer, so that a caller can log and return in one statement.
std::nullptr_t failure(const char* reason) {
    logError("cannot open the window: %s", reason);
    return nullptr;
}

/// The software renderer starts a thread a processor, and waits for good on one that a limit on threads kept from
/// starting. Under a limit that low, far below what a desktop sets, it draws on the calling thread instead.
void keepTheRendererWithinAThreadLimit() {
    constexpr rlim_t kFewThreads = 1024;
    rlimit limit{};
    if (getrlimit(RLIMIT_NPROC, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < kFewThreads)
        setenv("LP_NUM_THREADS", "0", /*overwrite=*/0);
}

} // namespace

std::unique_ptr<Window> Window::open(Kind kind, Size screen, const SurfaceFormat& format) {
    const bool onScreen = kind == Kind::OnScreen;
    if (!onScreen) {
        // Override priority beats the environment variables for these drivers, which a plain
        // SDL_SetHint would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // SIGTERM, SIGINT and SIGHUP are the game's own, so that it saves before it ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // GLX cannot give an OpenGL ES context on every X server.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    keepTheRendererWithinAThreadLimit();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return failure(SDL_GetError());
    // With no display SDL may settle for its offscreen driver, and a game meant to be seen would
    // run unseen.
    if (onScreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
        return failure("there is no display");

    requestFormat(format);
    const Size size = onScreen ? fitToDesktop(screen) : screen;
    // Owns both handles from here on, so an early return releases whatever was made. The
    // constructor is private, which rules out make_unique.
    std::unique_ptr<Window> window(new Window);
    window->_window = SDL_CreateWindow(
        kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(std::ceil(size.width)),
        static_cast<int>(std::ceil(size.height)), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window->_window)
        window->_context = SDL_GL_CreateContext(window->_window);
    // The context also stays null when there is no window, so this one test covers both failures.
    if (!window->_context)
        return failure(SDL_GetError());

    // The director gets the full screen size, not the shrunk one, and fitViewport reads it back;
    // hence this order.
    director().setScreenSize(screen);
    window->fitViewport();
    return window;
}

Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
}

// Works in drawable pixels, which can outnumber window units on a dense display. A 1000 x 2000
// screen in 1500 x 1000 pixels is scaled by 0.5 to 500 x 1000, with its corner at (500, 0).
void Window::fitViewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    const Size shown = director().screenSize() * scaleToFit(director().screenSize(), Size(width, height));
    const Vec2 corner = Size(width, height).center() - shown.center();
    director().setViewport(
        {std::floor(corner.x), std::floor(corner.y), std::round(shown.width), std::round(shown.height)});
}

// Flips y, since SDL counts from the top, then goes from window units to pixels to design points.
// In a window 800 high with 1600 pixels, (100, 200) becomes pixel (200, 1200). Points on the bars
// beside the picture come out outside the design area.
Vec2 Window::toDesignPoint(int x, int y) const {
    int height = 0;
    int heightInPixels = 0;
    SDL_GetWindowSize(_window, nullptr, &height);
    SDL_GL_GetDrawableSize(_window, nullptr, &heightInPixels);
    const Vec2 pixel = Vec2(x, height - y) * static_cast<float>(heightInPixels) / static_cast<float>(height);
    const Rect viewport = director().viewport();
    return (pixel - viewport.origin) * (director().windowSize().height / viewport.size.height);
}

void Window::setIcon(const std::string& imageFile) const {
    const auto bytes = files().read(imageFile);
    if (!bytes)
        return;
    // The stream reads straight from `bytes`, which must outlive the load; SDL_TRUE closes the
    // stream. SDL copies the icon, so the surface can go at once.
    if (SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), SDL_TRUE)) {
        SDL_SetWindowIcon(_window, icon);
        SDL_FreeSurface(icon);
    }
}

void Window::present() const {
    SDL_GL_SwapWindow(_window);
}

void Window::finishDrawing() const {
    glFinish();
}

} // namespace engine
