/*
 * Checks what play, levels, ads, purchases and custom numbers leave in the stored usage record. A
 * test drives `usage` while it moves the clock, then compares the day's text. After its leading 1,
 * that text holds play seconds, sessions, level starts, wins, three more level counts, the sum
 * paid, the number of payments and the gems spent. Lists of levels, placements and the last level
 * at each session start follow, with N for an empty list. Other tests store a damaged record
 * before start() and check what survives the reading.
 */
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/stats/DeviceIdUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"

using namespace testing;
using namespace gtuser2;
using test::kDay;
using test::kStartTime;

namespace {

class UsageRecordTest : public test::StatisticsFixture {
protected:
    static std::string dayText(int index) { return usageRecord()[std::to_string(index)].string_value(); }

    // The seconds pass between pause and resume, so they are no play time, but enough of them
    // begin a new session.
    void stayAway(int seconds) {
        usage.onPause();
        pass(seconds);
        usage.onResume();
    }
};

TEST_F(UsageRecordTest, ADayOfPlayBecomesOneLine) {
    // The first session notes the last level and its finish state from these two values, as 11*1.
    engine::store().setInt("user_data_gt_last_startLevel_201", 11);
    engine::store().setInt("user_data_gt_last_startLevel_finishState_201", 1);
    java.answer("isNetworkAvailable", true);
    start();

    usage.addStartLevel(12);
    pass(25);
    // An absence of exactly 120 seconds continues the session. The 121 seconds below begin the
    // second one, which notes the unfinished level 13 as 13*0.
    stayAway(120);
    // With the 25 seconds before the pause this makes 40.9, kept as 40 for level 12. The later 55
    // bring the day to 95.9, kept as 95.
    pass(15.9);
    usage.addWinLevel(12);
    usage.addStartLevel(13);
    // The separators of the day's text are dropped from a name, so these three count as one
    // placement.
    for (const char* name : {"Before", "Be|fore", "*Before,"})
        usage.shouldDisplayPlacement(name);
    usage.hasDisplayPlacement("Before", false);
    usage.hasDisplayPlacement("Before", true);
    usage.clickPlacement("Before");
    pass(55);
    stayAway(121);

    EXPECT_EQ(dayText(0), "1,95,2,2,1,0,0,0,0.000,0,0,12*1*40|13*0*0,Before*3*3*2*1*1,11*1|13*0");
    EXPECT_EQ(usage.getTodayPlaySeconds(), 95);
    EXPECT_EQ(usageRecord()["totalAdShow"], 2);
    EXPECT_EQ(file.gASSN(), 3);
}

TEST_F(UsageRecordTest, AnEndClosesOnlyTheLevelThatWasStartedToday) {
    start();
    usage.addStartLevel(1);
    usage.addFailLevel(1);
    usage.addStartLevel(2);
    usage.addReplayLevel(2);
    usage.addStartLevel(3);
    // Level 8 was not started today, so its quit is counted for the day but adds no entry to the
    // list of levels.
    usage.addQuitLevel(8);
    goToDay(1);
    EXPECT_EQ(usage.getTodayPlaySeconds(), 0);
    // The start of level 3 belongs to day 0. The win therefore counts in day 1 without a level
    // entry, and 3*0*0 stays open in day 0, yet the stored finish state still becomes 1.
    usage.addWinLevel(3);

    EXPECT_EQ(dayText(0), "1,0,1,3,0,1,1,1,0.000,0,0,1*2*0|2*3*0|3*0*0,N,-1*0");
    EXPECT_EQ(dayText(1), "1,0,0,0,1,0,0,0,0.000,0,0,N,N,N") << "a gap of a whole day is no play time";
    EXPECT_EQ(engine::store().getInt("user_data_gt_last_startLevel_finishState_201"), 1);
}

TEST_F(UsageRecordTest, ChancesCountTheNetworkAndCanBeTakenBack) {
    start();
    usage.shouldDisplayPlacement("Back");
    usage.cancelDisplayPlacement("Back");
    EXPECT_THAT(dayText(0), HasSubstr(",Back*1*0*0*0*0,"));

    java.answer("isNetworkAvailable", true);
    usage.shouldDisplayPlacement("Back");
    // One cancel more than there were chances: the first count stops at 0, while the second, of
    // chances with a network, stays 1.
    for (int i = 0; i < 3; ++i)
        usage.cancelDisplayPlacement("Back");
    usage.torvaneDisplayPlacement("Back");
    EXPECT_THAT(dayText(0), HasSubstr(",Back*0*1*0*0*1,"));
}

TEST_F(UsageRecordTest, NothingIsCountedOutsideTheTwoYears) {
    start();
    // The record covers the day indices 0 to 729, so these are the nearest days outside it on
    // either side.
    for (const int day : {-1, 730}) {
        const Json before = usageRecord();
        goToDay(day);
        stayAway(200);
        usage.addStartLevel(1);
        usage.shouldDisplayPlacement("Back");
        usage.updateCustomIntDic(500, 7);
        usage.userGotGem(5);
        usage.purchase(1, 1, 1.0f, 1, {}, 0, 0);
        EXPECT_EQ(usageRecord(), before) << day;
        EXPECT_EQ(usage.getTodayPlaySeconds(), 0);
    }
    // The two shouldDisplayPlacement calls above still count here, though the record left them
    // out.
    EXPECT_EQ(file.gASSN(), 2);

    goToDay(729);
    usage.onResume();
    usage.addStartLevel(1);
    EXPECT_THAT(dayText(729), HasSubstr(",1*0*0,"));
}

TEST_F(UsageRecordTest, ACallBeforeSetupLeavesTheStoredRecordAlone) {
    engine::store().setString(GTDataUser::kStoreKey, R"({"totalUseCount":4})");
    usage.setMaxLv(3);
    // Nothing has been loaded yet, so saving now would replace the stored count of 4 with an empty
    // record.
    usage.onPause();
    EXPECT_EQ(usageRecord(), json(R"({"totalUseCount":4})"));
}

TEST_F(UsageRecordTest, EverythingStoredIsReadBack) {
    start();
    usage.updateCustomIntDic(500, 7);
    // A zero leaves 500 at 7 and makes no entry for 502.
    usage.updateCustomIntDic({{500, 0}, {501, -2}, {502, 0}});
    // Kinds 0 and 6 match no custom number, so 10 and 16 must turn up nowhere.
    for (const int kind : {0, 1, 2, 6})
        usage.customInt(kind, 10 + kind);
    usage.setCustomInt3(3);
    usage.customInt3add(30);
    usage.customInt5add(5);
    usage.dbgInfo("it's");
    usage.appendDbgInfo(" 'ok'");
    usage.userAlterGem(50);
    usage.userAlterGem(-20);
    file.setMaxLevel(4);
    usage.purchase(1, 2, 1.99f, 0, {{5, 3}}, 0, 0);
    usage.updatePropNum(1, 5, -1, 0, {{9, 2}}, 0, 0);

    const Json record = usageRecord();
    const Json expected = json(R"({"customInt1":11,"customInt2":12,"customInt3":33,"customInt4":0,"customInt5":5,
        "dbg":"its ok","gemCount":30,"totalCostGem":20,"totalPayCount":1,"firstPayLv":4,"props":"5:2|9:2",
        "0":"1,0,1,0,0,0,0,0,1.990,1,20,N,N,-1*0"})");
    for (const auto& [key, value] : expected.object_items())
        EXPECT_EQ(record[key], value) << key;
    EXPECT_THAT(record["customInts"].string_value(), AllOf(StartsWith("18:0|"), EndsWith("|41:0|500:7|501:-2")));
    EXPECT_EQ(engine::store().getFloat("gtu2128919_r_3"), 1.99f);
    // Only the gain of 50 is counted here; the 20 spent are not taken off.
    EXPECT_EQ(engine::store().getInt("gtu2128919_r_6"), 50);

