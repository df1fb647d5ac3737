// What Java calls in the game: the library's load entry, and the activity's notification method.
#include "app/AppShell.h"
#include "engine/core/Log.h"
#include "engine/java/Jni.h"
#include "framework/JavaBridge.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::logDebug("main: the library is loaded");
    // Never deleted: the engine's registry holds it for as long as the process lives.
    new AppShell;
    return engine::java::attach(machine);
}

JNIEXPORT void JNICALL Java_picturewall_app_GameActivity_CPPNotiFun(JNIEnv* env, jclass, jstring name, jstring json) {
    const std::string event = engine::java::toText(env, name);
    engine::logInfo("CPPNotiFun: %s", event.c_str());
    executeCppNotiFun(event, engine::java::toText(env, json));
}

} // extern "C"
