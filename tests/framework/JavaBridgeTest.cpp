#include "framework/JavaBridge.h"
#include "engine/core/Events.h"
#include "support/JavaRecorder.h"

#include <gtest/gtest.h>

using namespace engine;
using test::javaSide;

namespace {

TEST(JavaBridge, MissingMethodsGiveTheirDefaults) {
    java::setBridge(nullptr);
    EXPECT_EQ(getDeviceMemory(), -1);
    EXPECT_EQ(getInt("group", "key"), -1);
    EXPECT_EQ(GetConfig("key", "fallback"), "fallback");
    EXPECT_EQ(getAppIdOrPackageName(), "");
    EXPECT_FALSE(isAppInstalled("a.b"));
}

TEST(JavaBridge, AVideoIsNamedByFolderPrefixAndLastFrame) {
    createShareMp4(480, 640, "frame", 48, "/files/", 24);
    EXPECT_EQ(javaSide().calls.at(0).signature, "(Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(javaSide().argumentsOf("createShareMp4").dump(), R"([["/files/","frame",48]])");
}

TEST(JavaBridge, NotificationsArriveAsEventsEvenWhenBroken) {
    std::string heard;
    events().listen(&heard, "VMPercent", [&](const Payload& payload) { heard += payload.json().dump(); });
    executeCppNotiFun("VMPercent", R"({"percent": 40})");
    executeCppNotiFun("VMPercent", "{broken");
    EXPECT_EQ(heard, R"({"percent":40}null)");
    EXPECT_EQ(g_notifyEventsMap["VMPercent"].size(), 2U);
}

} // namespace
