/*
 * Plays the ad networks against the ad front: a test reports loads, failures, prices, shows and
 * closes through the callbacks of units and bidders, then reads which calls reached the recorded
 * Java side. A unit's answer moves a walk along the configured strategy, and the fronts act on
 * where the walk ends. keysOf removes the calls it returns, so an expectation sees only those made
 * since that method was last asked about. Time moves in two ways: pass advances the wall clock for
 * expiry, rests and gaps, while runFor drives delays, timeouts and the banner refresh.
 */
#include "TorvaneSdk/TorVaneClass/ad/AdCheckChain.h"
#include "TorvaneSdk/TorVaneClass/ad/AdGlobalData.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPage.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPlatformUtils.h"
#include "TorvaneSdk/TorVaneClass/ad/AdPreloader.h"
#include "TorvaneSdk/TorVaneClass/ad/PreloadStrategy.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "sdk/ad/AdFixture.h"

using namespace ad;
using namespace testing;
using json11::Json;
using test::runFor;

namespace {

// The strategy of "main" is a ring: a, b, c and back to a.
constexpr const char* kConfig = R"({
  "global": {"showGap": 30, "bci": 10},
  "banners": {"load_strategy": {"root": "top", "strategy": {
    "top": {"platform": "admob", "suc": 1, "suc_next": "low"}, "low": {"platform": "facebook", "suc": 2, "suc_next": "top"}}}},
  "interstitials": {
    "pools": {"main": {"a": 3, "b": 2, "c": 1, "unserved": 0}},
    "pools_load_strategy": {"main": {"root": "a", "strategy": {
      "a": {"platform": "admob", "fail": 1, "fail_next": "b"},
      "b": {"platform": "facebook", "fail": 1, "fail_next": "c"},
      "c": {"platform": "unity", "fail": 1, "fail_next": "a"}}}},
    "bidders": {"criteo": "x", "other": "y"},
    "pages": {"After": {"pools": ["main", "nothing"]}, "Bids": {"ctrl": {"level": 1}, "pools": ["main", "criteo", "other"]}}},
  "videos": {
    "pools": {"main": {"v": 1}},
    "pools_load_strategy": {"main": {"root": "v", "strategy": {"v": {"platform": "admob"}}}},
    "pages": {"Relive": {"pools": ["main"]}, "Later": {"ctrl": {"d": 2}, "pools": ["main"]}}}})";

// SetUp leaves the walk of "main" running, with a asked and not yet answered. A first fail("a")
// therefore leads to b without any preload from the test.
class MediationTest : public test::AdFixture {
protected:
    void SetUp() override {
        engine::store().setString("awu_2oi2_ci1", "US");
        // These numbers, not those of the pool, decide which key an auction's winner gets. For a
        // bid of 3.4, b at 3 is 0.4 away and a at 5 is 1.6 away; by the pool's numbers a, at 3,
        // would have been the nearest.
        engine::store().setString("awu_2oi2_sc2", R"({"a":5,"b":3,"c":3})");
        configure(kConfig);
        // Has to come after configure, which makes Java calls of its own, the first load of a
        // among them. Left in place, they would turn up in a test's first keysOf("preload").
        java.calls.clear();
    }

    static void fail(const std::string& key) { unit(key).sdkCallbackOnAdLoadError(false, "no"); }
    // Moves the wall clock without running a frame, so nothing that waits for a frame gets a turn
    // in between.
    static void pass(double seconds) { engine::wallClock().advance(seconds); }

    // The page "Bids" has a ctrl of level 1, so the level is raised before the preload that starts
    // the bidding.
    void askForBids() {
        file.setMaxLevel(1);
        interstitials.preload("Bids");
    }
};

TEST(AdTypeTest, FollowsThePlatformAndTheKindOfPlacement) {
    // The columns are the show types 0 to 3. A pair without an ad type gives 999: the type 3 on
    // each row, unity for type 0, and "Facebook" throughout, since platform names are compared
    // with their case.
    const std::map<std::string, std::vector<int>> codesByShowType{{"admob", {400, 100, 300, 999}},
                                                                  {"facebook", {401, 101, 301, 999}},
                                                                  {"unity", {999, 105, 305, 999}},
                                                                  {"torvane", {206, 206, 206, 999}},
                                                                  {"Facebook", {999, 999, 999, 999}}};
    for (const auto& [platform, codes] : codesByShowType) {
        for (int showType = 0; showType < 4; ++showType)
            EXPECT_EQ(AdAdapterFactory::adTypeForPlatform(AdShowType(showType), platform), AdType(codes[showType]))
                << platform;
    }
}

