// Times past the last second of a signed 32-bit integer, in January 2038, and on to 2106, the last that the stores
// keep in their 32 bits.
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"

#include <limits>

using namespace testing;
using test::kDay;

namespace {

constexpr std::int64_t kLastIntSecond = std::numeric_limits<int>::max();
// Noon of the first of January, as for 2106 below, so a test can pass some minutes without
// reaching another day.
constexpr std::int64_t kNoon2040 = 2'208'988'800 + kDay / 2;
constexpr std::int64_t kNoon2106 = 4'291'747'200 + kDay / 2;

TEST(StoredSecondTest, AKeptSecondReadsBackAsTheOneItStandsFor) {
    for (const std::int64_t second : {std::int64_t{0}, test::kStartTime, kLastIntSecond, kLastIntSecond + 1, kNoon2040,
                                      kNoon2106, kLastStoredSecond}) {
        EXPECT_EQ(storedSecond(toStoredSecond(second)), second) << second;
    }
    // Noon in 2040 is second 2209032000, and less 2^32 that is the negative number here. Changing
    // this form would make times already in a store unreadable.
    EXPECT_EQ(toStoredSecond(kNoon2040), -2'085'935'296) << "kept as older versions wrote it";
    // A number that 32 bits cannot hold reads as zero; it is not wrapped into some other valid
    // time.
    for (const std::int64_t damaged : {std::int64_t{1} << 32, std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(storedSecond(damaged), 0) << damaged;
    // Both differences are too large for an int, so they stop at its ends. A plain cast could turn
    // a long span forward into a negative one.
    EXPECT_EQ(spanBetween(test::kStartTime, kNoon2106), std::numeric_limits<int>::max());
    EXPECT_EQ(spanBetween(kNoon2106, 0), std::numeric_limits<int>::min());
}

/// An install whose first launch is at the moment of the parameter.
class FarClockTest : public test::StatisticsFixture, public WithParamInterface<std::int64_t> {
protected:
    // The clock and the stored first launch have to agree before start(), or the install would
    // seem older or younger than it is. The second is stored in its wrapped form, while the
    // minute, about 71.5 million even in 2106, fits an int as it is.
    FarClockTest() {
        engine::wallClock().set(static_cast<double>(launch()));
        java.stored["TorvaneFirstLaunchSec"] = toStoredSecond(launch());
        java.stored["TorvaneFirstLaunchMin"] = static_cast<int>(launch() / 60);
    }

    static std::int64_t launch() { return GetParam(); }
    static std::string today() { return std::to_string(launch() / kDay); }
    static std::string dayText(int index) { return usageRecord()[std::to_string(index)].string_value(); }
};

// Play of 60 and 30 seconds makes the 90. The 90 seconds away do not open a new use but the 121
// do, hence 2 uses, and time away is not added to the play time.
TEST_P(FarClockTest, UsesAndPlayTimeAreCounted) {
    start();
    pass(60);
    usage.onPause();
    pass(90);
    usage.onResume();
    pass(30);
    usage.onPause();
    pass(121);
    usage.onResume();

    EXPECT_THAT(dayText(0), StartsWith("1,90,2,"));
    EXPECT_EQ(usage.getTodayPlaySeconds(), 90);
    EXPECT_EQ(usageRecord()["firstLoginTime"], toStoredSecond(launch())) << "kept in its 32 bits";
}

// The last exit is stored as 60 seconds before the launch, so enterGame carries on that visit: the
// count stays at 1 and only the 30 seconds are added. In the 2038 run the expected text is
// {"24855":1}.
TEST_P(FarClockTest, AReturnWithinTwoMinutesIsTheSameVisit) {
    java.stored["ReturnExitGameSec"] = toStoredSecond(launch() - 60);
    java.stored["c1_nfd"] = R"({")" + today() + R"(":1})";
    start();
    retained.enterGame();
    pass(30);
    retained.exitGame();

    EXPECT_EQ(storedText("c1_nfd"), R"({")" + today() + R"(":1})");
    EXPECT_EQ(storedText("c2_sfd"), R"({")" + today() + R"(":30})");
    EXPECT_EQ(java.stored.at("ReturnExitGameSec"), test::JavaRecorder::Value(toStoredSecond(launch() + 30)));
}

TEST_P(FarClockTest, SpansSinceAMarkOrTheFirstLaunchAreTheSecondsThatPassed) {
    TorvaneTool& tool = *TorvaneTool::getInstance();
    tool.setStartTime("mark");
    pass(45);
    EXPECT_EQ(tool.getIntervalTimeForStart("mark"), 45);
    EXPECT_EQ(tool.getIntervalSecForFirstLaunch(), 45);
    EXPECT_EQ(tool.getIntervalDayForFirstLaunch(), 1);

    using enum ServerSendController::SERVER_TYPE;
    ServerSendController& throttle = *ServerSendController::getInstance();
    // Two days on, the 2038 run is past the last signed second too, so the time of the send is
    // kept in wrapped form there.
    pass(2 * kDay);
    throttle.onSendSuccess(UsageSync);
    // Exactly 600 seconds after a successful send the next one is still held back; it takes one
    // more.
    pass(600);
    EXPECT_FALSE(throttle.isSendCheckOk(UsageSync));
    pass(1);
    EXPECT_TRUE(throttle.isSendCheckOk(UsageSync));
}

// From a minute before the end of 32 bits, every count runs across it.
std::string yearOf(const TestParamInfo<std::int64_t>& info) {
    // Names go by index, so this list must have the order and at least the length of the Values
    // below. GoogleTest takes only letters, digits and underscores in such a name.
    constexpr const char* kNames[] = {"Across2038", "In2040", "In2106"};
    return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Seconds, FarClockTest, Values(kLastIntSecond - 60, kNoon2040, kNoon2106), yearOf);

} // namespace
