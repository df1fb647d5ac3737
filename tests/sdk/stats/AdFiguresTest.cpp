// What the reports carry of ad value and of the install's source.
#include "StatisticsFixture.h"

#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"

using namespace testing;

namespace {

// Eleven ad keys spread over banners, interstitials and videos, each tied to a platform. They must
// stay the same as the keys in bookShows, because the expected sums follow from the format and
// platform of each; house is the only one on neither admob nor facebook.
constexpr const char* kAdConfiguration = R"({
    "banners": {"load_strategy": {"root": "ab", "strategy": {"ab": {"platform": "admob"}, "fb": {"platform": "facebook"}}}},
    "interstitials": {
        "pools": {"main": {"ai_top": 9, "ai": 8, "fi_top": 7, "fi": 6, "house": 1}},
        "pools_load_strategy": {"main": {"strategy": {
            "ai_top": {"platform": "admob"}, "ai": {"platform": "admob"},
            "fi_top": {"platform": "facebook"}, "fi": {"platform": "facebook"}, "house": {"platform": "torvane"}}}}},
    "videos": {
        "pools": {"main": {"av_top": 9, "av": 8, "fv_top": 7, "fv": 6}},
        "pools_load_strategy": {"main": {"strategy": {
            "av_top": {"platform": "admob"}, "av": {"platform": "admob"},
            "fv_top": {"platform": "facebook"}, "fv": {"platform": "facebook"}}}}}})";

class AdFiguresTest : public test::ReportingFixture {
protected:
    /// Each key has a power of two of shows, so that a sum tells which keys went into it. A show is worth 0.5.
    static void bookShows() {
        Json::object shows;
        Json::object worth;
        // Doubling gives ab 1, fb 2, ai_top 4 and so on up to fv 1024, so the order of the key
        // list decides the expected sums.
        int count = 1;
        for (const char* key : {"ab", "fb", "ai_top", "ai", "fi_top", "fi", "house", "av_top", "av", "fv_top", "fv"}) {
            shows[key] = count;
            worth[key] = count * 0.5;
            count *= 2;
        }
        engine::store().setString("adwdu_213_adType_adShow", Json(shows).dump());
        engine::store().setString("adwdu_213_adType", Json(worth).dump());
        // The totals differ from what the keys add up to, 2047 shows worth 1023.5, so 5000 and
        // 7000 in a report show that these entries were read and nothing was summed in their
        // place.
        engine::store().setInt("adwdu_213_total_adShow", 5000);
        engine::store().setFloat("adwdu_213_total", 7);
        ad::AdWorthStatistic::getInstance()->initWithAdJson(json(kAdConfiguration));
    }
};

TEST_F(AdFiguresTest, BothReportsCarryThemInOneOrder) {
    engine::store().setString("asd213_z1", R"({"ft":1,"ch":"c&h","scf":"a+b","scc":"100%#","c":"FR","p":0.25})");
    bookShows();
    file.setGTStatisticsUser(true);
    start();
    const std::string country = ad::AdWorthUtils::getInstance()->getCountry();
    retained.putServerLoginDate(test::kStartTime);
    usage.onResume();

    // Mostly pairs of shows and worth in thousandths: 48,24000 is fi_top 16 plus fi 32, at 0.5
    // each. The exception is 4,128, 16,512, which are the bare shows of ai_top, av_top, fi_top and
    // fv_top.
    const Json figures = json("[64,32000, 4,128, 16,512, 48,24000, 1536,768000, 1,500, 12,6000, 384,192000,"
                              " 3,1500, 124,62000, 1920,960000, 5000,7000]");
    const Json::array values = received("retention_report").at(0)[0]["i"].array_items();
    // The empty second value is the place of the device id, which this test does not set.
    EXPECT_THAT(Json::array(values.begin() + 19, values.begin() + 26),
                ElementsAre("c&h", "", "a+b", "100%#", "FR", 0.25, country));
    EXPECT_THAT(Json::array(values.begin() + 37, values.begin() + 61), ElementsAreArray(figures.array_items()));

    std::string counters;
    // The usage report has the same figures as numbered counters, beginning 18:64|19:32000|, so
    // one list checks both reports.
    int number = 18;
    for (const Json& figure : figures.array_items())
        counters += std::to_string(number++) + ":" + figure.dump() + "|";
    const Json payload = received("usage_sync").at(0);
    // Further on ai_top appears by itself, with its 4 shows and their worth of 2 as 2000.
    EXPECT_THAT(payload["dcl"].string_value(),
                AllOf(StartsWith(counters), HasSubstr("|11209:4|"), HasSubstr("|21209:2000|")));
    EXPECT_THAT((Json::array{payload["ci1"], payload["ci2"], payload["channel"], payload["sc"], payload["cnt"]}),
                ElementsAre(5000, 7000, "c&h", "a+b", country));
}

} // namespace