// The Java side finds its methods by these names and signatures, so they may not drift with the C++ types.
TEST(AdBridgeTest, CallsTheJavaAdClassByItsFixedSignatures) {
    using P = AdPlatformUtils;
    // The expected text is the Java method's name joined to its JVM signature, so a change of
    // either one fails. showVideo and show both end in the Java method "show", and the ad type
    // crosses as a plain int.
    const std::pair<std::function<void()>, std::string> calls[] = {
        {[] { P::init("id", "key", AdType::AdmobInterstitial); }, "init(Ljava/lang/String;Ljava/lang/String;I)V"},
        {[] { P::initPlatformAdpters(1, "app"); }, "initPlatformAdpters(ILjava/lang/String;)V"},
        {[] { P::initPlatformAdpters(1, "app", "extra"); },
         "initPlatformAdpters(ILjava/lang/String;Ljava/lang/String;)V"},
        {[] { P::preload("key"); }, "preload(Ljava/lang/String;)V"},
        {[] { P::show("key"); }, "show(Ljava/lang/String;)V"},
        {[] { P::showVideo("key"); }, "show(Ljava/lang/String;)V"},
        {[] { P::showBanner("key"); }, "showBanner(Ljava/lang/String;)V"},
        {[] { P::hideBanner("key"); }, "hideBanner(Ljava/lang/String;)V"},
        {[] { P::bidQueryPrice("id"); }, "bidQueryPrice(Ljava/lang/String;)V"},
        {[] { P::bidNotifyWin("id"); }, "bidNotifyWin(Ljava/lang/String;)V"},
        {[] { P::bidNotifyLoss("id"); }, "bidNotifyLoss(Ljava/lang/String;)V"},
        {[] { P::nativeAdShow("key"); }, "nativeAdShow(Ljava/lang/String;)V"},
        {[] { P::nativeAdClicked("key"); }, "nativeAdClicked(Ljava/lang/String;)V"},
        {[] { P::nativeAdClosed("key"); }, "nativeAdClosed(Ljava/lang/String;)V"},
        {[] { P::nativeAdChoiceClicked("key"); }, "nativeAdChoiceClicked(Ljava/lang/String;)V"},
        {[] { P::isReady("key"); }, "isReady(Ljava/lang/String;)Z"},
        {[] { P::showWithAlpha("key", 0.5f); }, "showWithAlpha(Ljava/lang/String;F)V"},
        {[] { P::preInit_vungle("app", "units"); }, "preInit_vungle(Ljava/lang/String;Ljava/lang/String;)V"},
        {[] { P::getNativeAdContent("key"); }, "getNativeAdContent(Ljava/lang/String;)Ljava/lang/String;"},
        {[] { P::getFacebookAdCacheDir(); }, "getFacebookAdCacheDir()Ljava/lang/String;"},
    };
    test::JavaRecorder& java = test::javaSide();
    for (const auto& [call, expected] : calls) {
        java.calls.clear();
        call();
        // Exactly one call has to arrive. The assertion also ends the test before calls[0] is read
        // from an empty list.
        ASSERT_THAT(java.calls, SizeIs(1)) << expected;
        EXPECT_EQ(java.calls[0].className, "com/facebook/appevents/a/AdUtils");
        EXPECT_EQ(java.calls[0].method + java.calls[0].signature, expected);
    }
}

// The three failures go round the ring: a leads to b, b to c, and c names a, which this walk has
// already asked, so it stops there. Visits are counted per walk, which is why the next preload may
// ask a again.
TEST_F(MediationTest, AWalkEndsBeforeItVisitsANodeTwice) {
    for (const char* key : {"a", "b", "c"})
        fail(key);
    EXPECT_THAT(keysOf("preload"), ElementsAre("b", "c"));
    interstitials.preload("After");
    EXPECT_THAT(keysOf("preload"), ElementsAre("a"));
}

