/*
 * Sends level events and a rank score through the framework, then compares what reaches the
 * statistics report, the Java side and the web gateway. The level test needs its statistics switch
 * set before start(), and the rank test needs its server address and path set before the score
 * goes out. The last test builds the app's name from canned Java answers.
 */
#include "framework/Analytics.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "framework/BaseSingletons.h"
#include "framework/CGConst.h"
#include "sdk/stats/StatisticsFixture.h"

using json11::Json;

namespace {

using Analytics = test::ReportingFixture;

TEST_F(Analytics, LevelEventsReachTheStatisticsWholeAndTheJavaSideInPart) {
    file.setLevelStatisticsUser(true);
    start();
    const struct {
        std::function<void()> send;
        std::string modeTypeAndResults, text;
    } cases[] = {
        {[] { onEvent_startLevel(10, -3, "label"); }, "[10,1,0,0,0,0,0]", ""},
        {[] { onEvent_finishLevel(10, -3, "label", "won", 1, 2, 3, 4, 5); }, "[10,2,1,2,3,4,5]", "won"},
        {[] { onEvent_failLevel(10, -3, "label", "lost"); }, "[10,3,0,0,0,0,0]", "lost"},
        {[] { onEvent_quitLevel(10, -3, "left"); }, "[10,4,0,0,0,0,0]", "left"},
        {[] { onEvent_replayLevel(10, -3, "again"); }, "[10,5,0,0,0,0,0]", "again"},
    };
    for (const auto& each : cases) {
        each.send();
        const Json::array reports = received("level_report");
        ASSERT_FALSE(reports.empty());
        // Earlier cases leave their reports in the list, so the newest one is read.
        const Json& values = reports.back()[0]["f"];
        Json::array picked;
        for (const size_t position : {2, 3, 7, 8, 9, 10, 11})
            picked.push_back(values[position]);
        EXPECT_EQ(values[0], -3);
        EXPECT_EQ(Json(picked).dump(), each.modeTypeAndResults);
        // The free text travels compressed, apart from the numbers, and is unpacked before
        // comparing.
        EXPECT_EQ(TorvaneTool::getInstance()->decompress(reports.back()[0]["r"].string_value()), each.text);
    }
    // Java still gets the level and the -3, but empty strings where the label and the reason were.
    EXPECT_EQ(java.argumentsOf("onEvent_startLevel").dump(), R"([[10,-3,""]])");
    EXPECT_EQ(java.argumentsOf("onEvent_finishLevel").dump(), R"([[10,-3,""]])");
    EXPECT_EQ(java.argumentsOf("onEvent_failLevel").dump(), R"([[10,-3,"",""]])");
}

TEST_F(Analytics, ALevelsScoreGoesToTheRankServer) {
    initBaseDefMosk();
    g_const->levelScorePath = "/level";
    g_const->rankServerBase = gateway.url();
    gVossaLevelScoreRport(7, 120, "x");
    settle();
    EXPECT_EQ(gateway.requests().at(0)["target"], "/level");
    // Percent-decoded, the data is [7,120,"","x"].
    EXPECT_EQ(gateway.requests().at(0)["body"], "act=-1&data=%5B7%2C120%2C%22%22%2C%22x%22%5D");
}

TEST(AppInfo, NamesTheAppWithOrWithoutItsPackage) {
    test::javaSide().answer("getAppName", std::string("Wall"));
    test::javaSide().answer("getPackNameStr", std::string("a.b"));
    test::javaSide().answer("getCurVersion", std::string("1.0"));
    EXPECT_EQ(getAppInfo(true), "Wall_a.b_1.0");
    // Without the package both underscores stay, giving "Wall__1.0".
    EXPECT_EQ(getAppInfo(false), "Wall__1.0");
}

} // namespace
