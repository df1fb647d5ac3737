/*
 * Checks the retained data both as it is kept in the device's store and as it goes out in full and
 * daily reports. The state tests move the clock, enter and leave the game or set spare values,
 * then compare the stored texts, often with damaged or older data put there before start(). The
 * report tests script the gateway's answers and set off reports by a resume or a named event. A
 * report depends on the server's date, which is therefore supplied, withheld or spoilt before the
 * resume that needs it.
 */
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/Tool/QueryJson.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/core/Events.h"

using namespace testing;
using json11::Json;
using test::kDay;
using test::kFirstDay;

namespace {

// More than two years behind the tests' own clock, so a date taken from the device cannot pass for
// the server's.
constexpr int kServerDate = 1'700'000'000;

using RetainedStateTest = test::StatisticsFixture;

class RetentionReportTest : public test::ReportingFixture {
protected:
    RetentionReportTest() { gateway.set({{"server_date", kServerDate}}); }

    /// Positions `first` to `last` of the latest full report.
    Json positions(int first, int last) const {
        // Positions count from one and both ends are included, so positions(15, 19) gives five
        // values. A full report with at least that many values must have arrived, since neither
        // back() nor the iterators check for it.
        const Json::array values = received("retention_report").back()[0]["i"].array_items();
        return Json::array(values.begin() + first - 1, values.begin() + last);
    }
    // Returns the number of full reports so far, not just those that this event caused.
    std::size_t reportsAfter(const std::string& event, const std::string& text = {}) const {
        engine::events().send(event, engine::Payload::ofText(text));
        return received("retention_report").size();
    }
};

// Inside texts &, +, % and # become JSON escapes, while the space and = stay as they are. A number
// has no escapes, so 1e30 is written without the plus that a form decoder would turn into a space.
TEST(QueryJsonTest, OnlyWhatAFormDecoderWouldChangeIsEscaped) {
    const std::pair<Json, const char*> cases[] = {
        {Json::object{{"a", Json::array{1, -2.5, "x y=z"}}}, R"({"a":[1,-2.5,"x y=z"]})"},
        {Json::object{{"&", "1+1%#"}}, R"({"\u0026":"1\u002b1\u0025\u0023"})"},
        {Json::array{"\"+", "\\", 1e30, "+"}, R"(["\"\u002b","\\",1e30,"\u002b"])"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(sdk::queryJson(value), text);
        // The escapes are plain JSON, so an ordinary parser gives back the same value and the
        // receiver needs no extra step.
        EXPECT_EQ(Json::parse(text), value);
    }
}

TEST_F(RetainedStateTest, AVisitEndsAfterTwoMinutesAwayAndIsBookedOnItsLastDay) {
    start();
    retained.enterGame();
    // After 120 seconds away the visit goes on, and after 121 a second one begins. The clock set
    // back by 500 seconds adds no play time.
    for (const auto& [played, away] : {std::pair{30, 120}, {40, 121}, {-500, 0}, {kDay / 2 + 200, 0}, {kDay, 0}}) {
        pass(played);
        retained.exitGame();
        pass(away);
        retained.enterGame();
    }
    EXPECT_EQ(storedText("c1_nfd"), R"({"20522":2})");
    // The first day has 30 + 40 seconds. The fourth stretch ends just after midnight, so all its
    // 43400 seconds go to the next day, which gets no visit because none began there. The last
    // stretch, a whole day long, is not booked at all.
    EXPECT_EQ(storedText("c2_sfd"), R"({"20522":70,"20523":43400})");
}