// The bound is exclusive: 60 seconds after its failure b still rests, at 61 it may load. The admob
// unit a has no such rest and can load again at once.
TEST_F(MediationTest, AFacebookUnitRestsForMoreThanAMinuteAfterAFailure) {
    fail("a");
    fail("b");
    pass(60);
    EXPECT_TRUE(unit("a").isCanLoad());
    EXPECT_FALSE(unit("b").isCanLoad());
    // Ends the first walk, so that the preload below starts a new one at a.
    fail("c");
    java.calls.clear();
    interstitials.preload("After");
    fail("a");
    // The resting b answers at once without a request to Java, so the failure of a takes the walk
    // straight on to c.
    EXPECT_THAT(keysOf("preload"), ElementsAre("a", "c"));
    pass(1);
    EXPECT_TRUE(unit("b").isCanLoad());
}

TEST_F(MediationTest, ASilentLoadIsDelayedThenTimedOutAndMayStillArrive) {
    std::vector<std::string> heard;
    // The callback removes its own registration while it is being called, so the unit has to cope
    // with its callbacks changing under the call.
    unit("a").registOnRequestDelayed("first", [&] {
        unit("a").unregistOnRequestDelayed("first");
        heard.emplace_back("delayed");
    });
    unit("a").registOnRequestTimeout("name", [&] { heard.emplace_back("timed out"); });
    // A name that is already registered keeps its first callback. This one is dropped, which is
    // why its text is not among those heard.
    unit("a").registOnRequestTimeout("name", [&] { heard.emplace_back("the name was taken"); });
    // Both waits count from the load request made in SetUp: after 10.1 seconds the unit is
    // Delayed, and by 45.1 seconds it has timed out.
    runFor(10.1);
    EXPECT_EQ(unit("a").state(), AdAdapter::State::Delayed);
    runFor(35);
    EXPECT_THAT(heard, ElementsAre("delayed", "timed out"));
    // A timeout does not close the unit to its network. An ad that arrives afterwards is taken and
    // makes the page ready.
    unit("a").sdkCallbackOnAdLoaded();
    EXPECT_TRUE(interstitials.isReady("After"));
}

// 46 seconds is longer than the 45.1 by which a silent unit has timed out. Because the network
// said that it goes on, no timeout moves the walk to b.
TEST_F(MediationTest, ANetworkThatContinuesIsNoLongerTimed) {
    unit("a").sdkCallbackOnSdkAdContinue();
    runFor(46);
    EXPECT_THAT(keysOf("preload"), Not(Contains("b")));
}

TEST_F(MediationTest, AnAdLastsAnHourAndSoDoesItsSuccessor) {
    unit("a").sdkCallbackOnAdLoaded();
    pass(59 * 60);
    EXPECT_TRUE(interstitials.isReady("After"));
    // Makes the age exactly 3600 seconds, which already counts as expired. The successor is ready
    // because its hour starts with its own load, not with that of the ad before it.
    pass(60);
    EXPECT_FALSE(interstitials.isReady("After"));
    interstitials.preload("After");
    unit("a").sdkCallbackOnAdLoaded();
    EXPECT_TRUE(interstitials.isReady("After"));
}

// The prices of both bidders arrive while the walk of "main" is still waiting for a, so they are
// kept and nobody has won yet. A page's pools name a bidder by its network, "criteo" or "other",
// while its callbacks and Java calls use its key, x or y.
TEST_F(MediationTest, TheAuctionWaitsForThePoolsAndGivesTheWinnerTheNearestKey) {
    askForBids();
    EXPECT_EQ(unit("x").adType(), AdType::CriteoInterstitial);
    bidder("x").nativeCallbackOnPriceReady(3.1f);
    bidder("y").nativeCallbackOnPriceReady(3.4f);
    EXPECT_THAT(keysOf("bidNotifyWin"), IsEmpty());

    fail("a");
    unit("b").sdkCallbackOnAdLoaded();
    interstitials.preload("Bids");
    EXPECT_THAT(keysOf("bidNotifyWin"), IsEmpty()) << "the walk has started again";
    // a fails for the second time, and the walk, which finds b still loaded, is over. Only now are
    // the prices compared: 3.4 beats 3.1, y is told that it won and x that it lost.
    fail("a");
    EXPECT_THAT(keysOf("bidNotifyWin"), ElementsAre("y"));
    EXPECT_THAT(keysOf("bidNotifyLoss"), ElementsAre("x"));
    EXPECT_EQ(bidder("y").assignedAdKey(), "b");

    // The winner now loads an ad of its own. The show prefers it to b, which is loaded too, and
    // its close sends the bidder back to asking for a price.
    unit("y").sdkCallbackOnAdLoaded();
    interstitials.show("Bids", countClose);
    EXPECT_THAT(keysOf("show"), ElementsAre("y"));
    unit("y").sdkCallbackOnAdClosed();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(bidder("y").state(), AdBidder::State::Querying);
}

