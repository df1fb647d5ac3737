// The native methods of the Java class "com/facebook/appevents/a/AdJniHelper". Java calls them on the main thread.
// An event for a key that nobody keeps is ignored.
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdConditionGameResume.h"
#include "engine/java/Jni.h"

using ad::AdAdapter;
using engine::java::toText;

namespace {

template <class Event, class... Args>
void tellAdapter(JNIEnv* env, jstring key, Event event, const Args&... arguments) {
    if (AdAdapter* adapter = ad::AdAdapterFactory::getInstance()->getAdapter(toText(env, key)))
        (adapter->*event)(arguments...);
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnPauseGameByAd(JNIEnv*, jclass) {
    ad::AdConditionGameResume::shared()->resumeBySdk();
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdStartLoading(JNIEnv* env, jclass,
                                                                                        jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdStartLoading);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoaded(JNIEnv* env, jclass, jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdLoaded);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdLoadError(JNIEnv* env, jclass, jstring key,
                                                                                     jboolean flag, jstring message) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdLoadError, flag != JNI_FALSE, toText(env, message));
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnChangeLoadedState2Failed(JNIEnv* env, jclass,
                                                                                                  jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackChangeLoadedState2Failed);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_onSdkAdContinue(JNIEnv* env, jclass, jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnSdkAdContinue);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdShow(JNIEnv* env, jclass, jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdShow);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClicked(JNIEnv* env, jclass, jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdClicked);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnAdClosed(JNIEnv* env, jclass, jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdClosed);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeOnVideoAdRewardGot(JNIEnv* env, jclass,
                                                                                          jstring key) {
    tellAdapter(env, key, &AdAdapter::sdkCallbackOnAdVideoAdRewardGot);
}

JNIEXPORT void JNICALL Java_com_facebook_appevents_a_AdJniHelper_nativeCallbackOnPriceReady(JNIEnv* env, jclass,
                                                                                            jstring key, jfloat price) {
    if (ad::AdBidder* bidder = ad::AdBidderFactory::getInstance()->getBidder(toText(env, key)))
        bidder->nativeCallbackOnPriceReady(price);
}

} // extern "C"
