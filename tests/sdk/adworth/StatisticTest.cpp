/*
 * Feeds ad configurations and stored counters to the statistic and checks the ranks, tiers and
 * sums it derives. Ranks cannot be asked for directly, so the banner tests read them back from the
 * codes of the statistic map. The other tests choose show counts that reveal which units went into
 * a sum. The statistic is a single shared instance, which a test loads with its own configuration
 * before reading from it.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "engine/store/Store.h"
#include "support/JavaRecorder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace testing;
using ad::AdShowType;
using ad::AdWorthLevel;
using engine::store;
using json11::Json;

namespace {

ad::AdWorthStatistic& statistic() {
    return *ad::AdWorthStatistic::getInstance();
}

/// Gives every key one show, so that the code map tells each key's rank.
void showEachOnce(std::initializer_list<const char*> keys) {
    Json::object shows;
    for (const char* key : keys)
        shows[key] = 1;
    store().setString("adwdu_213_adType_adShow", Json(shows).dump());
}

/// The ranks, read back from the codes of the admob banners: 10000 + rank + 1000 + 100.
std::vector<int> bannerRanks() {
    std::vector<int> ranks;
    // Codes from 20000 on hold worth instead of shows and are skipped. The subtraction is right
    // for admob banners alone; another platform or show type would give a wrong rank.
    for (const auto& [code, shows] : statistic().statisticMap())
        if (code < 20000)
            ranks.push_back(code - 11100);
    return ranks;
}

Json banners(const char* strategy) {
    return Json::parse(std::string(R"({"banners":{"load_strategy":{"root":"r","strategy":)") + strategy + "}}}");
}

// The success branch ranks above the root and the failure branch below it. The walk is a, b, r, f,
// g, which gives the ranks 5, 4, 3, 2, 1.
TEST(StatisticTest, AFiveNodeBannerStrategyIsRankedAsATree) {
    showEachOnce({"r", "a", "b", "f", "g"});
    statistic().initWithAdJson(banners(R"({
        "r":{"platform":"admob","suc":1,"suc_next":"a","fail":1,"fail_next":"f"},
        "a":{"platform":"admob","fail":1,"fail_next":"b"},"b":{"platform":"admob"},
        "f":{"platform":"admob","fail":1,"fail_next":"g"},"g":{"platform":"admob"}})"));
    // In key order a, b, f, g, r.
    EXPECT_THAT(bannerRanks(), UnorderedElementsAre(5, 4, 2, 1, 3));
    EXPECT_THAT(statistic().statisticMap(), Contains(Pair(10000 + 5 + 1100, 1)));
}

// Ranks fall by one along the failures from the root: r 4, f 3, g 2. The walk ends at g, whose
// "fail" is 0 although it names a next node, so x keeps rank 0.
TEST(StatisticTest, AnyOtherBannerStrategyIsRankedAlongItsFailures) {
    showEachOnce({"r", "f", "g", "x"});
    statistic().initWithAdJson(banners(R"({
        "r":{"platform":"admob","suc":1,"suc_next":"x","fail":1,"fail_next":"f"},
        "f":{"platform":"admob","fail":1,"fail_next":"g"},"g":{"platform":"admob","fail":0,"fail_next":"x"},
        "x":{"platform":"admob"}})"));
    const std::map<int, int> codes = statistic().statisticMap();
    for (const int rank : {4, 3, 2, 0})
        EXPECT_TRUE(codes.contains(11100 + rank)) << rank;
}

TEST(StatisticTest, InterstitialTiersFollowTheSplitTableAndLeaveTheHouseOut) {
    // Eleven keys of the ad networks with ranks 11 down to 1, each with a power of two of shows, and a house unit.
    Json::object strategy{{"house", Json::object{{"platform", "torvane"}}}};
    Json::object weights{{"house", 99}};
    Json::object shows{{"house", 1 << 11}};
    for (int index = 0; index < 11; ++index) {
        const std::string key = "k" + std::string(1, static_cast<char>('a' + index));
        strategy[key] = Json::object{{"platform", index % 2 ? "facebook" : "admob"}};
        // The fraction is dropped to get the rank, so 11.9 gives 11 and the last key, with 1.9,
        // gives 1.
        weights[key] = 11.9 - index;
        shows[key] = 1 << index;
    }
    store().setString("adwdu_213_adType_adShow", Json(shows).dump());
    statistic().initWithAdJson(Json::object{
        {"interstitials", Json::object{{"pools_load_strategy", Json::object{{"p", Json::object{{"strategy", strategy}}}}},
                                       {"pools", Json::object{{"p", weights}}}}}});

    // Each power of two marks one key, so the bits of a sum show who is in it. The eleven keys
    // split into 2 high, 4 middle and 4 low, and the last key falls in no tier. The house unit is
    // in none either, despite its top weight of 99.
    EXPECT_EQ(statistic().adInterstitialShowNum(AdWorthLevel::High), 0b11);
    EXPECT_EQ(statistic().adInterstitialShowNum(AdWorthLevel::Middle), 0b111100);
    EXPECT_EQ(statistic().adInterstitialShowNum(AdWorthLevel::Low), 0b1111000000);
    EXPECT_EQ(statistic().adShow(AdShowType::Interstitial), (1 << 12) - 1);
    EXPECT_EQ(statistic().adShowExceptTorvane(AdShowType::Interstitial), (1 << 11) - 1);
    EXPECT_EQ(statistic().adShow_Max(AdShowType::Interstitial, "admob"), 1);
    EXPECT_EQ(statistic().adShow_Max(AdShowType::Interstitial, "facebook"), 2);
    EXPECT_EQ(statistic().adShow(AdShowType::Interstitial, "torvane"), 1 << 11);
}

TEST(StatisticTest, TheCodeMapNamesPlatformShowTypeAndRank) {
    store().setString("adwdu_213_adType_adShow", R"({"unit":12})");
    store().setString("adwdu_213_adType", R"({"unit":3.5})");
    statistic().initWithAdJson(Json::parse(R"({"interstitials":{
        "pools_load_strategy":{"p":{"strategy":{"unit":{"platform":"admob"}}}},"pools":{"p":{"unit":7.9}}}})"));
    // In 11207, 10000 stands for shows, 1000 for admob, 200 for interstitials and 7 for the rank
    // from 7.9. In 21207, 20000 stands for worth, which is given in thousandths: 3.5 becomes 3500.
    EXPECT_THAT(statistic().statisticMap(), ElementsAre(Pair(11207, 12), Pair(21207, 3500)));
}

TEST(StatisticTest, EqualRanksGoToTheKeyThatSortsFirst) {
    store().setString("adwdu_213_adType_adShow", R"({"a":1,"b":2})");
    statistic().initWithAdJson(Json::parse(R"({"videos":{
        "pools_load_strategy":{"p":{"strategy":{"b":{"platform":"admob"},"a":{"platform":"admob"}}}},
        "pools":{"p":{"a":5,"b":5}}}})"));
    // Both units weigh 5. The answer is the 1 show of "a" and not the 2 of "b", although the
    // strategy names "b" first.
    EXPECT_EQ(statistic().adShow_Max(AdShowType::Video, "admob"), 1);
    EXPECT_EQ(statistic().adShow(AdShowType::Video), 3);
    EXPECT_EQ(statistic().adShow(AdShowType::Banner), 0);
}

} // namespace
