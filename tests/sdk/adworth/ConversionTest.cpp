/*
 * Conversion events are sent to a test gateway, and the tests check the requests it heard and the
 * outcomes handed to the callback. Direct sends go through AdMobNetWork with hear() as the
 * callback, which files its results in one static list. The later tests use the free Send
 * functions instead, which hold events back until the store has an advertising id. Nothing reaches
 * the gateway or comes back until frames are run, so a test sends first, runs frames and then
 * looks.
 */
#include "TorvaneSdk/TorVaneClass/AdSource/AdMobNetWork.h"
#include "TorvaneSdk/TorVaneClass/AdSource/ConversionEvents.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::store;
using json11::Json;

namespace {

// The gateway's clock, which returns in the requests as timestamp=1773150000.123456; the fraction
// is the same in all expected timestamps.
constexpr int kServerTime = 1'773'150'000;
const std::string kPath = "/pagead/conversion/app/1.0?";

// Works on a copy, so the caller's reply stays as it was and its body can still be compared
// afterwards.
Json::object once(Json::object how) {
    how["times"] = 1;
    return how;
}

struct Outcome {
    S2SRESULT_TYPE result;
    std::string error;
    std::string channel, subchannel, material, country;
    float price;
};

// The list is static because hear() is a plain function and has no fixture to write to. It keeps
// growing across sends, so the loops that count outcomes clear it before each case.
std::vector<Outcome>& outcomes() {
    static std::vector<Outcome> heard;
    return heard;
}

// Copies the fields out during the callback, so the tests need not hold on to the event itself.
void hear(AdMobResponseEvent* event) {
    outcomes().push_back({event->GetResultType(), event->GetErrorMsg(), event->GetChannel(), event->GetSubchannel(),
                          event->GetMaterial(), event->GetCountry(), event->GetPrice()});
}

class ConversionTest : public Test {
protected:
    // The version values answered by the Java side matter to the free Send functions, whose
    // requests show app_version=11 and os_version=33. send() passes the same two figures itself.
    ConversionTest() {
        gateway.set({{"unix_time", kServerTime}});
        test::javaSide().answer("getAndroidAPIVersion", 33);
        test::javaSide().stored["StatisticsFirstVersionCode"] = 11;
    }

    // The token contains an ampersand on purpose: it has to arrive as tok%26en, or it would split
    // the query.
    static AdMobNetWork& client() { return *AdMobNetWork::getInstance("tok&en", "L1"); }

    static void send(S2SEVENT_TYPE type, const char* name = nullptr, float value = 0) {
        AdMobRequestEvent event(type, name);
        event.SetEventParam1Float(value);
        client().SendAdMobEvent(event, "11", "33", "ad-id", hear);
    }

    // Runs the frames that carry the requests out, and checks on the way that each is a POST with
    // an empty body: all parameters travel in the target.
    std::vector<std::string> targets() const {
        test::runFrames(3);
        std::vector<std::string> sent;
        for (const Json& request : gateway.requests("conversion")) {
            EXPECT_EQ(request["method"], Json("POST"));
            EXPECT_EQ(request["body"], Json(""));
            sent.push_back(request["target"].string_value());
        }
        return sent;
    }

    /// The event types of the conversions sent so far. Requests of one frame travel side by side, so the gateway may
    /// hear them in any order.
    std::vector<std::string> typesSent() const {
        test::runFrames(3);
        std::vector<std::string> types;
        for (const Json& request : gateway.requests("conversion"))
            types.push_back(request["fields"]["app_event_type"].string_value());
        return types;
    }

