/*
 * Raises level events and ad clicks and shows, then checks what reaches a scripted gateway. The
 * level tests launch the SDK inside or outside the sample and look up the newest report of one
 * event type, whose values are compared by position. The ad tests call the statistics directly or
 * through a clicked ad unit, and compare the number of reports, their parsed content or the raw
 * query. Stored counters have to be in place before the call that reads them, and a scripted
 * refusal before the event whose report it should meet.
 */
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"

#include <algorithm>
#include <ranges>

using namespace testing;

namespace {

// Handed to init and to the level events; a level report has it as the third value of f.
constexpr int kMode = 7;
/// Event types, as reports give them.
constexpr int kStart = 1;
constexpr int kFinish = 2;
/// A little more than the transport waits before it sends a failed report again.
constexpr double kResendSeconds = 6;

class LevelReportTest : public test::ReportingFixture {
protected:
    // The sample flags are set ahead of init, so the SDK starts with them already decided.
    void launch(bool sampled) {
        file.setLevelStatisticsUser(sampled);
        file.setGTStatisticsUser(true);
        TorvaneSdk::getInstance()->init(&delegate, kMode, test::kGroup);
    }
    /// The last report of a level event of that type. Each report is a request of its own, with no order asked of
    /// them, so one made later may arrive first.
    Json lastReport(int type) const {
        const Json::array reports = received("level_report");
        // Searching from the back finds the newest match. The iterator outlives the temporary view
        // because that view only refers to reports, which is also why it can be compared with
        // rend(). Without a match the result is a null Json, whose members read as null too.
        const auto report = std::ranges::find_if(reports | std::views::reverse,
                                                 [type](const Json& data) { return data[0]["f"][3] == type; });
        return report == reports.rend() ? Json() : (*report)[0];
    }

    TorvaneLevelStatistics& levels = *TorvaneLevelStatistics::getInstance();
    TorvaneTool& tool = *TorvaneTool::getInstance();
    TorvaneDelegate delegate;
};

class AdReportTest : public test::ReportingFixture {
protected:
    std::vector<std::string> queries(const std::string& endpoint) const {
        settle();
        std::vector<std::string> texts;
        for (const Json& request : gateway.requests(endpoint)) {
            const std::string& target = request["target"].string_value();
            // Keeps what follows the question mark. A target without one is kept whole, since npos
            // + 1 is 0.
            texts.push_back(target.substr(target.find('?') + 1));
        }
        return texts;
    }

