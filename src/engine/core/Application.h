#pragma once

#include <string>

namespace json11 {
class Json;
}

namespace engine {

struct SurfaceFormat {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 8;
    int samples = 0;
};

/// The program that the engine runs. Constructing one makes it the current one.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* current();

    /// Asked before the drawing surface exists.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Sets the first scene. The surface, the files and the stores are ready.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// Replaces the scene by that of a layout, for `--scene` and for scripts; false when there is no such scene.
    virtual bool openScene(const std::string& layout, const json11::Json& argument) = 0;
};

} // namespace engine
