/*
 * Drives the ad milestones with simulated play time, ad shows and days, and checks the numbered
 * events on the Java side and the conversions at a gateway. The fixture stores an install's data
 * and loads an ad configuration; a test then seeds its marks, starts the timer and advances it one
 * period at a time. Progress lives in the key-value store, where tests both set a state and read
 * the outcome. events() and conversions() return just what is new, so their place among the ticks
 * matters.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "engine/core/Clock.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::store;
using json11::Json;
using test::kStartTime;

namespace {

constexpr int kVersion = 11;
// Used as a play time mark that no test reaches: a step falls due 300 seconds after its mark, and
// the longest play here is 36001 seconds.
constexpr int kFar = 1'000'000;

// A stored 2 means that the milestone has fired. Tests put 1 in the flag they watch and 2 in the
// others, which keeps those quiet.
const char* const kOnceOnlyFlags[] = {
    "isHaveEventRecordForDay020T150Inter20",  "isHaveEventRecordForDay020T150Int20x83",
    "isHaveEventRecordForDay020T150Int20x33", "isHaveEventRecordForTotalTime300Int60",
    "isHaveEventRecordForTotalTime600Int100", "isHaveEventRecordForFirstGet001Worth",
};

/// Three interstitial units of the ad networks in three tiers, and one of the house network.
constexpr const char* kAdConfig = R"({"interstitials":{
    "pools_load_strategy":{"p":{"strategy":{"high":{"platform":"admob"},"middle":{"platform":"facebook"},
                                            "low":{"platform":"admob"},"house":{"platform":"torvane"}}}},
    "pools":{"p":{"high":50,"middle":30,"low":10,"house":99}}}})";

/// An install whose play time, interstitials and worth a test sets, with a gateway for its conversions.
class MilestoneTest : public Test {
protected:
    MilestoneTest() {
        java.answer("getAppVersion", kVersion);
        java.answer("getAndroidAPIVersion", 33);
        // The first version equals the current one, so the install takes part in the milestones; a
        // lower first version closes them.
        java.stored = {{"TorvaneFirstLaunchSec", int{kStartTime}}, {"StatisticsFirstVersionCode", kVersion}};
        store().setString("adsource_idfa_real", "advertising-id");
        // Each test sets the marks of the repeating milestones that it is about.
        store().setInt("oldInGameTotalTimeName", kFar);
        store().setInt("oldInGameTotalTimeName3", kFar);
        ad::AdWorthStatistic::getInstance()->initWithAdJson(Json::parse(kAdConfig));
    }

    static ad::AdWorthEventUtils& milestones() { return *ad::AdWorthEventUtils::getInstance(); }

    /// Starts the timer, and moves half a period on, so that each `tick` takes exactly one.
    static void start() {
        milestones()._init();
        // The period is 3 seconds. The clock stands at 1.5 now and at 4.5 and 7.5 after the next
        // ticks, well away from the firings at 3 and 6.
        test::runFor(1.5);
    }
    static void tick() { test::runFor(3); }

    static void play(int seconds) { TorvaneFile::getInstance()->addGameTotalTimeSec(seconds); }
    static void show(const std::string& adKey, int count = 1, float worth = 0) {
        while (count-- > 0)
            ad::AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(adKey, worth);
    }

    /// The numbered events that reached the Java side since the last call.
    Json::array events() {
        // Copied and not bound by reference, because array_items() refers into a Json that may be
        // a temporary.
        const Json::array all = java.argumentsOf("EventUserAdWorthEventAllIn1").array_items();
        Json::array fresh(all.begin() + static_cast<std::ptrdiff_t>(_eventsSeen), all.end());
        _eventsSeen = all.size();
        return fresh;
    }

    /// The event names, or custom names, of the conversions sent since the last call.
    std::vector<std::string> conversions() {
        test::runFrames(3);
        const Json::array all = gateway.requests("conversion");
        std::vector<std::string> names;
        for (std::size_t index = _conversionsSeen; index < all.size(); ++index) {
            const Json& fields = all[index]["fields"];
            // A custom conversion has its own name in app_event_name; the others are told apart by
            // app_event_type alone.
            names.push_back(fields["app_event_type"].string_value() == "custom"
                                ? fields["app_event_name"].string_value()
                                : fields["app_event_type"].string_value());
        }
        _conversionsSeen = all.size();
        return names;
    }

    test::JavaRecorder& java = test::javaSide();
    test::Gateway gateway;

private:
    std::size_t _eventsSeen = 0;
    std::size_t _conversionsSeen = 0;
};

Json event(int number, double value = 0) {
    return Json::array{number, value};
}

struct OnceOnly {
    const char* name;
    const char* flag;
    const char* tierFlag; ///< Set beforehand, when the milestone needs it.
    // Days since the first launch. The bound depends on it: event 1 comes at 1200 seconds on day
    // 0, but only past 9000 on day 1.
    int day;
    int playSeconds;   ///< Just short of the bound, unless `fewAds`.
    int interstitials; ///< Enough, unless `fewAds`.
    bool fewAds;       ///< One interstitial short.
    int event;
    const char* conversion;
};

class OnceOnlyTest : public MilestoneTest, public WithParamInterface<OnceOnly> {};

// Tries a rule on both sides of its bound. For FirstDay, 1199 seconds bring nothing and 1200 bring
// event 1; for FirstDayFewAds the play time is enough and the twentieth interstitial completes it.
TEST_P(OnceOnlyTest, FiresOnceJustPastItsBound) {
    const OnceOnly& rule = GetParam();
    for (const char* flag : kOnceOnlyFlags)
        store().setInt(flag, flag == std::string(rule.flag) ? 1 : 2);
    if (rule.tierFlag)
        store().setInt(rule.tierFlag, 2);
    engine::wallClock().set(kStartTime + rule.day * 86400);
    // House shows must not count. With these 50 included, the 19 of FirstDayFewAds would be 69,
    // and the first tick would already fire.
    show("house", 50);
    show("high", rule.interstitials);
    play(rule.playSeconds);
    start();
    tick();
    EXPECT_THAT(events(), IsEmpty());

    // Past the bound by one second, or by one interstitial when the play time was past it already.
    if (rule.fewAds)
        show("low");
    else
        play(1);
    tick();
    EXPECT_THAT(events(), ElementsAre(event(rule.event)));
    EXPECT_THAT(conversions(), ElementsAre(rule.conversion));
    EXPECT_EQ(store().getInt(rule.flag), 2);
    tick();
    EXPECT_THAT(events(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OnceOnlyTest,
    Values(OnceOnly{"FirstDay", kOnceOnlyFlags[0], nullptr, 0, 1199, 25, false, 1, "view_item_list"},
           OnceOnly{"FirstDayFewAds", kOnceOnlyFlags[0], nullptr, 0, 1200, 19, true, 1, "view_item_list"},
           OnceOnly{"LaterDay", kOnceOnlyFlags[0], nullptr, 1, 9000, 20, false, 1, "view_item_list"},
           OnceOnly{"HighTier", kOnceOnlyFlags[1], "ud_key_adShowInter_totalx8", 0, 1199, 20, false, 2, "view_item"},
           OnceOnly{"UpperTiers", kOnceOnlyFlags[2], "ud_key_adShowInter_totalx3", 3, 9000, 20, false, 3,
                    "add_to_cart"},
           OnceOnly{"FiveHours", kOnceOnlyFlags[3], nullptr, 0, 18000, 60, false, 4, "view_search_results"},
           OnceOnly{"FiveHoursFewAds", kOnceOnlyFlags[3], nullptr, 0, 18001, 59, true, 4, "view_search_results"},
           OnceOnly{"TenHours", kOnceOnlyFlags[4], nullptr, 0, 36000, 100, false, 5, "ecommerce_purchase"}),
    [](const auto& info) { return std::string(info.param.name); });

// 30 interstitials and 20000 seconds are more than the HighTier row needs for event 2. The shows
// are all in the low tier, so the missing tier flag is what holds it back.
TEST_F(MilestoneTest, AMilestoneThatNeedsATierWaitsForIt) {
    for (const char* flag : kOnceOnlyFlags)
        store().setInt(flag, flag == std::string(kOnceOnlyFlags[1]) ? 1 : 2);
    show("low", 30);
    play(20000);
    start();
    tick();
    tick();
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_THAT(conversions(), IsEmpty());
}

struct Tiers {
    int high, middle, low;
    bool mostlyHigh, mostlyUpper;
};

class TierTest : public MilestoneTest, public WithParamInterface<Tiers> {};

// A tier needs about half of the 19 shows: 10 is enough, 9 is not. With 6 high, 4 middle and 9
// low, the high tier alone falls short, while high and middle together pass with 10.
TEST_P(TierTest, TheNineteenthInterstitialSortsTheShowsIntoTiers) {
    const Tiers& tiers = GetParam();
    // Booked in the other tiers first, so that the nineteenth show of the ad networks comes last.
    show("low", tiers.low);
    show("middle", tiers.middle);
    show("house", 3);
    show("high", tiers.high);
    EXPECT_EQ(store().getInt("ud_key_adShowInter_total5"), 2);
    EXPECT_EQ(store().getInt("ud_key_adShowInter_totalx8") == 2, tiers.mostlyHigh);
    EXPECT_EQ(store().getInt("ud_key_adShowInter_totalx3") == 2, tiers.mostlyUpper);
}

INSTANTIATE_TEST_SUITE_P(Shares, TierTest,
                         Values(Tiers{10, 0, 9, true, true}, Tiers{6, 4, 9, false, true},
                                Tiers{6, 3, 10, false, false}));

// The first show raises the count from 17 to 18. The second configuration then brings in the 5
// shows of "earlier", so the next show lands on 24 and none makes the count exactly 19.
TEST_F(MilestoneTest, ACountThatLeapsOverNineteenSortsNothing) {
    // A unit that a newer configuration names had been shown before.
    store().setString("adwdu_213_adType_adShow", R"({"earlier":5,"high":17})");
    show("high");
    ad::AdWorthStatistic::getInstance()->initWithAdJson(Json::parse(
        R"({"interstitials":{"pools_load_strategy":{"q":{"strategy":{"earlier":{"platform":"admob"}}}}}})"));
    show("high");
    EXPECT_EQ(ad::AdWorthStatistic::getInstance()->adShowExceptTorvane(ad::AdShowType::Interstitial), 24);
    EXPECT_EQ(store().getInt("ud_key_adShowInter_total5"), 0);
}

// The mark moves on by 300 a step, not to the present play time. At 1000 seconds two ticks take it
// from 300 to 600 and 900, and the third finds 100 seconds left, too few for a step.
TEST_F(MilestoneTest, PlayStepsComeEveryFiveMinutesAndCatchUpOneAtATime) {
    store().setInt("oldInGameTotalTimeName", 0);
    play(299);
    start();
    tick();
    EXPECT_THAT(events(), IsEmpty());
    play(1);
    tick();
    EXPECT_THAT(events(), ElementsAre(event(6)));
    play(700);
    for (int step = 0; step < 3; ++step)
        tick();
    EXPECT_THAT(events(), ElementsAre(event(6), event(6)));
    EXPECT_EQ(store().getInt("oldInGameTotalTimeName"), 900);
    EXPECT_THAT(conversions(), ElementsAre("session_start", "session_start", "session_start"));
}

// A step takes 5 units from the open amount. 4.99 and 7.01 make 12, which gives two steps and
// leaves 2, so the third tick brings nothing.
TEST_F(MilestoneTest, EveryFiveUnitsOfWorthAreAStepAtATime) {
    start();
    show("high", 1, 4.99f);
    tick();
    EXPECT_THAT(events(), IsEmpty());
    show("high", 1, 7.01f);
    tick();
    tick();
    tick();
    EXPECT_THAT(events(), ElementsAre(event(7), event(7)));
    EXPECT_NEAR(store().getFloat("adwdu_213_oldTotal"), 2.0f, 1e-4);
    EXPECT_NEAR(store().getFloat("adwdu_213_oldTotal2"), 12.0f, 1e-4);
    // Requests of one frame travel side by side, so the gateway may hear them in any order.
    EXPECT_THAT(conversions(),
                UnorderedElementsAre("Every005Worth", "in_app_purchase", "Every005Worth", "in_app_purchase"));
    std::vector<std::string> purchases;
    for (const Json& request : gateway.requests("conversion"))
        if (request["fields"]["app_event_type"].string_value() == "in_app_purchase")
            purchases.push_back(request["target"].string_value());
    // A step of 5 units is sent as 0.0050 USD, a thousandth of a dollar for each unit.
    EXPECT_THAT(purchases, Each(EndsWith(".123456&value=0.0050&currency_code=USD")));
}

// A report is two events on two ticks: 8 with a tenth of the worth, here 0.035 for 0.35, and then
// 9. It falls due at 400 seconds, the mark of 100 plus 300.
TEST_F(MilestoneTest, TheWorthIsReportedFiveMinutesOfPlayAfterTheLastReport) {
    store().setInt("oldInGameTotalTimeName3", 100);
    play(399);
    show("high", 1, 0.35f);
    start();
    tick();
    EXPECT_THAT(events(), IsEmpty());
    play(1);
    tick();
    const Json::array reported = events();
    ASSERT_THAT(reported, SizeIs(1));
    EXPECT_EQ(reported[0][0], Json(8));
    EXPECT_NEAR(reported[0][1].number_value(), 0.035, 1e-6);
    EXPECT_EQ(store().getString("eventIndexVectorSaveKey_list"), "9*");
    tick();
    EXPECT_THAT(events(), ElementsAre(event(9)));
    EXPECT_EQ(store().getInt("oldInGameTotalTimeName3"), 400);
    EXPECT_EQ(store().getFloat("adwdu_213_oldTotal3"), 0);
    // The play time is now far past 700, when the next report would be due, so the empty amount
    // alone holds it back.
    play(1000);
    tick();
    EXPECT_THAT(events(), IsEmpty()) << "nothing earned since";
}

// The queue is kept as two stored lists. Event 8 takes an amount from the second list and 9 takes
// none, so the two must stay in step or a report would carry the worth of another.
TEST_F(MilestoneTest, QueuedEventsOutliveTheProcessAndLeaveFirst) {
    store().setString("eventIndexVectorSaveKey_list", "8*9*");
    store().setString("eventSendWorthFloatSaveKey_list", "0.035*");
    store().setFloat("adwdu_213_oldTotal3", 2);
    start();
    // This call queues a new report but sends one event, the oldest. The 2 units wait behind it as
    // 0.2.
    milestones().sendTotalWorthForEventByGame();
    const Json::array first = events();
    ASSERT_THAT(first, SizeIs(1));
    EXPECT_EQ(first[0][0], Json(8));
    EXPECT_NEAR(first[0][1].number_value(), 0.035, 1e-6);
    EXPECT_EQ(store().getString("eventIndexVectorSaveKey_list"), "9*8*9*");
    EXPECT_EQ(store().getString("eventSendWorthFloatSaveKey_list"), "0.2*");
    // One event leaves per tick, so the fourth tick finds the queue empty.
    for (int step = 0; step < 4; ++step)
        tick();
    const Json::array rest = events();
    ASSERT_THAT(rest, SizeIs(3));
    EXPECT_EQ(rest[0], event(9));
    EXPECT_EQ(rest[1][0], Json(8));
    EXPECT_NEAR(rest[1][1].number_value(), 0.2, 1e-6);
    EXPECT_EQ(rest[2], event(9));
    EXPECT_EQ(store().getString("eventIndexVectorSaveKey_list"), "");
}

TEST_F(MilestoneTest, TheCountryMilestoneWaitsForTheCountrysWeight) {
    store().setString("awu_2oi2_ci1", "US");
    gateway.override("ecpm", {{"status", 500}});
    ad::AdWorthUtils::getInstance();
    // Writing the total alone leaves the open amount of the 5-unit steps untouched, so event 7
    // stays out of the lists below. The bound for US is 1200, which one more unit reaches.
    store().setFloat("adwdu_213_total", 1199);
    start();
    tick();
    EXPECT_THAT(events(), IsEmpty());
    show("high", 1, 1);
    tick();
    EXPECT_THAT(events(), ElementsAre(event(12)));
    EXPECT_THAT(conversions(), ElementsAre("CountryWorthBack"));
}

TEST_F(MilestoneTest, ACountryWithoutAWeightNeverFires) {
    store().setString("awu_2oi2_ci1", "ZZ");
    ad::AdWorthUtils::getInstance();
    // Far past the 1200 that is enough for US, so the country is what keeps the event from firing.
    store().setFloat("adwdu_213_total", 1e6f);
    start();
    tick();
    EXPECT_THAT(events(), IsEmpty());
}

// First version 10 is below the event version 11, so _init leaves the timer unscheduled. Worth is
// still added up, and a direct call still reports it: 3 units arrive as 0.3.
TEST_F(MilestoneTest, AnInstallFromBeforeTheMilestonesOnlyKeepsAccounts) {
    java.stored["StatisticsFirstVersionCode"] = kVersion - 1;
    store().setInt("TorvaneAppConfig_adSourceFirstSaveVersion_no1", kVersion);
    const test::LogCapture log;
    milestones()._init();
    EXPECT_THAT(log.lines, Contains(HasSubstr("adworth get first version 10,event version 11,close")));
    EXPECT_FALSE(engine::scheduler().isScheduled(&milestones(), "AdWorthDataUtils_ScheduleCountTimeInGameForEvent"));

    show("high", 1, 3);
    EXPECT_FLOAT_EQ(store().getFloat("adwdu_213_oldTotal3"), 3);
    milestones().sendTotalWorthForEventByGame();
    const Json::array reported = events();
    ASSERT_THAT(reported, SizeIs(1));
    EXPECT_NEAR(reported[0][1].number_value(), 0.3, 1e-6);
}

} // namespace