TEST_F(RetainedStateTest, TheBitmapMarksEachDayPastTheLastMarkedOne) {
    start();
    // Day n sets bit (n - 1) % 32 of word (n - 1) / 32, so day 2 gives 2 and day 33 gives 1 in the
    // second word. Day 32 sets the sign bit, which makes the first word -2147483648 + 2. Going
    // back to day 5 marks nothing, and day 900 is held at 320, the last of the ten words' bits.
    const std::pair<int, const char*> steps[] = {
        {0, "0,0,0,0,0,0,0,0,0,0"},
        {2, "2,0,0,0,0,0,0,0,0,0"},
        {32, "-2147483646,0,0,0,0,0,0,0,0,0"},
        {33, "-2147483646,1,0,0,0,0,0,0,0,0"},
        {5, "-2147483646,1,0,0,0,0,0,0,0,0"},
        {900, "-2147483646,1,0,0,0,0,0,0,0,-2147483648"},
    };
    for (const auto& [day, bitmap] : steps) {
        goToDay(day);
        retained.createReturnArray();
        EXPECT_EQ(storedText("MOSKReturnArray"), bitmap) << day;
    }
}

// No day past the last of the bitmap is ever marked, so a later one is damage that would stop every mark to come.
TEST_F(RetainedStateTest, ALastMarkedDayBeyondTheBitmapReadsAsNone) {
    for (const int damaged : {321, std::numeric_limits<int>::max()}) {
        java.stored["ReturnIntervalLoginDay2"] = damaged;
        // The second round must not find the bitmap that the first one stored.
        java.stored.erase("MOSKReturnArray");
        start();
        goToDay(2);
        retained.createReturnArray();
        EXPECT_EQ(storedText("MOSKReturnArray"), "2,0,0,0,0,0,0,0,0,0") << damaged;
        EXPECT_EQ(java.stored.at("ReturnIntervalLoginDay2"), test::JavaRecorder::Value(2)) << damaged;
    }
}

TEST_F(RetainedStateTest, ABlankBitmapIsReloadedOnAnyDay) {
    start();
    // Changed behind the loaded state, which is still blank. The save below would overwrite it
    // with zeros if freshReturnArray did not load it first.
    java.stored["MOSKReturnArray"] = std::string("0,0,0,0,0,0,0,0,0,7");
    retained.setIntSpare(0, 1); // What a scan past the tenth word would find.
    // Day 321 belongs to word (321 - 1) / 32 = 10, one past the last index, so the check for a
    // blank bitmap must not depend on the day's word.
    retained.freshReturnArray(321);
    retained.saveReturnArray();
    EXPECT_EQ(storedText("MOSKReturnArray"), "0,0,0,0,0,0,0,0,0,7");
}

