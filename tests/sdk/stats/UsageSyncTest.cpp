/*
 * Checks which usage data reaches the gateway, when it goes out and what is kept for later. The
 * fixture puts the install into the sample with a known device id and starts it. Calls on `usage`
 * then set off requests, and received() lets them arrive before it reads them. A sync that fails
 * is not repeated by itself; its days go with the next one. Prop and purchase records wait in the
 * store until a request that carries them is accepted. The throttle and the unpacking into a
 * buffer are tested without the fixture.
 */
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataChange.h"
#include "TorvaneSdk/TorVaneClass/stats/GameToolNet.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"
#include "support/LogCapture.h"

using namespace testing;
using test::kDay;
using test::kStartTime;

namespace {

// Each of the two keys holds the waiting records as the text of a JSON array.
constexpr const char* kUnsentProps = "user_data_gt_unsendList_prop_202";
constexpr const char* kUnsentPurchases = "user_data_gt_unsendList_purchase_203";

class UsageSyncTest : public test::ReportingFixture {
protected:
    UsageSyncTest() {
        file.setGTStatisticsUser(true);
        file.setDeviceId("device");
        // A country that arrived later would change the payload.
        engine::store().setString("awu_2oi2_ci1", "NZ");
        start();
    }

    /// The indices of the days in the last payload.
    std::vector<std::string> lastSentDays() const {
        // At least one sync must have been sent, because back() needs an element.
        const Json payload = received("usage_sync").back();
        std::vector<std::string> indices;
        // The keys come sorted as text, so "10" would stand before "2".
        for (const auto& [index, text] : payload["days"].object_items())
            indices.push_back(index);
        return indices;
    }