    test::Gateway gateway;
};

TEST_F(ConversionTest, RequestsAreWrittenByteForByte) {
    send(S2SEVENT_TYPE::Custom, "CountryWorthBack");
    send(S2SEVENT_TYPE::InAppPurchase, nullptr, 0.005f);
    send(S2SEVENT_TYPE::FirstOpen);
    const std::string common = "&rdid=ad-id&id_type=advertisingid&lat=0&app_version=11&os_version=33&sdk_version=11"
                               "&timestamp=1773150000.123456";
    // The three travel side by side, so they may arrive in any order.
    EXPECT_THAT(targets(),
                UnorderedElementsAre(kPath + "dev_token=tok%26en&link_id=L1&&app_event_type=custom"
                                    "&app_event_name=CountryWorthBack" + common,
                            kPath + "dev_token=tok%26en&link_id=L1&app_event_type=in_app_purchase" + common +
                                "&value=0.0050&currency_code=USD",
                            kPath + "dev_token=tok%26en&link_id=L1&app_event_type=first_open" + common));
    EXPECT_THAT(outcomes(), SizeIs(3));
}

// The publisher's clock, 42, is used only when the outside answer fails or is no JSON. Once the
// answer parses, its unixtime is taken as it is: text counts as 0, 2208988800 passes although it
// exceeds a signed 32-bit integer, and 1e30 is held at 4294967295, the largest unsigned one.
TEST_F(ConversionTest, ThePublishersClockStandsInForTheOutsideOne) {
    const std::pair<Json::object, std::string> cases[] = {
        {{{"status", 500}}, "timestamp=42.123456"},
        {{{"body", "<html>not JSON</html>"}}, "timestamp=42.123456"},
        {{{"body", R"({"unixtime":"soon"})"}}, "timestamp=0.123456"},
        {{{"body", R"({"unixtime":2208988800})"}}, "timestamp=2208988800.123456"},
        {{{"body", R"({"unixtime":1e30})"}}, "timestamp=4294967295.123456"},
    };
    for (const auto& [outsideAnswer, timestamp] : cases) {
        SCOPED_TRACE(Json(outsideAnswer).dump());
        // Without the reset, requests of the earlier cases would still be listed and the count of
        // one below would not hold.
        gateway.reset();
        gateway.override("publisher_time", {{"body", R"({"time":42})"}});
        gateway.override("outside_time", outsideAnswer);
        send(S2SEVENT_TYPE::SessionStart);
        const std::vector<std::string> sent = targets();
        ASSERT_THAT(sent, SizeIs(1));
        // The timestamp closes the target because this event type carries no value.
        EXPECT_THAT(sent[0], EndsWith(timestamp));
    }
}

TEST_F(ConversionTest, WithoutAnyClockNothingIsSentAndTheCallerHearsWhy) {
    gateway.override("outside_time", {{"status", 500}});
    gateway.override("publisher_time", {{"body", "not JSON"}});
    send(S2SEVENT_TYPE::FirstOpen);
    EXPECT_THAT(targets(), IsEmpty());
    ASSERT_THAT(outcomes(), SizeIs(1));
    EXPECT_EQ(outcomes()[0].result, S2SRESULT_TYPE::Error);
    EXPECT_EQ(outcomes()[0].error, "[err 5]: ip time");
}

// An install is reported as not attributed only if ad_events is an empty array, attributed is
// false, and errors is empty or absent. A missing attributed is an error, not a false. An error
// that ends in a colon has the reply's body appended; the one for a body that is no JSON has fixed
// text instead.
TEST_F(ConversionTest, EachAnswerIsReadByItsRules) {
    const struct {
        Json::object reply;
        S2SRESULT_TYPE result;
        std::string error; ///< Followed by the body where it ends in ":".
    } cases[] = {
        {{{"body", R"({"ad_events":[],"errors":[],"attributed":false})"}}, S2SRESULT_TYPE::NotAttributed, ""},
        {{{"body", R"({"ad_events":[],"attributed":false})"}}, S2SRESULT_TYPE::NotAttributed, ""},
        {{{"body", R"({"ad_events":[],"errors":[]})"}}, S2SRESULT_TYPE::Error, "[err 6]:"},
        {{{"body", R"({"ad_events":[],"errors":[],"attributed":true})"}}, S2SRESULT_TYPE::Error, "[err 6]:"},
        {{{"body", R"({"ad_events":[],"errors":["late"],"attributed":false})"}}, S2SRESULT_TYPE::Error, "[err 6]:"},
        {{{"body", R"({"ad_events":{}})"}}, S2SRESULT_TYPE::Error, "[err 7]:"},
        {{{"body", R"({"ad_events":[7]})"}}, S2SRESULT_TYPE::Error, "[err 1]:"},
        {{{"body", "not JSON"}}, S2SRESULT_TYPE::Error, "[err 3]: no Response data"},
        {{{"status", 503}, {"body", "away"}}, S2SRESULT_TYPE::Error, "[err 4]:"},
    };
    for (const auto& [reply, result, error] : cases) {
        SCOPED_TRACE(Json(reply).dump());
        outcomes().clear();
        gateway.override("conversion", once(reply));
        send(S2SEVENT_TYPE::FirstOpen);
        test::runFrames(3);
        ASSERT_THAT(outcomes(), SizeIs(1));
        EXPECT_EQ(outcomes()[0].result, result);
        // at() throws if the key is missing, so each reply in the table needs a body, even one
        // that is about its status.
        const std::string body = reply.at("body").string_value();
        EXPECT_EQ(outcomes()[0].error, error.ends_with(':') ? error + body : error);
    }
}

TEST_F(ConversionTest, ACampaignNameGivesTheSourceOrAnError) {
    const struct {
        std::string campaign;
        std::string error, subchannel, country;
        float price;
    } cases[] = {
        {"X美国_a_b_c_d_e_winter_h@2.5@x&4&y", "", "winter", "US", 10},
        {"X捷克_a_b_c_d_e_f_h@1@x&1&y", "", "f", "CS", 1},
        {"__X日本_a__b_c_d_e_f_h@@3@x&&2&y&", "", "f", "JP", 6},
        {"XAtlantis_a_b_c_d_e_f_h@1@x&1&y", "", "f", "", 1},
        {"X美国_a_b_c_d_e_f@1@x&1&y", "[err 2]:X美国_a_b_c_d_e_f@1@x&1&y", "", "", 0},
        {"X美国_a_b_c_d_e_f_h@1x&1&y", "[err 2]:X美国_a_b_c_d_e_f_h@1x&1&y", "", "", 0},
    };
    for (const auto& [campaign, error, subchannel, country, price] : cases) {
        SCOPED_TRACE(campaign);
        outcomes().clear();
        // The customer id does not fit in 32 bits, and must come back as the material with all its
        // digits.
        gateway.set({{"ad_event", Json::object{{"campaign_name", campaign}, {"external_customer_id", 9876543210}}}});
        send(S2SEVENT_TYPE::FirstOpen);
        test::runFrames(3);
        ASSERT_THAT(outcomes(), SizeIs(1));
        const Outcome& heard = outcomes()[0];
        EXPECT_EQ(heard.error, error);
        EXPECT_EQ(heard.result, error.empty() ? S2SRESULT_TYPE::Attributed : S2SRESULT_TYPE::Error);
        EXPECT_EQ(heard.subchannel, subchannel);
        EXPECT_EQ(heard.country, country);
        EXPECT_FLOAT_EQ(heard.price, price);
        if (error.empty()) {
            EXPECT_EQ(heard.channel, "GoogleS2S");
            EXPECT_EQ(heard.material, "9876543210");
        }
    }
}

TEST_F(ConversionTest, WithTheAdvertisingIdKnownAnEventLeavesAtOnce) {
    store().setString("adsource_idfa_real", "ad-id");
    SendGoogleEventViewItemList("t", "l", nullptr);
    // Checked before any frame runs, so the request must have started within the call itself.
    EXPECT_FALSE(engine::http().isIdle());
    EXPECT_THAT(typesSent(), ElementsAre("view_item_list"));
    EXPECT_THAT(gateway.requests("conversion")[0]["target"].string_value(),
                HasSubstr("&app_version=11&os_version=33&sdk_version=11&"));
}

TEST_F(ConversionTest, EventsWaitForTheAdvertisingIdAndLeaveInOrder) {
    SendGoogleEventViewItemList("t", "l", nullptr);
    SendGoogleEventAddToCart("t", "l", nullptr);
    SendCustomEvent("t", "l", "Every005Worth", nullptr);
    test::runFor(10);
    EXPECT_THAT(typesSent(), IsEmpty());
    store().setString("adsource_idfa_real", "ad-id");
    // A little over a second is enough for the next look at the store to find the id and release
    // the waiting events.
    test::runFor(1.1);
    EXPECT_THAT(typesSent(), UnorderedElementsAre("view_item_list", "add_to_cart", "custom"));
    test::runFor(5);
    // Still three after more time has passed: released events are not sent again.
    EXPECT_THAT(typesSent(), SizeIs(3));
}

TEST_F(ConversionTest, EventsThatOutwaitedThePollsGoOutBeforeTheNextOne) {
    SendGoogleEventViewItemList("t", "l", nullptr);
    SendGoogleEventViewItems("t", "l", nullptr);
    // Forty seconds without an id outlast the polling, so the id stored next goes unnoticed until
    // another event is sent.
    test::runFor(40);
    store().setString("adsource_idfa_real", "ad-id");
    test::runFor(5);
    EXPECT_THAT(typesSent(), IsEmpty());

    SendGoogleEventSessionStart("t", "l", nullptr);
    EXPECT_THAT(typesSent(), UnorderedElementsAre("view_item_list", "view_item", "session_start"));
}

// Here the new event comes before the id is stored, so it cannot release anything itself. It
// starts one more poll, which then finds the id and sends both events.
TEST_F(ConversionTest, AfterThePollsEachNewEventBringsOneMore) {
    SendGoogleEventViewItemList("t", "l", nullptr);
    test::runFor(40);
    SendGoogleEventViewItems("t", "l", nullptr);
    store().setString("adsource_idfa_real", "ad-id");
    test::runFor(1.1);
    EXPECT_THAT(typesSent(), UnorderedElementsAre("view_item_list", "view_item"));
}

} // namespace
