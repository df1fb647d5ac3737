#pragma once

#include "engine/core/Json.h"
#include "engine/desktop/Frame.h"
#include "engine/desktop/Window.h"

namespace engine {

/// The Java class through which the desktop host and the engine talk.
constexpr const char* kHostClass = "picturewall/host/Engine";
/// The exit status of a run that ends with values that never reached the disk, the usual one of a failure to write: a
/// caller must not take a run whose play is lost for one that went well.
constexpr int kEndedWithoutSaving = 74;

struct RunOptions {
    Size screen;
    bool script = false;
    /// The layout to go to after start-up; none when empty.
    std::string scene;
    json11::Json sceneArgument;
};

/// One run of the application: its window, its launch, its frames, and whether it is in the background.
class Runtime {
public:
    Runtime(Application& application, RunOptions options);

    /// Opens the window, launches and runs the first frame. False, with the reason logged, when that fails.
    bool start();
    bool hasStarted() const { return _window != nullptr; }
    /// One frame of the host and of the engine, without drawing.
    void step();
    bool openScene(const std::string& layout, const json11::Json& argument);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

    void requestQuit() { _quitRequested = true; }
    /// Also once SIGTERM, SIGINT or SIGHUP has come.
    bool isQuitRequested() const;
    /// Goes to the background, so that the game saves, and gives its last reports a moment to leave. Gives the exit
    /// status: 0, or `kEndedWithoutSaving` with a line that says so.
    int shutDown();

    Window& window() const { return *_window; }

private:
    /// Whether everything that the stores and the files of the writable folder were given is on the disk.
    bool save() const;

    Application& _application;
    RunOptions _options;
    std::unique_ptr<Window> _window;
    bool _inBackground = false;
    bool _quitRequested = false;
};

} // namespace engine