TEST_F(MediationTest, ABidderHasFourSecondsFromTheLastRequest) {
    int calls = 0;
    bidder("x").requestPrice([] { FAIL() << "replaced"; });
    runFor(3);
    // A new request replaces the waiting callback and restarts the four seconds. At 6.9 seconds
    // after the first request only 3.9 have passed since this one, so nothing is called; 0.2 later
    // the time is up.
    bidder("x").requestPrice([&] { ++calls; });
    runFor(3.9);
    EXPECT_EQ(calls, 0);
    runFor(0.2);
    // A bidder that gave no price in time has nothing to lose, so no loss is sent to Java.
    bidder("x").notifyLoss();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(keysOf("bidNotifyLoss"), IsEmpty());
    // A price that comes after the time is up still reaches the callback, so whoever asks has to
    // allow for a second call.
    bidder("x").nativeCallbackOnPriceReady(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(MediationTest, ABidderWhoseAdCanNoLongerShowBidsAgain) {
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"an hour old", [] { pass(60); }},
        {"taken back by its network", [] { unit("y").sdkCallbackChangeLoadedState2Failed(); }},
    };
    askForBids();
    // The rounds share one bidder: the second starts from the Querying state in which the first
    // has left y, and so the state is checked at the end of each.
    for (const auto& [loss, makeUnusable] : losses) {
        for (const char* key : {"a", "b", "c"})
            fail(key);
        bidder("y").nativeCallbackOnPriceReady(9);
        EXPECT_THAT(keysOf("bidNotifyWin"), ElementsAre("y")) << loss;
        unit("y").sdkCallbackOnAdLoaded();
        ASSERT_EQ(bidder("y").state(), AdBidder::State::Loaded) << loss;
        // Removes the price queries made so far, so that the checks below see just those caused by
        // the two preloads.
        java.calls.clear();

        // Stops one minute short of the hour. The 60 seconds of the first case then reach it,
        // while in the second case the ad is still young enough and only its network's word ends
        // it.
        pass(59 * 60);
        interstitials.preload("Bids");
        EXPECT_THAT(keysOf("bidQueryPrice"), Not(Contains("y"))) << "a loaded ad waits for its show";
        // Nothing asks whether the page is ready first: the bidder finds out for itself that its ad is spent.
        makeUnusable();
        interstitials.preload("Bids");
        EXPECT_THAT(keysOf("bidQueryPrice"), Contains("y")) << loss;
        EXPECT_EQ(bidder("y").state(), AdBidder::State::Querying) << loss;
    }
}

// The level passes when the reached level is at least the ctrl's: 5 passes at 5, 6 does not. The
// day counts from the first launch, which configure records, so "d":1 passes at once and "d":2 a
// day later.
TEST_F(MediationTest, ChainsCheckTheLevelTheDayAndTheGap) {
    const auto passes = [](const char* ctrl) {
        return AdCheckChain::create()->initForIntersitialPage(Json::parse(ctrl))->check();
    };
    file.setMaxLevel(5);
    EXPECT_TRUE(passes(R"({"level":5,"d":1})"));
    EXPECT_FALSE(passes(R"({"level":6})"));
    EXPECT_FALSE(passes(R"({"d":2})"));

    AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
    // The gap is 30 seconds from the global section unless the ctrl has its own "msg". At 29.9
    // seconds the default refuses and a "msg" of 29 passes. The chain of a video page ignores the
    // gap, even one of 99.
    pass(29.9);
    EXPECT_FALSE(passes("{}"));
    EXPECT_TRUE(passes(R"({"msg":29})"));
    EXPECT_TRUE(AdCheckChain::create()->initForVideoPage(Json::parse(R"({"msg":99})"))->check());
    pass(0.2);
    EXPECT_TRUE(passes("{}"));
    pass(24 * 3600);
    EXPECT_TRUE(passes(R"({"d":2})"));
}

