/*
 * Sets up the engine's global objects around a fresh temporary folder, which the destructor
 * deletes; the globals themselves are not put back. The file helpers build on the writable path
 * mounted here, so they come after a Sandbox is made.
 */
#include "support/Sandbox.h"

#include "engine/core/Clock.h"
#include "engine/core/Journal.h"
#include "engine/core/Random.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/store/Store.h"
#include "support/JavaRecorder.h"

#include <cstdlib>
#include <filesystem>

namespace test {

namespace fs = std::filesystem;
using namespace engine;

Sandbox::Sandbox() : _folder(fs::temp_directory_path() / "picture-wall-test-XXXXXX") {
    // Replaces the X's in place, so the paths below use the real name.
    if (!mkdtemp(_folder.data()))
        std::abort();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    files().mount(projectRoot() + "/build/assets", _folder + "/files");
    store().open(_folder + "/engine.db");
    wallClock().set(kStartTime);
    rng() = Random(1);
    journal().setEnabled(true);
    java::setBridge(&javaSide());
}

Sandbox::~Sandbox() {
    std::error_code error;
    // With an error code, a failed removal does not throw out of the destructor.
    fs::remove_all(_folder, error);
}

std::string projectRoot() {
    // The programs lie in build/<preset>/tests/ and build/<preset>/bench/.
    return fs::canonical(fs::read_symlink("/proc/self/exe").parent_path() / "../../..");
}

std::string writeFile(const std::string& name, std::string_view bytes) {
    const std::string file = files().writablePath() + name;
    files().createDirectory(path::directory(file));
    files().write(file, bytes);
    files().addSearchPath(files().writablePath(), true);
    return file;
}

std::string scratchFolder(const std::string& name) {
    // The empty last part yields the closing "/", and ".." makes it a sibling: "files/../silence/"
    // becomes "silence/".
    const std::string folder = (fs::path(files().writablePath()) / ".." / name / "").lexically_normal();
    files().createDirectory(folder);
    return folder;
}

} // namespace test