// A number list of the wrong length is dropped whole: nine words for ten, four spares for five.
// The text list keeps what is a text and fills the rest with empty ones. A day list that is no
// JSON object, or does not parse, starts empty.
TEST_F(RetainedStateTest, DamagedListsStartBlank) {
    java.stored.insert({{"MOSKReturnArray", std::string("1,2,3,4,5,6,7,8,9")},
                        {"MOSKIntSpare", std::string("1,2,3,4")},
                        {"MOSKStringSpare", std::string(R"(["kept",5])")},
                        {"c1_nfd", std::string("[1]")},
                        {"c2_sfd", std::string("{")}});
    start();
    retained.setIntSpare(4, -9);
    retained.setStringSpare(3, "new");
    retained.enterGame();
    EXPECT_EQ(storedText("MOSKReturnArray"), "0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(storedText("MOSKIntSpare"), "0,0,0,0,-9");
    EXPECT_EQ(storedText("MOSKStringSpare"), R"(["kept","","","new"])");
    EXPECT_EQ(storedText("c1_nfd"), R"({"20522":1})");
}

// Each member would otherwise go on being stored, and a count at the limit would be added to.
TEST_F(RetainedStateTest, TheDayListsKeepOnlyDaysWithACount) {
    // Only the last member and the count of 20522 survive. The other keys are too large, not a
    // number, zero-padded or negative, and "2" is a text, not a count. The 1e308 is cut to
    // 1000000000 on reading, which leaves room in an int for the 1 and the 30 added below.
    const std::string damaged = R"({"2147483647":5,"abc":3,"020522":4,"-20522":1,"20522":1e308,"20523":"2","20521":7})";
    java.stored.insert({{"c1_nfd", damaged}, {"c2_sfd", damaged}});
    start();
    retained.addLoginNumForDay(kFirstDay);
    retained.addUseSecForDay(kFirstDay, 30);

    EXPECT_EQ(storedText("c1_nfd"), R"({"20521":7,"20522":1000000001})");
    EXPECT_EQ(storedText("c2_sfd"), R"({"20521":7,"20522":1000000030})");
}

TEST_F(RetainedStateTest, OnlyARealChangeMakesAReportDue) {
    start();
    const std::function<void()> changes[] = {[&] { retained.setIntSpare(2, 5); },
                                             [&] { retained.setStringSpare(0, "a"); },
                                             [&] { retained.setLevelType(7); }};
    for (const auto& change : changes) {
        for (const bool isNew : {true, false}) {
            // Marking the report as sent before each change lets the result show what that change
            // alone did. The second pass sets the same value again, so nothing becomes due.
            retained.setSendDay();
            change();
            EXPECT_EQ(retained.isIntervalSendDayFinished(), isNew);
        }
    }
    // Index 5 is past the five number spares and -1 before the first text, so both calls are
    // ignored, and reading such a number gives -1.
    retained.setIntSpare(5, 1);
    retained.setStringSpare(-1, "a");
    EXPECT_FALSE(retained.isIntervalSendDayFinished());
    EXPECT_EQ(retained.getIntSpare(5), -1);
}

TEST_F(RetainedStateTest, AnOlderVersionsDataIsTakenOverOnce) {
    const auto key = [](const char* prefix, int daysAgo) { return prefix + std::to_string(kFirstDay - daysAgo); };
    java.stored.insert({{"ReturnFirstVersionCode", 3},
                        {"ReturnClientLoginDay2", kFirstDay - 500},
                        {key("ReturnUseTime_", 399), 60},
                        {key("ReturnUseTime_", 400), 70},
                        {key("ReturnLoginDay_", 0), 2},
                        {"ReturnUnitLoginDay2_1", 6},
                        {"Return_IntSpareList_4", 8}});
    start();
    retained.enterGame();
    EXPECT_EQ(retained.getFirstVersionCode(), 3);
    EXPECT_EQ(retained.getCurIntervalLoginDay(), 500);
    EXPECT_EQ(retained.getUseSecForDay(kFirstDay - 399), 60);
    EXPECT_EQ(retained.getUseSecForDay(kFirstDay - 400), 0);
    EXPECT_EQ(storedText("MOSKReturnArray"), "0,6,0,0,0,0,0,0,0,0");
    EXPECT_EQ(retained.getIntSpare(4), 8);

    // The 2 old visits and the one entered above make 3. A second take-over must leave that alone,
    // or the old count would be brought in again.
    retained.initRetainedFromPlatformDataAndroid();
    EXPECT_EQ(retained.getLoginNumForDay(kFirstDay), 3);
}

// Here the counts are stored as texts, which the usual reading of a day list drops, so the
// take-over has to turn them into numbers.
TEST_F(RetainedStateTest, TheOtherPlatformsDayTextsBecomeNumbers) {
    java.stored.insert({{"MOSKFirstVersion", 2},
                        {"MOSKSecForDays", std::string(R"({"100":"45"})")},
                        {"MOSKNumForDays", std::string(R"({"100":"2"})")}});
    retained.initRetainedFromPlatformDataIOS();
    EXPECT_EQ(storedText("c2_sfd"), R"({"100":45})");
    EXPECT_EQ(storedText("c1_nfd"), R"({"100":2})");
}

// Most stored numbers equal the position they should come out at, such as 68 to 71. The start adds
// one use to the 61, and a pay of 0.0645 is reported as 64 thousandths, with the half dropped.
TEST_F(RetentionReportTest, EachValueHasItsPosition) {
    engine::store().setString("user_data_gt_214_201",
                              R"({"firstLoginTime":1773144000,"0":"1,0,0,0,0,0,0,0,0,0,0,N,N,N","totalUseCount":61,
                                  "totalPay":0.0645,"totalPayCount":65,"totalCostGem":66,"gemCount":1})");
    java.stored.insert({{"MOSKReturnArray", std::string("0,4,5,6,7,8,9,10,11,-12")},
                        {"mLSN", 68},
                        {"mLFN", 69},
                        {"mASSN", 70},
                        {"TotalInterstitialAdClickNum", 71},
                        {"TorvaneGameTotalTimeSec", 73},
                        {"CurMaxLevel", 74},
                        {"TotalAdShowNum", 75}});
    java.answer("getDeviceName", std::string("A&test=2 + 50% #1"));
    // With no country code the report falls back on the device's, AU.
    java.answer("getCountryCode", std::string());
    java.answer("getDeviceCountryCode", std::string("AU"));
    goToDay(3);
    start();
    retained.applicationOnResume();

    // Positions 3 to 12 are the ten bitmap words. The first was stored as 0 and becomes 4 because
    // day 3 sets its third bit.
    EXPECT_EQ(
        positions(1, 19),
        json(R"(["install0000000000000000000000000000000000000000000",1700000000,4,4,5,6,7,8,9,10,11,-12,11,12,
                "A&test=2 + 50% #1","640x1136","en","AU","14"])"));
    EXPECT_EQ(positions(27, 37), Json(Json::array(11, 0)));
    EXPECT_EQ(positions(62, 76), json("[62,2,64,65,66,67,68,69,70,71,2048,73,74,75,9]"));
    EXPECT_THAT(
        gateway.requests("retention_report").at(0)["body"].string_value(),
        AllOf(StartsWith(R"(act=304&data=[{"i":["install0000000000000000000000000000000000000000000",1700000000,4,)"),
              EndsWith(R"(,75,9],"p":"the.game"}]&test=1)")));
}