TEST_F(MediationTest, OneInterstitialShowsAtATimeAndItsCloseReloadsThePage) {
    unit("a").sdkCallbackOnAdLoaded();
    interstitials.show("After", countClose);
    unit("a").sdkCallbackOnAdShow();
    // While an ad shows, a second show is dropped without calling back, and a preload asks for
    // nothing. The first show's callback stays the one that the close will call.
    interstitials.show("After", [] { FAIL() << "refused"; });
    interstitials.preload("After");
    EXPECT_TRUE(ads.getAdShowing());
    EXPECT_THAT(keysOf("show"), ElementsAre("a"));
    EXPECT_THAT(keysOf("preload"), IsEmpty());

    unit("a").sdkCallbackOnAdClosed();
    // A network may report the same close twice. The second finds no show to end, so it neither
    // calls back nor reloads.
    unit("a").sdkCallbackOnAdClosed();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.getAdShowing());
    EXPECT_THAT(keysOf("preload"), ElementsAre("a"));
    EXPECT_EQ(file.getTotalAdShowNum(), 1);
}

// The five closes come from five refusals: no ad loaded for "After", an unknown page, "Bids" at
// level 0 when it needs 1, an unknown video page, and "Later" on the first day when it needs the
// second.
TEST_F(MediationTest, AShowThatFailsCallsBackAtOnceAndOnlyARealPageReloads) {
    for (const char* key : {"a", "b", "c"})
        fail(key);
    java.calls.clear();
    interstitials.show("After", countClose);
    EXPECT_THAT(keysOf("preload"), ElementsAre("a"));
    // Loading the unit and taking it back ends the walk that the failed show has started. A
    // preload seen afterwards would have to come from one of the four shows below.
    unit("a").sdkCallbackOnAdLoaded();
    unit("a").sdkCallbackChangeLoadedState2Failed();
    interstitials.show("Unknown", countClose);
    interstitials.show("Bids", countClose);
    videos.showVideo(
        "Unknown", [] { FAIL(); }, countClose);
    videos.showVideo(
        "Later", [] { FAIL(); }, countClose);
    EXPECT_EQ(closes, 5);
    EXPECT_THAT(keysOf("preload"), IsEmpty());
    EXPECT_THAT(keysOf("show"), IsEmpty());
}

TEST_F(MediationTest, AClickIsValidWhenTheCloseComesMoreThanFourSecondsLater) {
    // The seconds between click and close, where -1 stands for no click at all. Four seconds are
    // not enough, five are, so two clicks are counted and one of them is valid.
    for (const int secondsAway : {4, 5, -1}) {
        pass(100);
        unit("a").sdkCallbackOnAdLoaded();
        interstitials.show("After", {});
        unit("a").sdkCallbackOnAdShow();
        if (secondsAway >= 0)
            unit("a").sdkCallbackOnAdClicked();
        // Without a click, 20 seconds are long enough that a click time left over from the round
        // before would be counted as valid.
        pass(secondsAway >= 0 ? secondsAway : 20);
        unit("a").sdkCallbackOnAdClosed();
        videos.showVideo("Relive", {}, {});
    }
    EXPECT_EQ(file.getTotalInterstitialAdClickNum_admob(), 2);
    EXPECT_EQ(file.getLevelAdClick(0), 2);
    EXPECT_EQ(file.getTotalInterstitialAdValidClickNum(), 1);
    EXPECT_EQ(file.getTotalInterstitialAdValidClickNum_admob(), 1);
}

TEST_F(MediationTest, AVideoLoadsWhenAskedAndItsRewardIsFollowedByTheClose) {
    std::string heard;
    videos.preload("Relive");
    EXPECT_THAT(keysOf("preload"), ElementsAre("v"));
    unit("v").sdkCallbackOnAdLoaded();
    videos.showVideo(
        "Relive", [&] { heard += "reward "; }, [&] { heard += "close"; });
    // The first video has not closed yet, so this show is dropped and neither of its callbacks
    // runs.
    videos.showVideo(
        "Relive", [] { FAIL(); }, [] { FAIL(); });
    EXPECT_FALSE(ads.getAdShowing());
    unit("v").sdkCallbackOnAdVideoAdRewardGot();
    unit("v").sdkCallbackOnAdClosed();
    EXPECT_EQ(heard, "reward close");
    // The close uses the video up: the page has none until the next load arrives.
    EXPECT_FALSE(videos.hasVideo("Relive"));
}