    static std::vector<int> autoIndices(const Json& records) {
        std::vector<int> indices;
        for (const Json& record : records.array_items())
            indices.push_back(record["ai"].int_value());
        return indices;
    }
    // A list that has been sent is stored as an empty text, which parses to null and gives no
    // indices.
    static std::vector<int> waiting(const char* key) { return autoIndices(json(engine::store().getString(key))); }
};

TEST(ThrottleTest, TheGapDependsOnTheAgeOfTheInstall) {
    constexpr int kLaunch = kStartTime;
    // Up to 600 seconds after the launch a gap of 10 is enough. After that, more than 300 seconds
    // are needed until the end of the next day, and more than 600 from the second day on. A clock
    // set to the day before the launch is held to the 300 as well.
    const struct {
        int sinceLaunch, gap;
        bool allowed;
    } cases[] = {{600, 10, true},        {601, 10, false},     {700, 300, false},   {700, 301, true},
                 {kDay, 300, false},     {kDay, 301, true},    {-kDay, 300, false}, {-kDay, 301, true},
                 {2 * kDay, 600, false}, {2 * kDay, 601, true}};
    for (const auto& [sinceLaunch, gap, allowed] : cases) {
        const int now = kLaunch + sinceLaunch;
        EXPECT_EQ(ServerSendController::isSendCheckOk(now - gap, kLaunch, kLaunch / kDay, now), allowed)
            << sinceLaunch << ", " << gap;
    }
}

TEST(ThrottleTest, APauseResetsItUnlessAnAdIsShowing) {
    using enum ServerSendController::SERVER_TYPE;
    ServerSendController& throttle = *ServerSendController::getInstance();
    throttle.onSendSuccess(Retention);
    // Each kind of request has a gap of its own, so a retention report does not hold up a sync.
    EXPECT_TRUE(throttle.isSendCheckOk(UsageSync));

    // The round with an ad comes first, since the reset in the other one would already have
    // cleared the gap. It also leaves the shared flag at false.
    for (const bool adShowing : {true, false}) {
        ad::AdUtils::shared()->setAdShowing(adShowing);
        throttle.resetAllOnPause();
        EXPECT_EQ(throttle.isSendCheckOk(Retention), !adShowing);
    }
}

TEST_F(UsageSyncTest, ThePayloadDescribesTheInstall) {
    ad::AdWorthUtils::getInstance();
    settle(); // The country, which would otherwise arrive between the two payloads.
    usage.setMaxLv(6);
    pass(90);
    usage.setCustomInt4(44);

    Json::object payload = received("usage_sync").at(0).object_items();
    EXPECT_EQ(payload["dcl"], usageRecord()["customInts"]);
    // Erasing must find each key, so this also checks that they were sent.
    for (const char* ofAnotherPart : {"dcl", "channel", "sc", "cnt"})
        EXPECT_EQ(payload.erase(ofAnotherPart), 1u);
    // The 90 seconds show up three times: as play time of day 0, as 1.5 in tm and as the distance
    // from flt to llt.
    EXPECT_EQ(Json(payload), json(R"({"days":{"0":"1,90,1,0,0,0,0,0,0.000,0,0,N,N,-1*0"},"pps":"","flt":1773144000,
        "llt":1773144090,"di":"device","ruid":"install0000000000000000000000000000000000000000000","lg":"en",
        "lv":6,"up":9,"pck":"the.game","fst":11,"lst":12,
        "device":"Slate 7","screen":"640x1136","osVersion":"14","md":0,"tm":1.5,"tuc":1,"tas":0,"v":203,"tp":0,
        "tpc":0,"fpl":0,"gc":0,"tcg":0,"ci1":0,"ci2":0,"ci3":0,"ci4":44,"ci5":0,"dbg":""})"));

    usage.setCustomInt4(44);
    EXPECT_THAT(received("usage_sync"), SizeIs(1)) << "the same payload again";
}

TEST_F(UsageSyncTest, ADayIsSentUntilItHasBeenAcceptedWhole) {
    // A reply accepts a sync only if it is packed and its status is the number 1. The second
    // refusal has the status as text, the third is not packed.
    const Json::object refusals[] = {{{"status", 500}},
                                     {{"body", R"({"status":"1"})"}, {"gzip", true}},
                                     {{"body", R"({"status":1})"}, {"gzip", false}}};
    goToDay(1);
    for (Json::object refusal : refusals) {
        refusal["times"] = 1;
        gateway.override("usage_sync", refusal);
        // A refused sync does not start the throttle's gap, so the next resume sends again
        // although the clock has not moved on.
        usage.onResume();
        EXPECT_THAT(lastSentDays(), ElementsAre("0", "1"));
    }
    test::runFor(6);
    EXPECT_THAT(received("usage_sync"), SizeIs(3)) << "a sync is never resent";

    usage.onResume();
    EXPECT_THAT(lastSentDays(), ElementsAre("0", "1"));
    // Day 0 was over when it was accepted and is left out now. Day 1 was still running then, so it
    // goes once more, and day 2 had no play.
    goToDay(3);
    usage.onResume();
    EXPECT_THAT(lastSentDays(), ElementsAre("1", "3"));
}

TEST_F(UsageSyncTest, AReplyAfterMidnightLeavesTheDayThatWasRunningUnmarked) {
    // From noon this leads to one second before midnight, and the sync set off by the level start
    // leaves on day 0.
    pass(kDay / 2 - 1);
    usage.addStartLevel(1);
    pass(2);
    // No frame has run since the level start, so the reply to that sync arrives only below, when
    // the clock is already in day 1.
    usage.clickPlacement("Back");
    EXPECT_THAT(lastSentDays(), ElementsAre("0"));

    // One second more than the gap of 300. Day 0 goes again, because it was still running when its
    // sync was sent.
    pass(301);
    usage.addWinLevel(1);
    EXPECT_THAT(lastSentDays(), ElementsAre("0", "1"));
}

TEST_F(UsageSyncTest, AfterTheFirstDayEvenAPauseWaitsTwoMinutes) {
    const auto syncsAfterPause = [this](int seconds) {
        pass(seconds);
        // With the throttle cleared, only the pause's own waiting time can hold back a sync.
        ServerSendController::getInstance()->resetAllOnPause();
        usage.onPause();
        return received("usage_sync").size();
    };
    EXPECT_EQ(syncsAfterPause(1000), 1u);
    EXPECT_EQ(syncsAfterPause(10), 2u);
    EXPECT_EQ(syncsAfterPause(kDay), 3u);
    // On the first day 10 seconds were enough. Now 119 are too few, and one more makes the 120
    // that suffice.
    EXPECT_EQ(syncsAfterPause(119), 3u);
    EXPECT_EQ(syncsAfterPause(1), 4u);
}

TEST_F(UsageSyncTest, APurchaseNamesThePropsThatCameWithIt) {
    java.answer("getLocalTimeZoneHour", 13);
    file.setMaxLevel(8);
    pass(150);
    usage.purchase(2, 77, 0.5f, 4, {{5, 3}, {6, 1}}, 21, 22);

    const Json props = received("usage_props").at(0)["props"];
    EXPECT_THAT(autoIndices(props), ElementsAre(1, 2));
    EXPECT_EQ(props[0]["pc"], 3);
    // The purchase lists its two props by their numbers in gais. Its own ai is 1 as well, since
    // purchases are numbered separately. The 150 seconds played count as 2 whole minutes in ptm.
    const Json purchase = json(R"({"pid":77,"pm":0.5,"lsl":4,"cml":8,"cdi":0,"pltid":2,"flt":1773144000,"ptm":2,
        "lth":13,"ci1":21,"ci2":22,"pt":1773144150,"ai":1,"gais":[1,2],"deviceId":"device",
        "randomUUID":"install0000000000000000000000000000000000000000000"})");
    EXPECT_THAT(received("usage_purchases"),
                ElementsAre(Json(Json::object{{"pck", "the.game"}, {"props", Json::array{purchase}}})));

    // Waiting records are kept as text, so each must come back from its text unchanged.
    EXPECT_EQ(gtuser2::GTDataProp::create(props[1].dump())->toJson(), props[1]);
    EXPECT_EQ(gtuser2::GTDataPurchase::create(purchase.dump())->toJson(), purchase);
}

