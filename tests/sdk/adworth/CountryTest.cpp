/*
 * A device's country is found and the eCPM table for it is fetched, merged, stored and used to
 * price ad keys. The first call of worth() starts this work, so a test prepares the store, the
 * gateway and the Java side before it. A country already known locally is used without asking the
 * geolocation services; otherwise three of them are asked, and a usable answer leads to a table
 * request. The tests follow this through the requests the gateway heard, the awu_2oi2 keys in the
 * store and the prices returned.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "engine/desktop/Frame.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace testing;
using engine::store;
using json11::Json;

namespace {

const std::string kServices[] = {"geolocation1", "geolocation2", "geolocation3"};

/// An install on a device whose country the SDK has to find out.
class CountryTest : public Test {
protected:
    // The package name is sent with each table request, where tablesAskedFor() checks it.
    CountryTest() { test::javaSide().answer("getPackageName", std::string("the.game")); }

    static ad::AdWorthUtils& worth() { return *ad::AdWorthUtils::getInstance(); }

    /// The countries for which the eCPM table was asked, in order.
    std::vector<std::string> tablesAskedFor() const {
        // Also checks the package name, so a test that answers with another one has to read the
        // requests itself.
        std::vector<std::string> countries;
        for (const Json& request : gateway.requests("ecpm")) {
            countries.push_back(request["fields"]["country"].string_value());
            EXPECT_EQ(request["fields"]["packagename"].string_value(), "the.game");
        }
        return countries;
    }

    // Counts requests over all three services, so 3 means one question each only while none is
    // repeated.
    std::size_t questionsAsked() const {
        std::size_t count = 0;
        for (const std::string& service : kServices)
            count += gateway.requests(service).size();
        return count;
    }

    /// Lets the replies come as the gateway sends them, each in a frame of its own, until nothing is in flight.
    static void settleLive() {
        // The replies are delayed in real time, so this loop steps live frames and watches the
        // steady clock. The deadline keeps a request that never finishes from hanging the run; the
        // expectations then fail instead. The last two frames let the effects of the final reply
        // take place.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!engine::http().isIdle() && std::chrono::steady_clock::now() < deadline) {
            engine::stepFrame(engine::Pace::Live);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        test::runFrames(2);
    }

    test::Gateway gateway;
};

// The parameter says how many permutation steps to take from the order 0, 1, 2.
class AnswerOrderTest : public CountryTest, public WithParamInterface<int> {};

// Two services know the country and the third knows none, which must not start another round of questions.
TEST_P(AnswerOrderTest, TheChainSettlesOnOneCountryWhateverTheOrderOfTheAnswers) {
    // The third answer is well formed but has an empty country. It is stored as an empty string,
    // which differs from the dropped answers further down that store nothing.
    const std::string answers[] = {
        R"({"status":"success","data":{"geo":{"country_code":"US"}}})",
        R"({"country_code":"US"})",
        "1;;;192.0.2.1",
    };
    // Three services have 3! = 6 orders, which is why the range runs from 0 up to but not
    // including 6. Parameter 3, for example, steps through 021 and 102 to 120: geolocation2
    // answers at once, geolocation3 after 0.4 s and geolocation1 after 0.8 s.
    std::vector<int> order = {0, 1, 2};
    for (int step = 0; step < GetParam(); ++step)
        std::ranges::next_permutation(order);
    for (std::size_t place = 0; place < order.size(); ++place)
        gateway.override(kServices[order[place]],
                         {{"body", answers[order[place]]}, {"delay", 0.4 * static_cast<double>(place)}});

    worth();
    settleLive();

    EXPECT_EQ(worth().getCountry(), "US");
    EXPECT_EQ(questionsAsked(), 3u);
    // Two services name the US, yet the table is requested once.
    EXPECT_THAT(tablesAskedFor(), ElementsAre("US"));
    EXPECT_EQ(store().getString("awu_2oi2_ci1"), "US");
    EXPECT_EQ(store().getString("awu_2oi2_ci2"), "US");
    EXPECT_EQ(store().get("awu_2oi2_ci3"), Json(""));
    // The asset's table for the country, until the endpoint adds to it.
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 12);
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, AnswerOrderTest, Range(0, 6));

// Each reply fails for a different reason: a status other than success, an HTTP error around a
// usable body, and three fields where the accepted form has four. The count of three questions
// shows that none is repeated, and without a country no table is requested.
TEST_F(CountryTest, UnusableAnswersAreDroppedWithoutARetry) {
    const struct {
        std::string service;
        Json::object how;
    } cases[] = {
        {"geolocation1", {{"body", R"({"status":"fail","data":{"geo":{"country_code":"US"}}})"}}},
        {"geolocation2", {{"status", 500}, {"body", R"({"country_code":"US"})"}}},
        {"geolocation3", {{"body", "1;US;192.0.2.1"}}},
    };
    for (const auto& [service, how] : cases)
        gateway.override(service, how);
    worth();
    test::runFor(1);
    EXPECT_EQ(worth().getCountry(), "");
    EXPECT_EQ(questionsAsked(), 3u);
    EXPECT_THAT(gateway.requests("ecpm"), IsEmpty());
    EXPECT_FALSE(store().has("awu_2oi2_ci1"));
    EXPECT_FALSE(store().has("awu_2oi2_ci2"));
    EXPECT_FALSE(store().has("awu_2oi2_ci3"));
    EXPECT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 0);
}

// Only the second service's key is stored, so a start has to look beyond the first one. The table
// request gets no reply, which means that the price must come from the asset.
TEST_F(CountryTest, ALaterStartTakesAStoredCountryWithoutAsking) {
    store().setString("awu_2oi2_ci2", "JP");
    gateway.override("ecpm", {{"fault", "stall"}});
    EXPECT_EQ(worth().getCountry(), "JP");
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 13.2f);
    engine::http().setStallSeconds(0.2f);
    test::runFor(1);
    EXPECT_EQ(questionsAsked(), 0u);
    EXPECT_THAT(tablesAskedFor(), ElementsAre("JP"));
}

// The country inside the install source outranks the stored DE. A refresh that names the country
// in use moves on to DE and requests that table as well.
TEST_F(CountryTest, TheInstallSourceComesFirstAndARefreshMayMoveOnToAStoredCountry) {
    store().setString("asd213_z1", R"({"c":"GB","ch":"facebook","ft":0,"p":0,"scc":"","scf":""})");
    store().setString("awu_2oi2_ci1", "DE");
    EXPECT_EQ(worth().getCountry(), "GB");
    worth().refreshOnCountryChanged("GB");
    EXPECT_EQ(worth().getCountry(), "DE");
    test::runFor(0.5);
    // Both requests leave in one frame, so the gateway may hear them in any order.
    EXPECT_THAT(tablesAskedFor(), UnorderedElementsAre("GB", "DE"));
    EXPECT_EQ(questionsAsked(), 0u);
}

TEST_F(CountryTest, TheEndpointsAnswerIsMergedIntoTheTableAndStored) {
    store().setString("awu_2oi2_ci1", "US");
    // A key in both parts takes Facebook's 2.5, not the 1 from Adwords. The answer replaces the
    // asset's 12 with 20 and leaves asset keys it does not mention, such as facebook_interstitial,
    // in place.
    gateway.set({{"ecpm", Json::object{{"US", Json::object{{"Adwords", Json::object{{"admob_interstitial_high", 20},
                                                                                     {"new_unit", 1}}},
                                                           {"Facebook", Json::object{{"new_unit", 2.5}}}}}}}});
    worth();
    test::runFor(0.5);
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 20);
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("new_unit"), 2.5f);
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("facebook_interstitial"), 9);

    // The merged table is saved as a whole, including the entries that came from the asset.
    const Json stored = Json::parse(store().getString("awu_2oi2_sc2"));
    EXPECT_EQ(stored["admob_interstitial_high"], Json(20));
    EXPECT_EQ(stored["new_unit"], Json(2.5));
    EXPECT_EQ(stored["facebook_interstitial"], Json(9));
}

/// "prefix0000" and on, each worth `ecpm`.
Json::object tableOf(const std::string& prefix, int from, int to, double ecpm) {
    // The range includes `from` and excludes `to`. Figures are padded to four digits, so that 7
    // gives "0007" and sorted keys are in numeric order, which the bound test relies on. Numbers
    // above 9999 would make the padding length wrap around.
    Json::object table;
    for (int number = from; number < to; ++number) {
        const std::string figures = std::to_string(number);
        table[prefix + std::string(4 - figures.size(), '0') + figures] = ecpm;
    }
    return table;
}

// Each answer's keys joined the stored table for good: twelve starts made it 62 MB, and a start take 19 s.
TEST_F(CountryTest, AtItsBoundTheTableKeepsTheAnswersKeysAndAsManyEarlierOnesAsFit) {
    // 1990 stored keys and 20 new ones make 2010, which is 10 above the 2000 that are kept.
    store().setString("awu_2oi2_sc2", Json(tableOf("old", 0, 1990, 1)).dump());
    store().setString("awu_2oi2_ci1", "US");
    gateway.set({{"ecpm", Json::object{{"US", Json::object{{"Adwords", tableOf("new", 0, 20, 2)}}}}}});
    const test::LogCapture log;
    worth();
    test::runFor(0.5);

    // The answer's 20 keys all stay, and the room left holds the first 1980 stored keys in sorted
    // order; old1980 to old1989 go.
    Json::object expected = tableOf("old", 0, 1980, 1);
    for (const auto& entry : tableOf("new", 0, 20, 2))
        expected.insert(entry);
    EXPECT_EQ(Json::parse(store().getString("awu_2oi2_sc2")), Json(expected));
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("new0019"), 2);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("10 earlier keys are left out")));
}

TEST_F(CountryTest, AnAnswerTooLargeToKeepIsRefusedWithOneLineAndTheTableStays) {
    store().setString("awu_2oi2_sc2", R"({"stored_unit":3})");
    store().setString("awu_2oi2_ci1", "US");
    worth();
    // Lets the request of the first start finish before the log is captured, so that the lines
    // below belong to the answers under test.
    test::runFor(0.5);
    // The first answer has too many keys, one more than the 2000 that fit, and is refused as a
    // whole, not cut down. The second has a single key of 307200 characters and is refused for its
    // length.
    const std::pair<Json, const char*> answers[] = {
        {Json::object{{"Facebook", tableOf("many", 0, 2001, 1)}}, "The eCPM table is larger than"},
        {Json::object{{"Adwords", Json::object{{std::string(300 << 10, 'k'), 1}}}}, "The eCPM answer is larger than"},
    };
    for (const auto& [answer, line] : answers) {
        gateway.set({{"ecpm", Json::object{{"US", answer}}}});
        const test::LogCapture log;
        worth().readEcpmFromServer();
        test::runFor(0.5);
        EXPECT_EQ(store().getString("awu_2oi2_sc2"), R"({"stored_unit":3})") << line;
        EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("stored_unit"), 3) << line;
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(line)));
    }
}

TEST_F(CountryTest, AStoredTableTooLargeToReadIsSetAsideForTheAssets) {
    // 1300 keys are fewer than the 2000 that may be kept, so here it is the length that counts: at
    // 204 characters each, the names alone take 265200.
    store().setString("awu_2oi2_sc2", Json(tableOf(std::string(200, 'k'), 0, 1300, 1)).dump());
    store().setString("awu_2oi2_ci1", "US");
    const test::LogCapture log;
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 12);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("The eCPM table is larger than")));
}

// The stored table carries no country, so it is used for whichever one is current. It also
// replaces the asset's table completely: a key that only the asset has is worth 0. An unreadable
// answer changes neither the prices nor the store.
TEST_F(CountryTest, AStoredTableOutranksTheAssetsEvenForAnotherCountry) {
    gateway.override("ecpm", {{"body", "not JSON"}});
    store().setString("awu_2oi2_sc2", R"({"stored_unit":3})");
    store().setString("awu_2oi2_ci1", "US");
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("stored_unit"), 3);
    EXPECT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 0);
    test::runFor(0.5);
    EXPECT_FLOAT_EQ(worth().getEcpmForAdKey("stored_unit"), 3);
    EXPECT_EQ(store().getString("awu_2oi2_sc2"), R"({"stored_unit":3})");
}

TEST_F(CountryTest, ACountryThatNoTableKnowsPricesEverythingAtNothing) {
    // The answer is valid but empty, so there is nothing to store, and the stored key must not
    // appear.
    gateway.override("ecpm", {{"body", R"({"Adwords":{},"Facebook":{}})"}});
    store().setString("awu_2oi2_ci1", "ZZ");
    worth();
    test::runFor(0.5);
    EXPECT_EQ(worth().getCountry(), "ZZ");
    EXPECT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 0);
    EXPECT_THAT(tablesAskedFor(), ElementsAre("ZZ"));
    EXPECT_FALSE(store().has("awu_2oi2_sc2"));
}

// An exact match comes first; otherwise the key is cut after its first underscore and tried once
// more. So "a_b_c" finds "b_c" and not "b", "ab_" finds the empty key, and "ab", which has no
// underscore, is worth 0.
TEST_F(CountryTest, AKeyThatTheTableLacksIsTriedWithoutItsFirstPart) {
    gateway.override("ecpm", {{"body", R"({"Adwords":{"b":1,"b_c":2,"":3,"whole_key":4}})"}});
    store().setString("awu_2oi2_ci1", "ZZ");
    worth();
    test::runFor(0.5);
    const std::pair<std::string, float> cases[] = {{"a_b", 1},        {"a_b_c", 2}, {"ab_", 3}, {"ab", 0},
                                                   {"whole_key", 4}, {"x_whole_key", 4}, {"whole_x", 0}, {"", 3}};
    for (const auto& [key, ecpm] : cases)
        EXPECT_FLOAT_EQ(worth().getEcpmForAdKey(key), ecpm) << key;
}

TEST_F(CountryTest, WithoutTheAdSdkNothingIsAskedAndNothingIsWorthAnything) {
    // The setting has to be written before the first call of worth(). With it off, even the stored
    // country is not reported, and an explicit readEcpmFromServer() sends nothing.
    test::writeFile("app.txt", "[ad]\nisUseAdSdk = false\n");
    store().setString("awu_2oi2_ci1", "US");
    worth().readEcpmFromServer();
    test::runFor(0.5);
    EXPECT_EQ(worth().getCountry(), "");
    EXPECT_EQ(worth().getEcpmForAdKey("admob_interstitial_high"), 0);
    EXPECT_THAT(gateway.requests(), IsEmpty());
}

TEST_F(CountryTest, CountryAndPackageCannotChangeTheQuery) {
    // Both values hold characters with a meaning in a query. They must arrive percent-encoded, or
    // the package name would add a second country parameter and the # would cut the target short.
    test::javaSide().answer("getPackageName", std::string("the.game&country=JP"));
    gateway.allowRefusals(); // It is no package name.
    gateway.override("geolocation1", {{"body", R"({"status":"success","data":{"geo":{"country_code":"U S#"}}})"}});
    // The other two services fail, so the odd country from the first is the only one available.
    gateway.override("geolocation2", {{"status", 500}});
    gateway.override("geolocation3", {{"status", 500}});
    worth();
    test::runFor(0.5);
    const Json::array asked = gateway.requests("ecpm");
    ASSERT_THAT(asked, SizeIs(1));
    EXPECT_EQ(asked[0]["target"].string_value(),
              "/pelmora/getecpm.php?packagename=the.game%26country%3DJP&country=U%20S%23");
}

} // namespace