TEST_F(MediationTest, TheBannerIsTheLastThatLoadedAndALoadThatEndsWhileHiddenWaitsForTheShow) {
    // The interstitial unit a loads as well and must not turn up among the banners.
    unit("a").sdkCallbackOnAdLoaded();
    ads.banner()->hide();
    unit("top").sdkCallbackOnAdLoaded();
    unit("low").sdkCallbackOnAdLoaded();
    EXPECT_THAT(keysOf("showBanner"), IsEmpty());
    ads.banner()->show();
    EXPECT_THAT(keysOf("showBanner"), ElementsAre("low"));
    unit("low").sdkCallbackOnAdClicked();
    EXPECT_EQ(file.getTotalBannerAdClickNum(), 1);

    java.calls.clear();
    // Time spent hidden does not count towards the refresh. 29.9 seconds before the hide and 0.2
    // after the show make 30.1, which is past the 30, although 30 more went by in between. The
    // walk then passes top, which is still loaded, and asks low.
    runFor(29.9);
    EXPECT_THAT(keysOf("preload"), IsEmpty()) << "an interval of 10 counts as 30";
    ads.banner()->hide();
    runFor(30);
    EXPECT_THAT(keysOf("preload"), IsEmpty());
    ads.banner()->show();
    runFor(0.2);
    EXPECT_THAT(keysOf("preload"), ElementsAre("low")) << "the other is still loaded";
}

TEST_F(MediationTest, AnyOrderOfEventsLeavesTheFrontsUsable) {
    const std::vector<std::string> keys{"a", "b", "c", "x", "y", "v", "top", "low"};
    const std::vector<std::string> pages{"After", "Bids", "Relive", "Later", "Unknown"};
    const auto any = [](const auto& choices) { return choices[engine::rng()() % choices.size()]; };
    // Callbacks make further calls, as the game's do.
    int callsLeft = 0;
    // Declared before the steps because they capture it by reference, and assigned after them
    // because it picks from them.
    std::function<void()> step;
    const std::vector<std::function<void()>> steps{
        [&] { unit(any(keys)).sdkCallbackOnAdLoaded(); },
        [&] { fail(any(keys)); },
        [&] { unit(any(keys)).sdkCallbackOnAdShow(); },
        [&] { unit(any(keys)).sdkCallbackOnAdClicked(); },
        [&] { unit(any(keys)).sdkCallbackOnAdClosed(); },
        [&] { unit(any(keys)).sdkCallbackOnAdVideoAdRewardGot(); },
        [&] { bidder("x").nativeCallbackOnPriceReady(static_cast<float>(engine::rng()() % 9)); },
        [&] { interstitials.show(any(pages), step); },
        [&] { videos.showVideo(any(pages), step, step); },
        [&] { interstitials.preload(any(pages)); },
        [&] { pass(40); },
    };
    // Takes one call from the budget before acting, so nested callbacks and the loop below draw on
    // the same 5000 and the test ends. Once the budget is spent, a step that is still held as a
    // callback does nothing.
    step = [&] {
        if (callsLeft-- > 0)
            any(steps)();
    };
    file.setMaxLevel(1);
    for (callsLeft = 5000; callsLeft > 0;)
        step();

    // Closes whatever the random steps left open. The two shows that follow have to call back at
    // once, which proves that neither front is stuck in a show.
    for (const std::string& key : keys)
        unit(key).sdkCallbackOnAdClosed();
    interstitials.show("Unknown", countClose);
    videos.showVideo("Unknown", {}, countClose);
    EXPECT_EQ(closes, 2);
}

// A configuration may give thousands of pages one large pool, and each page used to keep a copy of its items: some
// 2 GB for a configuration of 400 KB.
TEST(AdPageTest, PagesShareTheItemsOfTheirPools) {
    const auto pool = engine::make<AdPool>();
    pool->items.push_back(engine::make<AdPoolItem>("unit", "pool", 1));
    std::vector<engine::Ref<AdPage>> pages;
    for (int page = 0; page < 100; ++page) {
        pages.push_back(engine::make<AdPage>());
        pages.back()->init("page", AdCheckChain::create(), {{"pool", pool}}, {});
    }
    // The pool's own list holds the one reference. If the hundred pages each kept the item, the
    // count would be 101.
    EXPECT_EQ(pool->items[0]->referenceCount(), 1);
}