TEST_F(UsageSyncTest, APurchaseThatTimedOutGoesWithTheNext) {
    // The status is 1, yet the timeout named in the data means that the record was not taken and
    // has to wait.
    gateway.override("usage_purchases",
                     {{"body", R"({"status":1,"data":{"info":"timeout"}})"}, {"gzip", true}, {"times", 1}});
    usage.purchase(1, 1, 1.0f, 0, {}, 0, 0);
    settle();
    EXPECT_THAT(waiting(kUnsentPurchases), ElementsAre(1));

    usage.purchase(1, 2, 1.0f, 0, {}, 0, 0);
    EXPECT_THAT(autoIndices(received("usage_purchases").back()["props"]), ElementsAre(1, 2));
    // The default "absent" tells a list that was emptied from one that was never stored.
    EXPECT_EQ(engine::store().getString(kUnsentPurchases, "absent"), "");
}

TEST_F(UsageSyncTest, OverlappingRequestsLoseNoRecord) {
    gateway.override("usage_props", {{"status", 500}, {"times", 8}});
    usage.updatePropNum(1, 5, 1, 0, {{6, 1}}, 0, 0);
    // The second update comes while the first request is still being retried, so both requests are
    // under way with different records.
    test::runFor(1);
    usage.updatePropNum(1, 7, 1, 0, {}, 0, 0);
    test::runFor(16);
    // The refusals last for all eight attempts of the two requests, so nothing has been accepted
    // yet.
    EXPECT_THAT(received("usage_props"), SizeIs(8));
    EXPECT_THAT(waiting(kUnsentProps), ElementsAre(1, 2, 3));

    usage.updatePropNum(1, 8, 1, 0, {}, 0, 0);
    const Json records = received("usage_props").back()["props"];
    EXPECT_THAT(autoIndices(records), ElementsAre(1, 2, 3, 4));
    // Record 2, for prop 6, names record 1, for prop 5, from the same update.
    EXPECT_EQ(records[1]["gais"], json("[1]"));
    EXPECT_THAT(waiting(kUnsentProps), IsEmpty());
}

TEST_F(UsageSyncTest, OutsideTheSampleOnlyRetentionIsReported) {
    file.setGTStatisticsUser(false);
    usage.purchase(1, 1, 2.5f, 0, {{5, 1}}, 0, 0);
    // The 2.5 paid are reported in thousandths.
    EXPECT_EQ(received("retention_report").at(0)[0]["i"][63], 2500);
    for (const char* endpoint : {"usage_sync", "usage_props", "usage_purchases"})
        EXPECT_THAT(received(endpoint), IsEmpty()) << endpoint;
}

TEST_F(UsageSyncTest, AReplyIsInflatedWhole) {
    // Packed, this run of one letter is tiny, so the room for unpacking cannot be judged from the
    // packed size alone.
    const std::string longReply(100'000, 'x');
    gateway.override("usage_reachability", {{"body", longReply}, {"gzip", true}, {"times", 1}});
    // Without "times" it stays in force, and it takes over once the first reply has been used.
    gateway.override("usage_reachability", {{"body", "not gzip"}});

    std::vector<std::string> replies;
    for (int i = 0; i < 2; ++i) {
        usage.neworkIsOk([&](const std::string& reply) { replies.push_back(reply); });
        settle();
    }
    // The callback also runs for the reply that cannot be unpacked, with an empty text. Comparing
    // inside EXPECT_TRUE keeps a failure from printing 100,000 letters.
    EXPECT_TRUE(replies == (std::vector<std::string>{longReply, ""}));
}

// A reply that is only read for its status, yet would unpack to megabytes at every sync.
TEST_F(UsageSyncTest, AReplyThatUnpacksPastItsBoundIsRefusedWithOneLine) {
    // 2 << 20 is two megabytes once unpacked, though only a small packed body is sent.
    gateway.override("usage_reachability", {{"body", std::string(2 << 20, 'x')}, {"gzip", true}, {"times", 1}});
    std::vector<std::string> replies;
    const test::LogCapture log;
    usage.neworkIsOk([&](const std::string& reply) { replies.push_back(reply); });
    settle();
    // Stops the test here if no reply came, since the next line reads the first one.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 0u);
    EXPECT_THAT(log.lines, Contains(HasSubstr("is refused")).Times(1));
}

TEST(GameToolNetTest, InflatingIntoABufferStopsAtItsEnd) {
    const std::string packed = GameToolNet::getInstance()->gzip("abcdef");
    const int length = static_cast<int>(packed.size());
    std::string buffer = "-------";
    // Four of the six characters fit. The result is an error, but the part that fits is written
    // and nothing after it is touched.
    EXPECT_NE(gzDecompress(packed.data(), length, buffer.data(), 4), 0);
    EXPECT_EQ(buffer, "abcd---");
    // With room to spare the result is 0, and the seventh character shows that no terminator is
    // added.
    EXPECT_EQ(gzDecompress(packed.data(), length, buffer.data(), 7), 0);
    EXPECT_EQ(buffer, "abcdef-");
}

} // namespace
