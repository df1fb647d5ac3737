// The native methods of the Java class "a/a/a/platform". Java calls them on the main thread.
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "engine/core/Events.h"
#include "engine/java/Jni.h"

using engine::java::toText;

extern "C" {

JNIEXPORT jboolean JNICALL Java_a_a_a_platform_nativeIsTorvaneHasDeviceId(JNIEnv*, jclass) {
    return !TorvaneFile::getInstance()->getDeviceId().empty();
}

// Nothing is queued: a message that comes before the launch finds no listener and is gone.
JNIEXPORT void JNICALL Java_a_a_a_platform_nativeSendMessage2Cpp(JNIEnv* env, jclass, jstring event, jstring data) {
    engine::events().send(toText(env, event), engine::Payload::ofText(toText(env, data)));
}

// The only way by which a device id reaches the store.
JNIEXPORT void JNICALL Java_a_a_a_platform_nativeTorvaneRequesInterstitialAdMapCallback(JNIEnv* env, jclass,
                                                                                        jstring deviceId) {
    const std::string id = toText(env, deviceId);
    TorvaneAdController::getInstance()->firstRequestAdMap(id);
    TorvaneIconAdController::getInstance()->firstRequestAd(id);
    TorvaneTableViewAdController::getInstance()->firstRequestAd(id);
}

JNIEXPORT void JNICALL Java_a_a_a_platform_nativeTorvaneInterstitialAdCallback(JNIEnv* env, jclass, jstring text) {
    if (TorvaneDelegate* delegate = TorvaneSdk::getInstance()->getTorvaneDelegate())
        delegate->torvaneInterstitialAdCallback(toText(env, text));
}

JNIEXPORT jboolean JNICALL Java_a_a_a_platform_nativeIsHasTorvaneInterstitialAd(JNIEnv* env, jclass, jstring position) {
    return TorvaneAdController::getInstance()->isHasAd(toText(env, position));
}

} // extern "C"
