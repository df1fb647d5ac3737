/*
 * Covers the small helpers that the rest of the sdk leans on: text, paths, random values, days
 * since the first launch, logging and the settings file. Most expectations sit at an edge, such as
 * empty input, values out of range or broken escapes, where the helper must return something
 * defined. The clock and the folder for files come from the test support, so results do not depend
 * on the machine's own time or data.
 */
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/Tool/UrlEncodeHelper.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "engine/core/Clock.h"
#include "engine/file/Files.h"
#include "support/LogCapture.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <set>

using namespace testing;

namespace {

class ToolTest : public Test {
protected:
    TorvaneTool& tool = *TorvaneTool::getInstance();
};

TEST_F(ToolTest, SplittingKeepsEmptyPieces) {
    // Any letter of the second argument separates, and four separators always leave five pieces,
    // the empty ones included.
    EXPECT_THAT(split1(",a,;b,", ",;"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split1("", ","), ElementsAre(""));
    std::vector<std::string> pieces{"kept"};
    // Pieces are added behind those already in the vector, and without a separator the text stays
    // whole.
    rt_split("a,b", "", pieces);
    EXPECT_THAT(pieces, ElementsAre("kept", "a,b"));
}

TEST_F(ToolTest, TextFunctionsAtTheirEdges) {
    EXPECT_EQ(replace("*a**b*", "*", ""), "ab");
    // What was put in is not searched again; otherwise this would shrink to a single "a".
    EXPECT_EQ(replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(replace("abc", "", "x"), "abc");
    EXPECT_EQ(format("%s", std::string(200000, 'x').c_str()).size(), 102399u);
    // The euro sign takes three bytes, and 102397 + 3 is one more than the 102399 that fit, so it
    // is dropped whole.
    EXPECT_EQ(format("%s\u20ac", std::string(102397, 'x').c_str()).size(), 102397u) << "a character is kept whole";
    EXPECT_EQ(string2Int("  -12px"), -12);
    EXPECT_EQ(string2Int("px"), 0);
    EXPECT_EQ(string2Int("99999999999"), INT_MAX);
    EXPECT_EQ(string2Int("-99999999999"), INT_MIN);
    EXPECT_EQ(string2Float(" 1.5x"), 1.5f);
    // Values beyond the range of a float stop at its largest finite one instead of becoming
    // infinite.
    EXPECT_EQ(string2Float("1e308"), FLT_MAX);
    EXPECT_EQ(string2Float("-1e308"), -FLT_MAX);
    EXPECT_EQ(UrlEncodeHelper::url_encode("a b&-._~é"), "a+b%26-._~%C3%A9");
    EXPECT_EQ(UrlEncodeHelper::url_decode("a+b%26%c3%A9"), "a b&é");
    EXPECT_EQ(UrlEncodeHelper::url_decode("100%"), "100%");
    EXPECT_EQ(UrlEncodeHelper::url_decode("%4"), "%4");
}

TEST_F(ToolTest, PathFunctions) {
    EXPECT_EQ(tool.getFileNameForPath("a/b\\c.tar.gz"), "c.tar.gz");
    EXPECT_EQ(tool.getFileNameForPath("a/"), "");
    EXPECT_EQ(tool.getFileNameNoSuffix("c.tar.gz"), "c.tar");
    EXPECT_EQ(tool.getSuffix("c.tar.gz"), "gz");
    EXPECT_EQ(tool.getSuffix("plain"), "plain");

    const std::string folder = test::scratchFolder("listed");
    engine::files().createDirectory(folder + "inner");
    write_string_to_file_append(folder + "a.txt", "old");
    // Despite its name the function replaces the old text, and reading the file back drops the
    // line break.
    write_string_to_file_append(folder + "a.txt", "one\ntwo");
    EXPECT_EQ(readFileWithPath(folder + "a.txt"), "onetwo");
    EXPECT_THAT(tool.getFilePathVector(folder), ElementsAre("a.txt"));
    EXPECT_THAT(tool.getFilePathVector(folder + "missing"), IsEmpty());
}

TEST_F(ToolTest, RandomValuesFillTheirRangeAndSurviveOddOnes) {
    std::set<int> seen;
    // Both ends belong to the range. With four values, 500 draws miss one of them with a chance
    // far too small to matter.
    for (int draw = 0; draw < 500; ++draw)
        seen.insert(tool.randomInt(-1, 2));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(tool.randomInt(5, 4), 5);
    // The width of this range does not fit an int, so it must not be worked out in one.
    EXPECT_LT(tool.randomInt(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(tool.randomString(-3), "");
}

TEST_F(ToolTest, TheLaunchDayTurnsAfter1440Minutes) {
    // A whole number of minutes, since the launch is stored in minutes. Days count from 1 and from
    // the launch, not from midnight: 1439 minutes later is day 1, 1440 is day 2.
    constexpr double kFirstLaunch = 1'700'000'040;
    engine::wallClock().set(kFirstLaunch);
    TorvaneFile::getInstance()->saveCurTimeToFirstLaunchMin();
    engine::wallClock().set(kFirstLaunch + 1439 * 60);
    EXPECT_EQ(tool.getIntervalDayForFirstLaunch(), 1);
    engine::wallClock().set(kFirstLaunch + 1440 * 60);
    EXPECT_EQ(tool.getIntervalDayForFirstLaunch(), 2);
}

TEST_F(ToolTest, LogsOnlyInLogModeAndNeverReadsAnArgumentAsAFormat) {
    test::LogCapture log;
    TorvaneTool::AdLog("unheard");
    TorvaneTool::SetLogMode(true);
    // The argument itself looks like a format and must come out unchanged; if it were used as one,
    // %s and %n would reach for arguments that are not there.
    TorvaneTool::AdLog("reply:%s", "%s%n");
    TorvaneTool::Log("%d", 7);
    EXPECT_THAT(log.lines, ElementsAre(EndsWith("【AD】【TorvaneTool.cpp:56】: reply:%s%n"),
                                       EndsWith("【GAME】【TorvaneTool.cpp:46】: 7")));
}

TEST(SettingsTest, TheFileOverridesTheDefaultsAndTheServicesUrlEveryHost) {
    // The slash at the end of a host is cut, and a value runs from the first "=" to the end of its
    // line, so the password keeps its "=" and ";".
    const std::string ini = "[hosts]\nretention = http://r.example/\n[packs]\npassword = a=b;c\n";
    const sdk::Settings fromFile = sdk::parseSettings(ini, "");
    EXPECT_EQ(fromFile.retentionHost, "http://r.example");
    EXPECT_EQ(fromFile.houseAdHost, "");
    EXPECT_EQ(fromFile.packPassword, "a=b;c");

    const sdk::Settings local = sdk::parseSettings(ini, "http://127.0.0.1:9");
    EXPECT_EQ(local.retentionHost, "http://127.0.0.1:9");
    EXPECT_EQ(local.conversionHost, "http://127.0.0.1:9");
    // The services URL takes the place of hosts only; the privacy page keeps its default.
    EXPECT_EQ(local.privacyUrl, sdk::Settings().privacyUrl);
}

TEST(SettingsTest, TheExampleFileStatesTheDefaults) {
    const auto example = engine::files().read(test::projectRoot() + "/docs/settings.example.ini");
    ASSERT_TRUE(example);
    // A changed default has to be changed in the example file as well, or this fails.
    EXPECT_TRUE(sdk::parseSettings(*example, "") == sdk::Settings());
}

} // namespace
