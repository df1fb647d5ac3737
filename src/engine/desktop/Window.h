#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"

#include <memory>

struct SDL_Window;

namespace engine {

/// The drawing surface with its OpenGL ES context: a window on the desktop, or one that is never shown.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    /// Gives the director a screen of `screen` pixels. A window is shrunk to fit the desktop, and shows that screen
    /// scaled. Null, with the reason logged, when there is no display or no OpenGL.
    static std::unique_ptr<Window> open(Kind kind, Size screen, const SurfaceFormat& format = {});

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Centres the screen in the window, as large as fits.
    void fitViewport() const;
    /// From the window's coordinates to design points.
    Vec2 toDesignPoint(int x, int y) const;
    void setIcon(const std::string& imageFile) const;

    void present() const;
    /// Returns when everything drawn so far is done.
    void finishDrawing() const;

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace engine