    TorvaneAdStatistics& ads = *TorvaneAdStatistics::getInstance();
};

// Where a value can be chosen, it tells its own place: 100 plus its position in f, 200 plus its
// position in g. So 114 is the 14th of f and 209 the ninth of g. The stored keys count levels from
// zero, which is why level 5 takes its ad clicks from 4LevelAdClick.
TEST_F(LevelReportTest, EachValueHasItsPosition) {
    java.stored.insert({{"4levelFailNum", 3},
                        {"4levelQuitNum", 2},
                        {"4LevelAdClick", 114},
                        {"TotalAdShowNum", 203},
                        {"TotalInterstitialAdClickNum", 204},
                        {"TotalBannerAdClickNum", 209},
                        {"TotalInterstitialAdValidClickNum", 210},
                        {"TotalInterstitialAdValidClickNum0", 211},
                        {"TotalInterstitialAdValidClickNum1", 212},
                        {"TotalInterstitialAdClickNum0", 213},
                        {"TotalInterstitialAdClickNum1", 223}});
    launch(true);
    // Both ends of the loop lie outside the ten places for level values: -1 would bring 120 and 10
    // would bring 131 into f, where only 121 to 130 may appear.
    for (int index = -1; index <= 10; ++index) {
        levels.setLevelGameSpareForIndex(index, 121 + index);
        levels.setPlayerGameSpareForIndex(index, 214 + index);
    }
    pass(60);
    // Entering 20 seconds after the start and finishing at 60 gives the 40 seconds in the sixth
    // place of f.
    levels.setCurEnterLevelTimeSec(test::kStartTime + 20);
    levels.statistics_levelFinish(kMode, 5, 108, 109, 110, 111, 112, "moves");

    const Json report = lastReport(kFinish);
    EXPECT_EQ(report["f"], json("[5,12,7,2,1,40,60,108,109,110,111,112,1,114,1,0,1,0,0,0,"
                                "121,122,123,124,125,126,127,128,129,130]"));
    EXPECT_EQ(report["g"],
              json(R"(["install0000000000000000000000000000000000000000000",6,203,204,112,12,60,0,209,210,211,212,213,
                                    214,215,216,217,218,219,220,7,11,223,0])"));
    // The device texts are encrypted one by one, so they are compared after decryption.
    std::vector<std::string> device;
    for (const Json& text : report["h"].array_items())
        device.push_back(tool.decrypt(text.string_value()));
    EXPECT_THAT(device, ElementsAre("14", "Slate 7", "640x1136", "en", "NZ"));
    EXPECT_EQ(tool.decompress(report["r"].string_value()), "moves");
    EXPECT_EQ(report["rl"], 5);
    EXPECT_THAT(gateway.requests("level_report").back()["target"].string_value(),
                AllOf(HasSubstr(R"(?act=203&data=[{"f":[5,12,)"), EndsWith(R"(,"rl":5}]&test=1)")));
}

// The level is entered 20 seconds before the last signed second and finished 40 seconds after it,
// so the subtraction has to work across the change to wrapped times.
TEST_F(LevelReportTest, ALevelPlayedAcrossTheEndOfThirtyTwoBitsReportsItsSeconds) {
    constexpr std::int64_t kLastIntSecond = 2'147'483'647;
    launch(true);
    engine::wallClock().set(kLastIntSecond - 20);
    levels.setCurEnterLevelTimeSec(getTime());
    pass(60);
    levels.statistics_levelFinish(kMode, 5, 0, 0, 0, 0, 0, "");
    EXPECT_EQ(lastReport(kFinish)["f"][5], 60);
}

// Put into the query as it is, the & would end the data and begin a second act, and the # would
// cut off the rest. The name must come back whole from the parsed report.
TEST_F(LevelReportTest, APackageNameCannotChangeTheQuery) {
    java.answer("getPackageName", std::string("a&act=1#"));
    gateway.allowRefusals(); // It is no package name.
    launch(true);
    levels.statistics_levelStart(kMode, 5);
    EXPECT_EQ(lastReport(kStart)["p"], "a&act=1#");
}

TEST_F(LevelReportTest, FirstTimeFactsAreRepeatedUntilAccepted) {
    file.setLevelAdClick(4, 2);
    launch(true);
    gateway.override("level_report", {{"body", R"({"status":"1"})"}, {"times", 1}});

    // The single refusal answers with status "1" as text, which does not count as accepted, so the
    // second start repeats the first-time flag, the 2 ad clicks and the device list. Once that one
    // is accepted, the third start has 0, 0 and no list.
    for (const bool isFirst : {true, true, false}) {
        levels.statistics_levelStart(kMode, 5);
        const Json report = lastReport(kStart);
        EXPECT_EQ(report["f"][4], int{isFirst});
        EXPECT_EQ(report["f"][13], isFirst ? 2 : 0);
        EXPECT_EQ(report["h"].is_array(), isFirst);
        EXPECT_TRUE(report["r"].is_null());
    }
}

TEST_F(LevelReportTest, AnEndWithoutAStartTookNoTime) {
    launch(true);
    for (const bool startArrivesLast : {false, true}) {
        // Refused once, the start comes again after the finish has arrived.
        if (startArrivesLast)
            gateway.override("level_report", {{"status", 500}, {"times", 1}});
        levels.statistics_levelStart(kMode, 1);
        // The first finish uses up the start and reports 9 seconds. The second has no start of its
        // own, so it reports 0 although another 9 seconds have passed, and the late arrival of the
        // start must not change that.
        for (const int seconds : {9, 0}) {
            pass(9);
            levels.statistics_levelFinish(kMode, 1, 0, 0, 0, 0, 0, "");
            test::runFor(startArrivesLast ? kResendSeconds : 0);
            EXPECT_EQ(lastReport(kFinish)["f"][5], seconds) << startArrivesLast;
            // Makes sure that the start really came in after the finish; otherwise this round
            // would only repeat the one before.
            if (startArrivesLast && seconds == 9) {
                EXPECT_EQ(received("level_report").back()[0]["f"][3], kStart);
            }
        }
    }
}

// Without the level sample no level_report goes out, yet the stored counters and the usage report
// still follow the events. A level start also clears the flag of a showing ad.
TEST_F(LevelReportTest, OutsideTheSampleEventsAreOnlyCounted) {
    launch(false);
    ad::AdUtils::shared()->setAdShowing(true);
    levels.statistics_levelStart(kMode, 5);
    EXPECT_FALSE(ad::AdUtils::shared()->getAdShowing());
    pass(20);
    levels.statistics_levelFinish(kMode, 5, 0, 0, 0, 0, 0, "");
    // Finishing 5 makes 6 the highest level, and a fail on 8 raises it to 8. The later quit of 3
    // and replay of 2 do not lower it, while the replay does move the current level to 2.
    EXPECT_EQ(file.getMaxLevel(), 6);
    EXPECT_EQ(file.getLevelTotalTimeSec(), 20);
    levels.statistics_levelFail(kMode, 8, 0, 0, "");
    levels.statistics_levelQuit(kMode, 3, 0, 0, "");
    settle();
    levels.statistics_levelReplay(kMode, 2, 0, 0, "");

    EXPECT_THAT((std::array{file.gLSN(), file.gLFN(), file.getLevelFailNum(8), file.getLevelQuitNum(3)}), Each(1));
    EXPECT_EQ(file.getMaxLevel(), 8);
    EXPECT_EQ(file.getCurLevel(), 2);
    const Json payload = received("usage_sync").back();
    EXPECT_EQ(payload["lv"], 8);
    EXPECT_THAT(payload["days"]["0"].string_value(), StartsWith("1,20,1,1,1,1,1,1,"));
    EXPECT_THAT(received("level_report"), IsEmpty());
}

TEST_F(AdReportTest, AValuableUserIsReportedFromTheTenthClickUntilAccepted) {
    java.stored["TotalInterstitialAdClickNum"] = 8;
    file.setDeviceId("device");
    gateway.override("valuable_user", {{"body", R"({"status":0})"}, {"times", 1}});
    // The clicks go 9, 10, 11, 12. Nine is too few, the report at ten is refused, the one at
    // eleven is accepted, and at twelve nothing more is sent.
    for (const int reports : {0, 1, 2, 2}) {
        file.addTotalInterstitialAdClickNum();
        ads.sendAdVipUser();
        EXPECT_THAT(received("valuable_user"), SizeIs(reports));
    }
    EXPECT_EQ(received("valuable_user").back(), json(R"({"gghm":"device","pn":"the.game"})"));
}

// The unit and the front that showed it each ask; the front counts the click only after asking.
TEST_F(AdReportTest, AFullScreenClickAsksTwiceForTheValuableUserReport) {
    java.stored["TotalInterstitialAdClickNum"] = 9;
    file.setDeviceId("device");
    ad::AdAdapter& unit =
        *ad::AdAdapterFactory::getInstance()->getOrCreateAdapter(ad::AdType::AdmobInterstitial, "clicked", "clicked");
    unit.show(ad::AdUtils::shared()->interstitial());
    // The first click finds a count of 9 in both asks and raises it to 10 afterwards. The second
    // finds 10 twice, and with no answer in between both asks send a report, leaving the count at
    // 11.
    for (const std::size_t reports : {0u, 2u}) {
        unit.sdkCallbackOnAdClicked();
        EXPECT_THAT(received("valuable_user"), SizeIs(reports));
    }
    EXPECT_EQ(file.getTotalInterstitialAdClickNum(), 11);
}

// The show before the switch is neither reported nor counted, as the first report afterwards is
// Back_1. Each placement has its own count, which runs on over the days: Back is at 3 on day 2.
TEST_F(AdReportTest, PositionsAreReportedOnlyOnceSwitchedOn) {
    ads.sendAdPositionShow("Back");
    ads.setOpenAdPositionShowAdStatistics();
    gateway.override("ad_shows_of_day", {{"body", "0"}, {"times", 1}});
    for (const auto& [day, placement] : {std::pair{0, "Back"}, {0, "Back"}, {2, "a&b"}, {2, "Back"}, {2, "Back"}}) {
        goToDay(day);
        ads.sendAdPositionShow(placement);
        settle();
    }

    EXPECT_THAT(queries("ad_position"), ElementsAre("packname=the.game&pos=Back_1", EndsWith("=Back_2"),
                                                    EndsWith("=a%26b_1"), EndsWith("=Back_3"), EndsWith("=Back_4")));
    // The two shows of day 0 are reported with the first show of day 2. That report is refused, so
    // the next show repeats it, and the last one has nothing left to send.
    EXPECT_THAT(queries("ad_shows_of_day"), AllOf(SizeIs(2), Each("packname=the.game&times=2&spareDay=1")));
    // Days count from one here, so day 2 after the launch is the third.
    EXPECT_EQ(file.getLastSendAdShowDay(), 3);
}

} // namespace
