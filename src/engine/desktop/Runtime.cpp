#include "engine/desktop/Runtime.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/desktop/EndSignals.h"
#include "engine/desktop/SavingNotice.h"
#include "engine/file/Files.h"
#include "engine/input/Input.h"
#include "engine/java/Java.h"
#include "engine/net/Http.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "engine/text/Typefaces.h"

#include <cstring>

#include <unistd.h>

namespace engine {
namespace {

constexpr float kPartingSeconds = 2;
constexpr int kEndedByAFailure = 70;

} // namespace

Runtime::Runtime(Application& application, RunOptions options)
    : _application(application), _options(std::move(options)) {
    platform().quit = [this] { requestQuit(); };
    platform().openUrl = [](const std::string& url) {
        return java::call<bool>("picturewall/Browser", "openPage", url);
    };
    // The scene may be half built when this comes, so it is not asked to save: the stores keep what they were given.
    platform().endAfterSaving = [](const std::string& reason) {
        logError("%s: the game keeps what it has saved and ends", reason.c_str());
        store().flush();
        java::call<bool>(kHostClass, "save");
        store().checkpoint();
        _exit(kEndedByAFailure);
    };
}

bool Runtime::start() {
    const auto kind = _options.script ? Window::Kind::Offscreen : Window::Kind::OnScreen;
    // The text library makes a thread once to read the fonts. Made before the window, which gives the software
    // renderer a thread a processor, it finds one free under a limit on threads.
    shapingContext();
    _window = Window::open(kind, _options.screen, _application.surfaceFormat());
    if (!_window || !_application.onLaunch())
        return false;
    if (!_options.scene.empty() && !_application.openScene(_options.scene, _options.sceneArgument))
        return false;
    // The error output says why; a player in a window may never see it.
    if (!store().isSaving() || !files().canWrite())
        showSavingNotice();
    step();
    return true;
}

void Runtime::step() {
    const Pace pace = _options.script ? Pace::Repeatable : Pace::Live;
    java::call(kHostClass, "beginFrame");
    if (_inBackground)
        stepBackground(pace);
    else
        stepFrame(pace);
    // A store or a folder that cannot be written at all keeps failing, also in a frame that changes nothing.
    noteSaves(save() && store().isSaving() && files().canWrite());
}

bool Runtime::openScene(const std::string& layout, const json11::Json& argument) {
    const TextureCache::Batch decodingTogether;
    if (!_application.openScene(layout, argument))
        return false;
    director().update(0);
    return true;
}

void Runtime::enterBackground() {
    if (std::exchange(_inBackground, true))
        return;
    input().cancelTouches();
    _application.onBackground();
    audio().setSuspended(true);
    save();
    // The process may be ended from here on without a word.
    store().checkpoint();
}

void Runtime::enterForeground() {
    if (!std::exchange(_inBackground, false))
        return;
    audio().setSuspended(false);
    _application.onForeground();
}

bool Runtime::isQuitRequested() const {
    return _quitRequested || caughtEndSignal() != 0;
}

int Runtime::shutDown() {
    if (const int number = caughtEndSignal())
        logInfo("SIG%s: the game saves, then ends", sigabbrev_np(number));
    if (hasStarted())
        enterBackground();
    http().finishPending(kPartingSeconds);
    const bool saved = save();
    store().checkpoint();
    if (saved)
        return 0;
    logError("the game ends with values that it could not save: what was played since its saves began to fail is lost");
    return kEndedWithoutSaving;
}

bool Runtime::save() const {
    const bool engineSaved = store().flush();
    return java::call<bool>(kHostClass, "save") && engineSaved && files().holdsAllWritten();
}

} // namespace engine