    // Reading on a later day must give back the same record, without adding a day or a session to
    // it.
    goToDay(5);
    GTDataUser reloaded;
    reloaded.init();
    EXPECT_EQ(json(reloaded.toJsonString()), record);
}

TEST_F(UsageRecordTest, DamagedPartsOfARecordAreLeftOut) {
    // The first login was two days ago, so today has index 2 and both damaged days are in the
    // past.
    const Json::object damaged{{"firstLoginTime", kStartTime - 2 * kDay},
                               {"0", "1,2,3"},
                               {"1", "1,x, 7,0,0,0,0,0,?,0,0,4|5*1||6*2*9|7*1*2*3,a*1*2|b*1*2*3*4|b*5*6*7*8,9|8*2*7"},
                               {"submit", "1,1"},
                               {"props", "5:1|5:2|7||8:3:4"},
                               {"totalUseCount", "many"}};
    engine::store().setString(GTDataUser::kStoreKey, Json(damaged).dump());
    start();

    EXPECT_EQ(usageRecord()["0"], "");
    // Unreadable numbers become 0, and the space before 7 does no harm. Level 4 lacks a state and
    // goes, 5*1 gets 0 seconds, and 7*1*2*3 has a part too many, so only its level and state stay.
    // Placement a has too few counts, and the later entry for b replaces the earlier.
    EXPECT_EQ(dayText(1), "1,0,7,0,0,0,0,0,0.000,0,0,5*1*0|6*2*9|7*1*0,b*5*6*7*8*0,8*2");
    // A list of the wrong length is replaced by 730 unset marks, which with the 729 commas between
    // them make 1459 characters.
    EXPECT_THAT(usageRecord()["submit"].string_value(), AllOf(SizeIs(2 * 730 - 1), Not(HasSubstr("1"))));
    // Unlike with placements, the first entry for prop 5 stays.
    EXPECT_EQ(usageRecord()["props"], "5:1|8:3");
    // The unreadable count was taken as 0, and start() added this session.
    EXPECT_EQ(usage.getUserTotalUseCount(), 1);
    EXPECT_EQ(usage.getUserTotalUseDays(), 2);
}