TEST_F(RetentionReportTest, TheDeviceAndItsIdAreSentUntilAccepted) {
    const auto reportAgain = [this] { reportsAfter("resetSendDayAndhandSendRequest"); };
    start();
    gateway.override("retention_report", {{"body", R"({"status":0})"}, {"times", 1}});
    // The first report is refused, so the second carries the device again. After that the device's
    // five places are empty, and an id that turns up later is sent in the same way until a report
    // with it is accepted.
    reportAgain();
    reportAgain();
    EXPECT_EQ(positions(15, 15)[0], "Slate 7");
    EXPECT_EQ(positions(21, 21)[0], "");

    file.setDeviceId("device");
    reportAgain();
    EXPECT_EQ(positions(15, 19), Json(Json::array(5, "")));
    EXPECT_EQ(TorvaneTool::getInstance()->decrypt(positions(21, 21)[0].string_value()), "device");
    reportAgain();
    EXPECT_EQ(positions(21, 21)[0], "");
}

TEST_F(RetentionReportTest, NothingIsReportedWithoutTheServerDate) {
    gateway.override("server_date", {{"status", 500}, {"times", 2}});
    start();
    retained.applicationOnResume();
    EXPECT_EQ(reportsAfter("NetworkOnChange", "1"), 0u);
    // While the failed request waits for its repeat, the network event does not add another.
    EXPECT_THAT(received("server_date"), SizeIs(1));
    test::runFor(10);
    EXPECT_THAT(received("server_date"), SizeIs(2));

    goToDay(1);
    retained.applicationOnResume();
    EXPECT_THAT(received("retention_report"), SizeIs(1));
    EXPECT_THAT(received("retention_daily"), IsEmpty());
}