// Nothing is configured in SetUp, so a test has to call one of the configure functions before it
// uses a unit.
class LongChainTest : public test::AdFixture {
protected:
    /// A page "Long" whose pool is a chain of units of `platform`, each going on to the next when it fails, as long as
    /// a configuration within its bound makes it. Gives how many units it has.
    int configureLongestChain(const std::string& platform) {
        const std::string head = R"({"interstitials": {"pools": {"chain": {"n0": 1}}, "pools_load_strategy": {"chain":
            {"root": "n0", "strategy": {)";
        const std::string tail = R"(}}}, "pages": {"Long": {"ctrl": {"msg": 0}, "pools": ["chain"]}}}})";
        // The 16 bytes leave space for what configure wraps around the section, {"ad": and a
        // closing brace, which take 7.
        const std::size_t room = TorvaneServerConfig::kMostConfig.mostBytes - head.size() - tail.size() - 16;
        std::string nodes;
        int units = 0;
        // The names grow with their numbers, so the nodes differ in size and each is measured
        // before it is added. The last unit goes on to a name without a node, which is where the
        // chain ends.
        for (;; ++units) {
            const std::string node = (units ? ",\"" : "\"") + name(units) + R"(":{"platform":")" + platform +
                                     R"(","fail":1,"fail_next":")" + name(units + 1) + "\"}";
            if (nodes.size() + node.size() > room)
                break;
            nodes += node;
        }
        configure(head + nodes + tail);
        return units;
    }

    static std::string name(int unit) { return "n" + std::to_string(unit); }
};

// The configuration comes from the server. A walk whose units all answer at once, because they rest after a failure
// or are still loaded, goes down a chain as long as the configuration makes it.
TEST_F(LongChainTest, AWalkAnsweredAtOnceGoesDownAChainOfAnyLength) {
    const int units = configureLongestChain("facebook");
    // Each failure moves the walk begun by configure one unit on, and the last one ends it. The
    // loop variable hides the fixture's unit(), hence the qualified name.
    for (int unit = 0; unit < units; ++unit)
        AdFixture::unit(name(unit)).sdkCallbackOnAdLoadError(false, "no");
    java.calls.clear();

    // The whole chain is passed inside this one call, so the depth of the stack must not grow with
    // the number of units.
    interstitials.preload("Long");
    EXPECT_EQ(java.count("preload"), 0) << "every unit rests";
}

// A unit may answer inside its own load request, as a house unit always does. The walk's next load, and its
// completion when it ends there, come inside that answer, before the rest of it: its registered callbacks and its
// record. So the rests of a walk answered at once run last, the latest unit's first.
TEST_F(LongChainTest, AnAnswerInsideItsLoadRequestMovesTheWalkOnBeforeItsRest) {
    configure(R"({"interstitials": {"pools": {"p": {"a": 1}}, "pools_load_strategy": {"p": {"root": "a", "strategy": {
        "a": {"platform": "admob", "fail": 1, "fail_next": "b"}, "b": {"platform": "admob", "suc": 1, "suc_next": "c"},
        "c": {"platform": "admob"}}}}}})");
    std::vector<std::string> events;
    java.answerWith("preload", [&](const auto& call) {
        const std::string key = std::get<std::string>(call.arguments.at(0));
        events.push_back("load " + key);
        if (key == "a")
            unit(key).sdkCallbackOnAdLoadError(false, "no fill");
        else
            unit(key).sdkCallbackOnAdLoaded();
        return engine::java::Value{};
    });
    unit("a").registOnAdLoadFailed("test", [&] { events.push_back("a failed"); });
    // The key is captured by value because the callback is called long after the round that
    // registered it.
    for (const std::string key : {"b", "c"})
        unit(key).registOnAdLoaded("test", [&events, key] { events.push_back(key + " loaded"); });
    const auto strategy = engine::make<PreloadStrategy>();
    strategy->init(
        TorvaneServerConfig::getInstance()->getJsonServerConfig()["ad"]["interstitials"]["pools_load_strategy"]["p"]);
    const auto preloader = AdPreloader::create(strategy);

    preloader->start(
        [&](const AdPreloader::Loaded& loaded) { events.push_back("done with " + std::to_string(loaded.size())); });
    // The failure of a asks for b inside a's answer, the load of b asks for c inside b's, and c
    // has no successor, so the walk completes with the two loaded units b and c. The answers then
    // return from the inside out.
    EXPECT_THAT(events, ElementsAre("load a", "load b", "load c", "done with 2", "c loaded", "b loaded", "a failed"));
}