TEST_F(UsageRecordTest, CountsAtTheLimitOfAnIntAreBroughtBackBeforeTheyAreAddedTo) {
    const Json::object damaged{{"firstLoginTime", kStartTime},
                               {"0", "1,2147483647,2147483647,0,0,0,0,0,0,2147483647,0,N,Video*2147483647*0*0*0*0,N"},
                               {"totalUseCount", 2147483647},
                               {"totalMin", 1e308},
                               {"gemCount", -2147483648.0},
                               {"customInt3", 2147483647},
                               {"props", "5:2147483647|6:-2147483648"}};
    engine::store().setString(GTDataUser::kStoreKey, Json(damaged).dump());
    engine::store().setInt("user_data_gt_autIndex_prop_202", 2147483647);
    start();
    pass(60);
    usage.onPause();
    usage.customInt3add(30);
    usage.userAlterGem(-20);
    usage.purchase(1, 2, 1.0f, 0, {{5, 1}}, 0, 0);
    usage.updatePropNum(1, 6, -1, 0, {}, 0, 0);

    const Json record = usageRecord();
    for (const char* key : {"totalUseCount", "totalMin", "customInt3"})
        EXPECT_THAT(record[key].int_value(), AllOf(Gt(0), Lt(1'100'000'000))) << key;
    EXPECT_THAT(record["gemCount"].int_value(), AllOf(Lt(0), Gt(-1'100'000'000)));
    // Both counts were read as 1,000,000,000 and then grew by the 60 seconds and the one session.
    // Adding to 2147483647 itself would overflow.
    EXPECT_THAT(dayText(0), StartsWith("1,1000000060,1000000001,"));
    // Prop counts may go below zero, as props are spent.
    for (const std::string& prop : split1(record["props"].string_value(), "|"))
        EXPECT_THAT(string2Int(split1(prop, ":").at(1)), AllOf(Gt(-1'100'000'000), Lt(1'100'000'000))) << prop;
    // The prop records are numbered anew rather than from below zero.
    EXPECT_THAT(engine::store().getInt("user_data_gt_autIndex_prop_202"), AllOf(Gt(0), Lt(10)));
}

TEST_F(UsageRecordTest, SumsPaidAreBroughtIntoTheirRangeAsTheyAreRead) {
    const struct {
        Json total;
        const char* ofDay;
        float totalRead;
        const char* ofDayRead;
    } cases[] = {
        {2147483647, "2147483647.000", 1e9f, "1000000000.000"},
        {1e308, "1e308", 1e9f, "1000000000.000"},
        {-5.5, "-5.500", 0, "0.000"},
        {12.5, "nan", 12.5f, "0.000"},
    };
    // Each round stores a new record and starts again, so setup has to read the store afresh
    // rather than keep the totals of the round before.
    for (const auto& [total, ofDay, totalRead, ofDayRead] : cases) {
        SCOPED_TRACE(total.dump());
        const Json::object stored{{"firstLoginTime", kStartTime},
                                  {"totalPay", total},
                                  {"0", std::string("1,0,1,0,0,0,0,0,") + ofDay + ",1,0,N,N,N"}};
        engine::store().setString(GTDataUser::kStoreKey, Json(stored).dump());
        start();
        usage.onPause();

        // 1e9 is exact as a float, so comparing for equality works at the limit too.
        EXPECT_EQ(usage.getUserTotalPaySum(), totalRead);
        EXPECT_EQ(usageRecord()["totalPay"].number_value(), totalRead);
        EXPECT_EQ(dayText(0), std::string("1,0,2,0,0,0,0,0,") + ofDayRead + ",1,0,N,N,-1*0");
    }
}

// The day index counts from the stored first login, so a record without one would never count again.
TEST_F(UsageRecordTest, ARecordThatIsNoObjectStartsAnew) {
    // The first three are valid JSON of another type, the last breaks off in the middle.
    for (const char* stored : {"[1,2]", "7", R"("text")", "{\"0\":"}) {
        engine::store().setString(GTDataUser::kStoreKey, stored);
        start();
        EXPECT_EQ(usageRecord()["firstLoginTime"], kStartTime) << stored;
        EXPECT_THAT(dayText(0), StartsWith("1,0,1,")) << stored;
    }
}

TEST_F(UsageRecordTest, AVeryLongDayIsNotCut) {
    const auto day = GTDataDay::create();
    day->loginGame();
    // Four digits and a separator for each level already make 100,000 characters, far more than a
    // small fixed buffer would hold.
    day->levels.resize(20'000, {.level = 1234});
    EXPECT_THAT(GTDataDay::create(day->toJsonString())->levels, SizeIs(20'000));
}

TEST_F(UsageRecordTest, TheFirstRealDeviceIdIsKept) {
    java.answer("getLocalSharedDeviceId", std::string("shared"));
    // The steps build on each other. An empty id gives none, the 50 characters are passed over for
    // the shared id, and neither keeps "first" from being taken afterwards. From then on a
    // different id changes nothing.
    for (const auto& [delivered, expected] : {std::pair<std::string, std::string>{"", ""},
                                              {std::string(50, 'r'), "shared"},
                                              {"first", "first"},
                                              {"second", "first"}}) {
        file.setDeviceId(delivered);
        EXPECT_EQ(DeviceIdUtils::getDeviceId(), expected);
    }
}

TEST_F(UsageRecordTest, ABlacklistedDeviceLeavesTheSample) {
    file.setGTStatisticsUser(true);
    file.setDeviceId("tester");
    usage.addStatisticsBlacklist("other");
    start();
    EXPECT_EQ(file.getGTStatisticsUserState(), 1);

    usage.addStatisticsBlacklist("tester");
    // Setup runs again after the name was added, and this time it takes the device out of the
    // sample.
    usage.setup(test::kGroup);
    EXPECT_TRUE(usage.isInStatisticsBlacklist());
    EXPECT_EQ(file.getGTStatisticsUserState(), 0);
}

} // namespace
