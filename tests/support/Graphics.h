#pragma once

#include "engine/desktop/Window.h"

#include <cstdlib>

namespace test {

/// Gives this process an OpenGL context without a window, and the director a screen of that size.
inline engine::Window& startGraphics(engine::Size screen = {640, 1136}) {
    static engine::Window* window = engine::Window::open(engine::Window::Kind::Offscreen, screen).release();
    if (!window)
        std::abort();
    return *window;
}

} // namespace test
