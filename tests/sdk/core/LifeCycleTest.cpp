/*
 * Drives the sdk through launches, level starts and ends, and moves to the background, with a wall
 * clock that moves only when a test says so. What the sdk books is read from the Java store, and
 * what it reports is read from the gateway. init comes first wherever times are measured, since
 * spans are counted from it. Play time, level time and behaviour reports share that clock, so the
 * expected sums follow from the seconds passed.
 */
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/core/UserBehaviorData.h"
#include "engine/core/Clock.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testing;
using json11::Json;
using test::kStartTime;

namespace {

class LifeCycleTest : public Test {
protected:
    LifeCycleTest() { java.answer("getAppVersion", 12); }

    static void pass(int seconds) { engine::wallClock().advance(seconds); }
    // A missing key or a value of another type throws, so a value that was never written fails the
    // test instead of passing as zero.
    int stored(const std::string& key) const { return std::get<int>(java.stored.at(key)); }

    test::JavaRecorder& java = test::javaSide();
    TorvaneSdk& sdk = *TorvaneSdk::getInstance();
    TorvaneFile& file = *TorvaneFile::getInstance();
    TorvaneDelegate delegate;
};

TEST_F(LifeCycleTest, TheFirstLaunchRecordsItsFacts) {
    sdk.init(&delegate, 7, 7);
    EXPECT_EQ(stored("TorvaneFirstLaunchSec"), kStartTime);
    EXPECT_EQ(stored("TorvaneFirstLaunchMin"), kStartTime / 60);
    EXPECT_EQ(stored("StatisticsFirstVersionCode"), 12);
    EXPECT_EQ(stored("TorvaneLoginGameNum"), 1);
    EXPECT_EQ(stored("isNewUser_1"), 1);
    EXPECT_TRUE(file.isFirstLaunchGame());
    EXPECT_EQ(java.count("setGameLaunchFinished"), 1);
}

TEST_F(LifeCycleTest, ALaterLaunchKeepsThem) {
    // The whole store is replaced, so these five values are all that the launch finds; the login
    // count alone goes up, from 4 to 5.
    java.stored = {{"isNewUser_1", 1},
                   {"TorvaneFirstLaunchSec", 6000},
                   {"StatisticsFirstVersionCode", 3},
                   {"TorvaneLoginGameNum", 4},
                   {"RandomUUID", std::string("known")}};
    sdk.init(&delegate, 7, 7);
    EXPECT_FALSE(file.isFirstLaunchGame());
    EXPECT_EQ(stored("TorvaneFirstLaunchSec"), 6000);
    EXPECT_EQ(stored("StatisticsFirstVersionCode"), 3);
    EXPECT_EQ(stored("TorvaneLoginGameNum"), 5);
    EXPECT_EQ(file.getRandomUUID(), "known");
}

TEST_F(LifeCycleTest, PlayTimeCountsTheForegroundOnlyWithinItsBounds) {
    sdk.init(&delegate, 7, 7);
    int total = 0;
    // One span counts for at most 36000 seconds, so 11 hours, or 39600, add only 36000, and a
    // clock set back by 500 adds nothing. The total runs 30, 36030, 72030, 72030.
    for (const auto& [span, counted] : {std::pair{30, 30}, {36000, 36000}, {11 * 3600, 36000}, {-500, 0}}) {
        pass(span);
        sdk.applicationDidEnterBackground();
        total += counted;
        EXPECT_EQ(stored("TorvaneGameTotalTimeSec"), total) << span;
        // These seconds pass in the background and must not show up in the next total.
        pass(1000);
        sdk.applicationWillEnterForeground();
    }
    EXPECT_EQ(TorvaneUserData::getInstance()->getCurPlayGameTimeSec(), total);
}

TEST_F(LifeCycleTest, ALevelEndBooksBothClocksWithoutCountingASecondTwice) {
    java.stored["isNewUser_1"] = 1;
    sdk.init(&delegate, 7, 7);
    pass(5);
    // No level was started, so this end books no level time and no play, though its 5 seconds
    // still count as game time.
    sdk.levelEnd(3, 1);
    EXPECT_EQ(stored("TorvaneLevelTotalTimeSec"), 0);

    sdk.levelStart(3);
    pass(20);
    sdk.levelEnd(3, 1);
    pass(7);
    sdk.applicationDidEnterBackground();
    EXPECT_EQ(stored("TorvaneLevelTotalTimeSec"), 20);
    // All the foreground time once: 5 before the level, 20 in it and 7 after it.
    EXPECT_EQ(stored("TorvaneGameTotalTimeSec"), 32);
    EXPECT_EQ(stored("PlayNumForLevel:3"), 1);
}

TEST_F(LifeCycleTest, TheDeviceIdIsAskedForUntilOneIsStored) {
    sdk.requestDeviceId();
    java.stored["UserDeviceId"] = std::string("id");
    sdk.requestDeviceId();
    // Only the first call reaches Java, because the second finds a stored id.
    EXPECT_EQ(java.count("requestDeviceId"), 1);
}

TEST_F(LifeCycleTest, BehaviourIsReportedOnlyOnceSwitchedOn) {
    const test::Gateway gateway;
    UserBehaviorData& behavior = *UserBehaviorData::getInstance();
    sdk.init(&delegate, 7, 7);
    // Entering the background gives no report while the switch is off.
    sdk.applicationDidEnterBackground();
    test::runFor(0.1);
    EXPECT_THAT(gateway.requests("behaviour_user"), IsEmpty());
    EXPECT_THAT(gateway.requests("behaviour_login"), IsEmpty());

    sdk.setIsUserBehaviorData(true);
    behavior.sendUserInfo();
    behavior.sendGameOutInfo(false);
    test::runFor(0.1);
    engine::wallClock().set(kStartTime + 86400);
    // Only clicks made before the start button's time is set are counted, so of these two the
    // report has one: 900,1.
    behavior.addClickNumBeforeStartButton();
    behavior.setStartButtonTimeMsec(900);
    behavior.addClickNumBeforeStartButton();
    behavior.sendUserInfo();
    behavior.sendGameOutInfo(true);
    test::runFor(0.1);

    const Json::array users = gateway.requests("behaviour_user");
    ASSERT_THAT(users, SizeIs(2));
    EXPECT_TRUE(users[0]["data"]["deviceInfo"].is_string());
    // The device is described in the first report only. The day that went by shows in the second
    // one's time and in its 86400.
    EXPECT_TRUE(users[1]["data"]["deviceInfo"].is_null());
    EXPECT_EQ(users[1]["data"]["usInfo"].string_value(), std::to_string(kStartTime + 86400) + ",1,86400,0,0,0,1");
    const Json::array logins = gateway.requests("behaviour_login");
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_EQ(logins[0]["data"]["loginInfo"].string_value(), "900,1,0,0,0");
}

TEST_F(LifeCycleTest, BehaviourReportsCarryTheSecondsOfTheirTimePast2038) {
    // Midnight at the start of 2040 in UTC plus 12 hours. It is above 2,147,483,647, the largest
    // 32-bit signed value, so seconds squeezed into an int would not survive.
    constexpr std::int64_t kNoon2040 = 2'208'988'800 + 43'200;
    engine::wallClock().set(kNoon2040);
    const test::Gateway gateway;
    sdk.init(&delegate, 7, 7);
    sdk.setIsUserBehaviorData(true);
    engine::wallClock().set(kNoon2040 + 86400);
    UserBehaviorData::getInstance()->sendUserInfo();
    test::runFor(0.1);

    const Json::array users = gateway.requests("behaviour_user");
    ASSERT_THAT(users, SizeIs(1));
    EXPECT_EQ(users[0]["data"]["createTime"], kNoon2040);
    EXPECT_EQ(users[0]["data"]["usInfo"].string_value(), std::to_string(kNoon2040 + 86400) + ",1,86400,0,0,0,1");
}

TEST_F(LifeCycleTest, AShotIsAddedToTheRecordOfItsPlay) {
    UserBehaviorData& behavior = *UserBehaviorData::getInstance();
    file.setCurLevel(2);
    sdk.levelStart(2);
    sdk.levelShootStart();
    behavior.addCurMoveTimeMsecString(40);
    // Two corners in any order become one box, lowest values first: (10,80) and (30,20) are
    // written as 10,20,30,80.
    behavior.setCurAreaVec2({10, 80});
    behavior.setCurAreaVec2({30, 20});
    behavior.shot.drops = 5;
    sdk.levelShootEnd();
    // The second field varies, so only its digits are matched. The first shot of level 2 is step
    // 1; a step without a shot gives a bare "@".
    EXPECT_THAT(behavior.getLevelInfoForShootStep(2, 1), MatchesRegex("1,[0-9]+,40,@10,20,30,80,0,0,0,5,0,@"));
    EXPECT_EQ(behavior.getLevelInfoForShootStep(2, 2), "@");
}

} // namespace