// The walk is over when its completion runs, so the completion may start the next one, which then loads at once.
TEST_F(LongChainTest, ACompletionThatStartsTheNextWalkSeesItsFirstLoadAtOnce) {
    // An admob unit does not rest after a failure, so the second walk can ask it again at once.
    configure(R"({"interstitials": {"pools": {"p": {"a": 1}}, "pools_load_strategy": {"p": {"root": "a", "strategy": {
        "a": {"platform": "admob"}}}}}})");
    std::vector<std::string> events;
    java.answerWith("preload", [&](const auto&) {
        events.push_back("load");
        // Only the first load is answered on the spot. The second stays open, so the second walk
        // is still running when start returns.
        if (events.size() == 1)
            unit("a").sdkCallbackOnAdLoadError(false, "no fill");
        return engine::java::Value{};
    });
    const auto strategy = engine::make<PreloadStrategy>();
    strategy->init(
        TorvaneServerConfig::getInstance()->getJsonServerConfig()["ad"]["interstitials"]["pools_load_strategy"]["p"]);
    const auto preloader = AdPreloader::create(strategy);

    preloader->start([&](const AdPreloader::Loaded&) {
        events.push_back("first done");
        preloader->start([&](const AdPreloader::Loaded&) { events.push_back("second done"); });
        events.push_back("second started");
    });
    // The second "load" stands before "second started": the nested start sends its request before
    // it returns, not after the first completion has ended.
    EXPECT_THAT(events, ElementsAre("load", "first done", "load", "second started"));
    EXPECT_TRUE(preloader->isRunning());
    unit("a").sdkCallbackOnAdLoaded();
    EXPECT_EQ(events.back(), "second done");
}

// The same walk, on a chain as long as the configuration makes it, whose units all answer inside their load requests.
TEST_F(LongChainTest, AChainOfUnitsAnsweringInsideTheirLoadRequestsEnds) {
    const int units = configureLongestChain("admob");
    int failures = 0;
    java.answerWith("preload", [&](const auto& call) {
        unit(std::get<std::string>(call.arguments.at(0))).sdkCallbackOnAdLoadError(false, "no fill");
        return engine::java::Value{};
    });
    unit("n1").registOnAdLoadFailed("test", [&] { ++failures; });
    unit(name(units - 1)).registOnAdLoadFailed("test", [&] {
        EXPECT_EQ(failures, 0) << "the last unit's rest comes first";
    });
    java.calls.clear();

    // The page's walk has asked the first unit at the start; its answer comes later, and the others' at once.
    unit("n0").sdkCallbackOnAdLoadError(false, "no fill");
    // The first unit was asked before the calls were cleared, which leaves n1 to the last one. The
    // single failure counted is n1's, whose callback ran after that of the last unit.
    EXPECT_EQ(java.count("preload"), units - 1);
    EXPECT_EQ(failures, 1);
}

class EmptyConfigTest : public test::AdFixture {};

// A section of the wrong type reads as an empty one: the gap falls back to 5, the empty platform
// entry gives 0 and an empty text, and a show has nothing to offer and calls back at once.
TEST_F(EmptyConfigTest, SectionsOfTheWrongTypeConfigureNothing) {
    configure(R"({"platform_ids": [{}], "global": 3, "banners": {"ctrl": {}}, "interstitials": [], "videos": "none"})");
    EXPECT_EQ(java.argumentsOf("initPlatformAdpters").dump(), R"([[0,""]])");
    EXPECT_EQ(ads.showGap(), 5);
    ads.banner()->updateAutoRefresh();
    ads.banner()->show();
    interstitials.show("After", countClose);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(java.count("init") + java.count("preload"), 0);
}

} // namespace