TEST_F(RetentionReportTest, ANetworkChangeReportsWithoutMarkingTheDay) {
    start();
    retained.putServerLoginDate(kServerDate);
    goToDay(1);
    EXPECT_EQ(reportsAfter("NetworkOnChange", "0"), 0u);
    EXPECT_EQ(reportsAfter("NetworkOnChange", "1"), 1u);
    // The first bitmap word is still 0, so a report set off by the network does not mark day 1.
    // The day also stays open, and the next handSendRequest reports again with the mark set.
    EXPECT_EQ(positions(3, 3)[0], 0);

    pass(301);
    EXPECT_EQ(reportsAfter("handSendRequest"), 2u);
    EXPECT_EQ(positions(3, 3)[0], 1);

    pass(301);
    // Now the day counts as reported, so neither event sends anything. resetSendDay only opens it
    // again and leaves the sending to the next request.
    EXPECT_EQ(reportsAfter("NetworkOnChange", "1"), 2u);
    EXPECT_EQ(reportsAfter("handSendRequest"), 2u);
    EXPECT_EQ(reportsAfter("resetSendDay"), 2u);
    EXPECT_EQ(reportsAfter("handSendRequest"), 3u);
}

TEST_F(RetentionReportTest, AStoredDayOutOfAnyRangeReadsAsNone) {
    // Subtracting this from a day number would overflow an int, and the daily report would carry a
    // date far from the server's.
    java.stored.insert({{"ReturnLastLoginDay", std::numeric_limits<int>::min()}});
    start();
    retained.applicationOnResume();
    settle();
    goToDay(1);
    retained.applicationOnResume();
    settle();
    ASSERT_THAT(received("retention_daily"), Not(IsEmpty()));
    for (const Json& report : received("retention_daily"))
        EXPECT_THAT(report[0]["i"][1].int64_value(), AllOf(Ge(kServerDate), Le(kServerDate + kDay))) << report.dump();
}

// Java reads a number too large for a long as the largest long, and an int of it as -1: a date to the int-sized read.
TEST_F(RetentionReportTest, AServerDateThatNoStoreKeepsIsAskedForAgain) {
    for (const Json::object& reply : {Json::object{{"data", 1e308}}, Json::object{{"data", -5}}}) {
        SCOPED_TRACE(Json(reply).dump());
        java.stored["ReturnServerLoginDate2"] = 1e308;
        gateway.override("server_date", {{"body", Json(reply).dump()}});
        start();
        retained.applicationOnResume();
        EXPECT_THAT(received("server_date"), SizeIs(1));
        EXPECT_THAT(received("retention_report"), IsEmpty());
        EXPECT_EQ(java.stored.at("ReturnServerLoginDate2"), test::JavaRecorder::Value(0));
        // The gateway starts afresh, so the count of one date request holds for the second reply
        // as well.
        gateway.reset();
    }
}

TEST_F(RetentionReportTest, TheDailyReportRepeatsItsDayUntilAccepted) {
    // Builds the expected report sent on day `today` about day `reported`, whose date is the
    // server's date moved on by that many days.
    const auto daily = [](int today, int reported, int seconds) -> Json {
        const Json::array values{kFirstDay + today, kServerDate + reported * kDay, seconds, 1, test::kGroup};
        return Json::array{Json::object{{"i", values}, {"p", "the.game"}}};
    };
    start();
    gateway.override("retention_daily", {{"body", R"({"status":0})"}, {"times", 1}});
    for (const int day : {0, 1, 2, 5}) {
        goToDay(day);
        retained.applicationOnResume();
        settle();
        // Each day gets its own play time, 10, 11, 12 and 15 seconds, so the seconds in a report
        // tell which day it is about.
        pass(10 + day);
        retained.applicationOnPause();
    }
    // Day 1 reports day 0 and is refused, so day 2 sends day 0 again and day 1 itself is passed
    // over. After that success, day 5 reports day 2, the last one played.
    EXPECT_THAT(received("retention_daily"), ElementsAre(daily(1, 0, 10), daily(2, 0, 10), daily(5, 2, 12)));
}

} // namespace
