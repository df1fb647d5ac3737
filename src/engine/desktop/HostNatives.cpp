// The native methods of the desktop host's class picturewall.host.Engine.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/desktop/EndSignals.h"
#include "engine/desktop/Runtime.h"
#include "engine/desktop/Script.h"
#include "engine/desktop/WindowLoop.h"
#include "engine/file/Files.h"
#include "engine/java/Jni.h"
#include "engine/store/Store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <filesystem>
#include <malloc.h>

namespace engine {
namespace {

using json11::Json;

constexpr int kBadOptionStatus = 2;
/// Blocks above this size are mapped one by one, and go back to the system when freed.
constexpr int kLargestHeapBlock = 1024 * 1024;

/// A path of the launch, by the bytes that the host's own file functions use for it, so that both sides reach the
/// same folder whatever the locale's character set.
std::string fileNameOf(JNIEnv* env, const Json& launch, const char* key) {
    jstring name = java::toJava(env, launch[key].string_value());
    std::string fileName = java::toFileName(env, name);
    env->DeleteLocalRef(name);
    return fileName;
}

/// The error with which a folder refuses to be made or written in, as the writable folder is judged when it is
/// mounted; 0 when it takes what is written.
int writeErrorOf(const std::string& folder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    std::error_code looked;
    if (!std::filesystem::is_directory(folder, looked))
        return made ? made.value() : ENOTDIR;
    return access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

/// False, with one line that says why, when the data folder holds something that keeps the game from saving and that
/// the player can mend: the start is refused rather than a whole run lost.
bool prepareServices(JNIEnv* env, const Json& launch) {
    const std::string dataFolder = fileNameOf(env, launch, "data");
    if (!files().mount(fileNameOf(env, launch, "assets"), dataFolder + "/files"))
        return false;
    const std::string storePath = dataFolder + "/engine.db";
    if (!Store::canReach(storePath)) {
        logError("the store %s cannot be opened: its path is too long; choose a shorter data folder to play",
                 storePath.c_str());
        return false;
    }
    store().open(storePath);

    platform().settingsFile = fileNameOf(env, launch, "settings");
    platform().servicesUrl = launch["services"].string_value();
    platform().language = launch["language"].string_value();

    if (launch["seed"].is_number())
        rng() = Random(launch["seed"].int64_value());
    // A clock that is set moves only with the frames.
    if (launch["script"].bool_value())
        wallClock().set(static_cast<double>(wallClock().unixSeconds()));
    return true;
}

int run(JNIEnv* env, const Json& launch) {
    // From here on a signal to end waits for the game to save.
    catchEndSignals();
    // Decoded pictures and textures are large and come and go with the scenes. Left to the heap, their memory would
    // stay with the process once freed, since the heap raises its own threshold for mapping after each such block.
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    std::string error;
    RunOptions options{.screen = {launch["width"].int_value(), launch["height"].int_value()},
                       .script = launch["script"].bool_value(),
                       .scene = launch["scene"].string_value(),
                       .sceneArgument = Json::parse(launch["argument"].string_value(), error)};
    if (!error.empty()) {
        logError("--argument is %s", error.c_str());
        return kBadOptionStatus;
    }
    if (!Application::current()) {
        logError("the library made no application when it was loaded");
        return 1;
    }

    if (!prepareServices(env, launch))
        return 1;
    // Never destroyed: the game's singletons hold textures of its window until the process ends.
    static Runtime& runtime = *new Runtime(*Application::current(), std::move(options));
    try {
        return launch["script"].bool_value() ? runScript(runtime) : runInWindow(runtime);
    } catch (const std::exception& failure) {
        // Memory or a thread refused under a limit that the virtual machine lives with.
        platform().endAfterSaving(std::string("the game cannot go on: ") + failure.what());
        return 1;
    }
}

} // namespace
} // namespace engine

extern "C" {

JNIEXPORT jint JNICALL Java_picturewall_host_Engine_run(JNIEnv* env, jclass, jstring launch) {
    // The virtual machine has switched to the user's locale, in which printf may write 1.5 as "1,5".
    std::setlocale(LC_NUMERIC, "C");
    return engine::run(env, json11::Json::parse(engine::java::toText(env, launch)));
}

JNIEXPORT jlong JNICALL Java_picturewall_host_Engine_nowMillis(JNIEnv*, jclass) {
    return engine::wallClock().unixMilliseconds();
}

JNIEXPORT void JNICALL Java_picturewall_host_Engine_storeText(JNIEnv* env, jclass, jstring key, jstring text) {
    engine::store().setString(engine::java::toText(env, key), engine::java::toText(env, text));
}

JNIEXPORT jboolean JNICALL Java_picturewall_host_Engine_refusesWriting(JNIEnv* env, jclass, jstring folder) {
    return engine::refusesWriting(engine::writeErrorOf(engine::java::toFileName(env, folder)));
}

JNIEXPORT jboolean JNICALL Java_picturewall_host_Engine_canName(JNIEnv* env, jclass, jstring path) {
    struct stat info {};
    return lstat(engine::java::toFileName(env, path).c_str(), &info) == 0 || errno != ENAMETOOLONG;
}

JNIEXPORT jint JNICALL Java_picturewall_host_Engine_randomBits(JNIEnv*, jclass) {
    return static_cast<jint>(engine::rng()());
}
}
