#include "TorvaneSdk/TorVaneClass/AdSource/AdSourcePlatformUtils.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "engine/java/Java.h"
#include "engine/java/Jni.h"

namespace adsource {
namespace {

constexpr const char* kJavaClass = "com/facebook/appevents/b/AdSourceUtils";

} // namespace

void AdSourcePlatformUtils::callFacebookApi() {
    engine::java::call(kJavaClass, "callFacebookApi");
}

void AdSourcePlatformUtils::callGoogleReferrerApi() {
    engine::java::call(kJavaClass, "callGoogleReferrerApi");
}

void AdSourcePlatformUtils::requestGoogleReferrerBroadcast() {
    engine::java::call(kJavaClass, "requestGoogleReferrerBroadcast");
}

void AdSourcePlatformUtils::sendUserRetain() {
    engine::java::call(kJavaClass, "sendUserRetain");
}

void AdSourcePlatformUtils::requestServerDate() {
    engine::java::call(kJavaClass, "requestServerDate");
}

} // namespace adsource

using adsource::AdSourceUtils;
using engine::java::toText;

// Java calls these on the main thread.
extern "C" {

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeCallS2S(JNIEnv*, jclass) {
    AdSourceUtils::getInstance()->callS2SApi();
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_nativeSendLog(JNIEnv*, jclass) {
    AdSourceUtils::getInstance()->sendLogs();
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerApi(JNIEnv* env, jclass,
                                                                                            jstring referrer) {
    AdSourceUtils::getInstance()->platformCallback_onGoogleReferrerApiGot(toText(env, referrer));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveGoogleReferrerBroadcast(JNIEnv* env, jclass,
                                                                                                  jstring referrer) {
    AdSourceUtils::getInstance()->platformCallback_onGoogleReferrerBroadcastGot(toText(env, referrer));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_b_AdSourceUtils_receiveFacebookApi(JNIEnv* env, jclass,
                                                                                      jstring referrer) {
    AdSourceUtils::getInstance()->platformCallback_onFacebookApiGot(toText(env, referrer));
}

} // extern "C"
