#include "framework/Ads.h"

#include "TorvaneSdk/TorVaneClass/ad/AdAdapter.h"
#include "TorvaneSdk/TorVaneClass/ad/AdAdapterFactory.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsInterstitial.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtilsVideo.h"
#include "sdk/stats/StatisticsFixture.h"

using json11::Json;
using test::runFor;
using testing::HasSubstr;
using testing::Not;

namespace {

/// A configuration in which each page has one ad of its own, with the page's name as its key.
Json pagesNamed(const std::vector<std::string>& names) {
    Json::object pages, pools, strategies;
    for (const std::string& name : names) {
        const Json onlyStep = Json::object{{"key", name}, {"platform", "admob"}};
        pages[name] = Json::object{{"pools", Json::array{name}}, {"ctrl", Json::object{{"msg", 0}}}};
        pools[name] = Json::object{{name, 1}};
        strategies[name] = Json::object{{"root", name}, {"strategy", Json::object{{name, onlyStep}}}};
    }
    return Json::object{{"pages", pages}, {"pools", pools}, {"pools_load_strategy", strategies}};
}

/// The real ad front and usage record, with the test in the place of the ad networks.
class AdWrappers : public test::StatisticsFixture {
protected:
    AdWrappers() {
        start();
        ad::AdUtils::shared()->interstitial()->init(pagesNamed({"Launch", "Before", "After", "Push_Back"}));
        ad::AdUtils::shared()->video()->init(pagesNamed({"Relive"}));
        for (const char* method : {"preload", "show"})
            java.answerWith(method, [this](const engine::java::Call& call) {
                heard += call.method + " " + std::get<std::string>(call.arguments.at(0)) + ", ";
                return engine::java::Value();
            });
    }

    static ad::AdAdapter& network(const std::string& key) {
        return *ad::AdAdapterFactory::getInstance()->getAdapter(key);
    }
    std::function<void()> note(const std::string& what) {
        return [this, what] { heard += what + ", "; };
    }
    std::string takeHeard() { return std::exchange(heard, ""); }
    /// Among others, "placement*due*due while online*shown*clicks*house ads" for each placement.
    static std::string usageText() { return usageRecord().dump(); }

    std::string heard;
};

TEST_F(AdWrappers, AnInterstitialIsPreloadedAgainBeforeTheGameGoesOn) {
    EXPECT_FALSE(hasInterstitialAd("After"));
    network("After").sdkCallbackOnAdLoaded();
    EXPECT_TRUE(hasInterstitialAd("After"));

    showInterstitialAd("After", note("done"), true);
    showInterstitialAd("Before", note("refused"), true);
    network("After").sdkCallbackOnAdShow();
    network("After").sdkCallbackOnAdClosed();
    EXPECT_EQ(takeHeard(), "show After, preload After, done, ");
}

TEST_F(AdWrappers, AVideoRewardsThenClosesAndIsCountedUnderItsOwnName) {
    const auto show = [this] { showVideoAd("Relive", note("unavailable"), note("reward"), note("close"), true); };
    show();
    EXPECT_EQ(takeHeard(), "unavailable, ");
    EXPECT_THAT(usageText(), Not(HasSubstr("ReliveStat")));

    preloadVideoAd("Relive");
    network("Relive").sdkCallbackOnAdLoaded();
    EXPECT_TRUE(hasVideoAd("Relive"));
    show();
    show();
    network("Relive").sdkCallbackOnAdShow();
    network("Relive").sdkCallbackOnAdVideoAdRewardGot();
    network("Relive").sdkCallbackOnAdClosed();
    EXPECT_EQ(takeHeard(), "preload Relive, show Relive, reward, preload Relive, close, ");
    EXPECT_THAT(usageText(), HasSubstr("ReliveStat*1*0*0*1*0"));
}

TEST_F(AdWrappers, TheLaunchPollShowsTheAdOnceItIsReadyAndOnlyOnce) {
    checkGameLaunchAd(false, "Before");
    checkGameLaunchAd(true, "Launch");
    runFor(14);
    network("Launch").sdkCallbackOnAdLoaded();
    runFor(0.25);
    network("Launch").sdkCallbackOnAdClosed();
    EXPECT_EQ(takeHeard(), "show Launch, preload Launch, ");

    network("Launch").sdkCallbackOnAdLoaded();
    checkGameLaunchAd(true, "Launch");
    runFor(1);
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(AdWrappers, TheLaunchPollGivesUpAfterFifteenSeconds) {
    checkGameLaunchAd(true, "Launch");
    runFor(14.9);
    EXPECT_THAT(usageText(), Not(HasSubstr("Launch*")));
    runFor(0.5);
    network("Launch").sdkCallbackOnAdLoaded();
    runFor(1);
    EXPECT_THAT(usageText(), HasSubstr("Launch*1*0*0*0*0"));
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(AdWrappers, TheAdAfterALevelComesLateAndKeepsTheFirstPlacementAskedFor) {
    const struct {
        bool before, useName;
        std::string placement;
    } cases[] = {{true, false, "Before"}, {false, false, "After"}, {true, true, "Push_Back"}};
    network("Launch").sdkCallbackOnAdLoaded();
    for (const auto& [before, useName, placement] : cases) {
        network(placement).sdkCallbackOnAdLoaded();
        takeHeard();
        dealShowOverFb(false, 0, false, true, "Launch");
        dealShowOverFb(true, 0.5f, before, useName, "Push_Back");
        runFor(0.4);
        dealShowOverFb(true, 1, false, true, "Launch");
        runFor(0.9);
        EXPECT_EQ(takeHeard(), "");
        runFor(0.2);
        EXPECT_EQ(takeHeard(), "show " + placement + ", ");
        network(placement).sdkCallbackOnAdClosed();
    }
}

} // namespace
