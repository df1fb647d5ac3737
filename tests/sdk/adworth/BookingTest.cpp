/*
 * Shows are booked through AdWorthUtils::hasDisplayPlacement and read back both from
 * AdWorthDataUtils and from the store, so running totals and saved values are checked together.
 * The fixture fills the store before a test body first asks for either singleton. A test that
 * needs earlier bookings writes them before its first show.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/JavaRecorder.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::store;
using json11::Json;

namespace {

/// A device in a country that no table knows, priced by the table that the endpoint once sent.
class BookingTest : public Test {
protected:
    BookingTest() {
        store().setString("awu_2oi2_ci1", "ZZ");
        store().setString("awu_2oi2_sc2", R"({"unit":2.5,"cheap":0.3})");
    }

    static ad::AdWorthUtils& worth() { return *ad::AdWorthUtils::getInstance(); }
    static ad::AdWorthDataUtils& books() { return *ad::AdWorthDataUtils::getInstance(); }
    static Json stored(const char* key) { return Json::parse(store().getString(key)); }
};

TEST_F(BookingTest, EachShowBooksItsKeysPriceAndIsStoredAtOnce) {
    worth().hasDisplayPlacement("unit");
    worth().hasDisplayPlacement("unit");
    // A key without a price still counts as a show but adds no worth, so the totals become 2 * 2.5
    // + 0 = 5 over 3 shows.
    worth().hasDisplayPlacement("unpriced");
    EXPECT_FLOAT_EQ(books().getUserTotalAdWorthForAdKey("unit"), 5);
    EXPECT_EQ(books().getUserTotalAdShowForKey("unit"), 2);
    EXPECT_EQ(books().getUserTotalAdShowForKey("unpriced"), 1);
    EXPECT_FLOAT_EQ(books().getUserTotalAdWorth(), 5);
    EXPECT_EQ(books().getUserTotalAdShow(), 3);

    EXPECT_EQ(stored("adwdu_213_adType"), Json(Json::object{{"unit", 5.0}, {"unpriced", 0.0}}));
    EXPECT_EQ(stored("adwdu_213_adType_adShow"), Json(Json::object{{"unit", 2}, {"unpriced", 1}}));
    EXPECT_FLOAT_EQ(store().getFloat("adwdu_213_total"), 5);
    EXPECT_EQ(store().getInt("adwdu_213_total_adShow"), 3);
    EXPECT_FLOAT_EQ(store().getFloat("adwdu_213_oldTotal"), 5);
}

TEST_F(BookingTest, AKeyThatWasOnlyAskedAboutIsStoredWithTheNextShow) {
    EXPECT_EQ(books().getUserTotalAdShowForKey("never"), 0);
    worth().hasDisplayPlacement("cheap");
    // Compared as text: 0.3 went through a float before it was written as a double, hence the long
    // figure.
    EXPECT_EQ(store().getString("adwdu_213_adType"), R"({"cheap":0.30000001192092896})");
    // Asking about a key leaves a zero entry in the map of shows, but none in the map of worth
    // above.
    EXPECT_EQ(store().getString("adwdu_213_adType_adShow"), R"({"cheap":1,"never":0})");
}

TEST_F(BookingTest, ADamagedMapStartsEmptyWhileTheTotalsAreKept) {
    store().setString("adwdu_213_adType", "{not JSON");
    store().setString("adwdu_213_adType_adShow", R"({"unit":4})");
    store().setFloat("adwdu_213_total", 40);
    store().setInt("adwdu_213_total_adShow", 9);
    // The unreadable map restarts at 2.5, while the others go on from the store: 4 + 1, 40 + 2.5
    // and 9 + 1.
    worth().hasDisplayPlacement("unit");
    EXPECT_EQ(stored("adwdu_213_adType"), Json(Json::object{{"unit", 2.5}}));
    EXPECT_EQ(books().getUserTotalAdShowForKey("unit"), 5);
    EXPECT_FLOAT_EQ(books().getUserTotalAdWorth(), 42.5f);
    EXPECT_EQ(books().getUserTotalAdShow(), 10);
}

} // namespace
