/*
 * Calls the C++ functions that front the Java side and checks the recorded calls, the returned
 * answers, the defaults and the events coming back. A recorder stands in for Java: it keeps each
 * call's class, method, signature and arguments, and gives out answers set beforehand. The first
 * test runs a table with one row per function. The others cover what a single row cannot, such as
 * a bridge that is not there or a notification with broken JSON.
 */
#include "framework/JavaBridge.h"
#include "engine/core/Events.h"
#include "support/JavaRecorder.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;
using test::javaSide;

namespace {

// The Java side is found by name and signature alone, so a slip in either, or two arguments swapped, would go unseen.
TEST(JavaBridge, EveryFunctionCallsItsMethodWithItsSignatureAndArgumentOrder) {
    // Each row pairs a C++ call with the one Java call it must cause. When adding a bridge
    // function, add a row here, as the loop checks only what is listed.
    const struct {
        // Results are dropped here, since only the outgoing call matters.
        std::function<void()> call;
        // The stored-value functions and beOfferWallPlayer go to the activity class, the other
        // rows to the utility class.
        std::string className;
        // The Java name may differ from the C++ one: getOpenUUid calls getInstallationUUID, and
        // setGroup1_10 calls return_setGroup1_10.
        std::string method;
        // JNI notation, with parameters in brackets and the result after them:
        // "(IILjava/lang/String;)V" takes two ints and a string and returns nothing.
        std::string signature;
        // A JSON array in the order Java receives the values. It may be shorter than the C++ list:
        // GetConfig passes on its key but not its fallback.
        std::string arguments;
    } cases[] = {
        {[] { bridge::onEvent_startLevel(1, -2, "a"); }, kUtilityClass, "onEvent_startLevel", "(IILjava/lang/String;)V",
         R"([1,-2,"a"])"},
        {[] { bridge::onEvent_failLevel(1, -2, "a", "b"); }, kUtilityClass, "onEvent_failLevel",
         "(IILjava/lang/String;Ljava/lang/String;)V", R"([1,-2,"a","b"])"},
        {[] { bridge::onEvent_finishLevel(1, -2, "a"); }, kUtilityClass, "onEvent_finishLevel",
         "(IILjava/lang/String;)V", R"([1,-2,"a"])"},
        {[] { bridge::onEvent("tap"); }, kUtilityClass, "onEvent", "(Ljava/lang/String;)V", R"(["tap"])"},
        {[] { setIntSpareListForIndex(10, 3); }, kUtilityClass, "return_setIntSpareListForIndex", "(II)V", "[10,3]"},
        {[] { setGroup1_10(7); }, kUtilityClass, "return_setGroup1_10", "(I)V", "[7]"},
        {[] { ShowHighScore(900, "board"); }, kUtilityClass, "showHighScore", "(ILjava/lang/String;)V",
         R"([900,"board"])"},
        {[] { ShowShare("text"); }, kUtilityClass, "ShowShare", "(Ljava/lang/String;)V", R"(["text"])"},
        {[] { sendMail("to", "subject", "body"); }, kUtilityClass, "sendMail",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", R"(["to","subject","body"])"},
        {[] { showEvaluateDialogForDefault(); }, kUtilityClass, "showEvaluateDialogForDefault", "()V", "[]"},
        {[] { getUmAppKey(); }, kUtilityClass, "getUmAppKey", "()Ljava/lang/String;", "[]"},
        {[] { beOfferWallPlayer(); }, kActivityClass, "beOfferWallPlayer", "()Z", "[]"},
        {[] { goRating(); }, kUtilityClass, "goRating", "()V", "[]"},
        {[] { goMoreApp("publisher"); }, kUtilityClass, "goMoreApp", "(Ljava/lang/String;)V", R"(["publisher"])"},
        {[] { getAppName(); }, kUtilityClass, "getAppName", "()Ljava/lang/String;", "[]"},
        {[] { getCurVersion(); }, kUtilityClass, "getCurVersion", "()Ljava/lang/String;", "[]"},
        {[] { getAppIdOrPackageName(); }, kUtilityClass, "getPackNameStr", "()Ljava/lang/String;", "[]"},
        {[] { getOpenUUid(); }, kUtilityClass, "getInstallationUUID", "()Ljava/lang/String;", "[]"},
        {[] { getDeviceInfo(); }, kUtilityClass, "getDeviceInfo", "()Ljava/lang/String;", "[]"},
        {[] { isAppInstalled("a.b"); }, kUtilityClass, "isAppInstalled", "(Ljava/lang/String;)Z", R"(["a.b"])"},
        {[] { goToAppStore("a.b"); }, kUtilityClass, "goToAppStore", "(Ljava/lang/String;)V", R"(["a.b"])"},
        {[] { putInt("group", "key", 5); }, kActivityClass, "putIntForKey", "(Ljava/lang/String;Ljava/lang/String;I)V",
         R"(["group","key",5])"},
        {[] { putString("group", "key", "value"); }, kActivityClass, "putStringForKey",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", R"(["group","key","value"])"},
        {[] { getInt("group", "key"); }, kActivityClass, "getIntForKey", "(Ljava/lang/String;Ljava/lang/String;)I",
         R"(["group","key"])"},
        {[] { getString("group", "key"); }, kActivityClass, "getStringForKey",
         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", R"(["group","key"])"},
        {[] { getCrashReportId(); }, kUtilityClass, "getCrashKey", "()Ljava/lang/String;", "[]"},
        {[] { getChannel(); }, kUtilityClass, "getSdkChannel", "()Ljava/lang/String;", "[]"},
        {[] { sendGpCustomEvent("name", 4); }, kUtilityClass, "sendGpCustomEvent", "(Ljava/lang/String;I)V",
         R"(["name",4])"},
        {[] { setScreenKeepOn(); }, kUtilityClass, "setScreenKeepOn", "()V", "[]"},
        {[] { createSaveMp4(480, 640, "frame", 48, "/files/", 24); }, kUtilityClass, "createSaveMp4",
         "(Ljava/lang/String;Ljava/lang/String;I)V", R"(["/files/","frame",48])"},
        {[] { createShareMp4(480, 640, "frame", 48, "/files/", 24); }, kUtilityClass, "createShareMp4",
         "(Ljava/lang/String;Ljava/lang/String;I)V", R"(["/files/","frame",48])"},
        {[] { createSaveImg("/files/", "share.jpg"); }, kUtilityClass, "createSaveImg",
         "(Ljava/lang/String;Ljava/lang/String;)V", R"(["/files/","share.jpg"])"},
        {[] { createShareImg("/files/", "share.jpg"); }, kUtilityClass, "createShareImg",
         "(Ljava/lang/String;Ljava/lang/String;)V", R"(["/files/","share.jpg"])"},
        {[] { getDeviceMemory(); }, kUtilityClass, "getDeviceMemory", "()I", "[]"},
        {[] { getPrefXmlsSize(); }, kUtilityClass, "getPrefXmlSizeInfo", "()Ljava/lang/String;", "[]"},
        {[] { GetConfig("key", "fallback"); }, kUtilityClass, "GetUMConfig", "(Ljava/lang/String;)Ljava/lang/String;",
         R"(["key"])"},
    };
    for (const auto& each : cases) {
        // Clearing first makes the count of one and the front entry belong to this row alone.
        javaSide().calls.clear();
        each.call();
        // This must be an assertion that stops the test, because front() on an empty list is
        // undefined.
        ASSERT_EQ(javaSide().calls.size(), 1U) << each.method;
        const java::Call& call = javaSide().calls.front();
        EXPECT_EQ(call.className, each.className) << each.method;
        EXPECT_EQ(call.method, each.method);
        EXPECT_EQ(call.signature, each.signature) << each.method;
        // argumentsOf gives a list with one entry per call, hence the extra pair of brackets
        // around the single expected entry.
        EXPECT_EQ(javaSide().argumentsOf(each.method).dump(), "[" + each.arguments + "]");
    }

    // These two functions never reach Java, and the safe area is reported as 0.
    javaSide().calls.clear();
    shakeDevice();
    EXPECT_EQ(getSafeAeraTopPercent(), 0);
    EXPECT_TRUE(javaSide().calls.empty());
}

TEST(JavaBridge, ResultsComeBackFromTheJavaSide) {
    // Answers are filed under the Java method's name, not the C++ function's.
    javaSide().answer("getInstallationUUID", std::string("id-1"));
    javaSide().answer("getDeviceMemory", 2048);
    javaSide().answer("isAppInstalled", true);
    javaSide().answer("GetUMConfig", std::string("remote"));
    EXPECT_EQ(getOpenUUid(), "id-1");
    EXPECT_EQ(getDeviceMemory(), 2048);
    EXPECT_TRUE(isAppInstalled("a.b"));
    EXPECT_EQ(GetConfig("key", "fallback"), "remote");
}

TEST(JavaBridge, MissingMethodsGiveTheirDefaults) {
    // With no bridge at all, numbers come back as -1, strings as empty and booleans as false,
    // while GetConfig hands back the caller's own fallback.
    java::setBridge(nullptr);
    EXPECT_EQ(getDeviceMemory(), -1);
    EXPECT_EQ(getInt("group", "key"), -1);
    EXPECT_EQ(GetConfig("key", "fallback"), "fallback");
    EXPECT_EQ(getAppIdOrPackageName(), "");
    EXPECT_FALSE(isAppInstalled("a.b"));
}

TEST(JavaBridge, AVideoIsNamedByFolderPrefixAndLastFrame) {
    // Three of the six arguments cross over, and in a new order: folder, prefix, then last frame
    // 48. The sizes 480 and 640 and the final 24 stay behind.
    createShareMp4(480, 640, "frame", 48, "/files/", 24);
    EXPECT_EQ(javaSide().calls.at(0).signature, "(Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(javaSide().argumentsOf("createShareMp4").dump(), R"([["/files/","frame",48]])");
}

TEST(JavaBridge, NotificationsArriveAsEventsEvenWhenBroken) {
    std::string heard;
    // The address of heard serves as the listener's key, and each payload is appended as text so
    // that order and content are checked together.
    events().listen(&heard, "VMPercent", [&](const Payload& payload) { heard += payload.json().dump(); });
    executeCppNotiFun("VMPercent", R"({"percent": 40})");
    // Text that cannot be parsed still raises the event, with a null payload, so listeners have to
    // cope with null.
    executeCppNotiFun("VMPercent", "{broken");
    EXPECT_EQ(heard, R"({"percent":40}null)");
    // The broken notification is counted in the map as well.
    EXPECT_EQ(g_notifyEventsMap["VMPercent"].size(), 2U);
}

} // namespace
