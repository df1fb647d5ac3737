/*
 * Checks how an install finds out where it came from: the referrer parsers, the stored sources and
 * log, and then the whole path from a referrer or a server's answer to the attribution report. A
 * source that arrives is stored under its own type, and the current one is the stored source of
 * the highest rank. The fixture plays both the Java side, through recorded calls and stored
 * values, and the gateway, through prepared answers. Requests are answered over the following
 * frames, so a test has to settle before it looks at their effect.
 */
#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceData.h"
#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "TorvaneSdk/TorVaneClass/AdSource/Referrers.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"
#include "engine/store/Store.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace testing;
using namespace adsource;
using engine::store;
using json11::Json;

namespace {

// Serves both as the app's version and as the version first installed, so the default install
// counts as new enough to be attributed.
constexpr int kVersion = 11;
constexpr int kServerLoginDate = 1'773'100'000;
constexpr const char* kInstallId = "install0000000000000000000000000000000000000000000"; // 50 letters and digits
const std::string kFacebookReferrer = "moskgame://referrer.example?pid=spring&video=v7&country=DE&price=0.25";
/// Eight fields between "_", with the factors 2.5 and 4 of the price between "@" and between "&".
const std::string kCampaign = "X美国_a_b_c_d_e_winter_h@2.5@x&4&y";

TEST(ReferrerTest, EachRuleNamesItsChannel) {
    // An utm_source with a value wins over the marks and is found anywhere in the text, even
    // inside "xutm_source"; it ends at the next "&" and is not decoded. An empty one lets the
    // marks decide. "gclid" counts only at the start, and a Facebook address is known by its
    // beginning, so ".example.more" passes too.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"utm_source=google-play&utm_medium=organic", "google-play"},
        {"a=1&xutm_source=tail&b=2", "tail"},
        {"utm_source=a%20b", "a%20b"},
        {"utm_source=fb&mat_click_id=1&gclid=2", "fb"},
        {"utm_source=&mat_click_id=1", "mat_click_id"},
        {"utm_source", ""},
        {kFacebookReferrer, "facebook"},
        {"moskgame://referrer.example.more", "facebook"},
        {"moskgame://other.example?pid=p", ""},
        {"a=1&mat_click_id=2", "mat_click_id"},
        {"x=adsplayload=CAEy", "adsplayload"},
        {"b=1&campaigntype=a&network=y", "campaigntype=a"},
        {"pcampaignid=inline|youtubeads", "youtubeads"},
        {"gclid=abc", "gclid"},
        {"a=1&gclid=abc", ""},
        {"adsplayload=CAF", ""},
    };
    for (const auto& [referrer, channel] : cases) {
        EXPECT_EQ(parseGoogleReferrerBoradcast(referrer), channel) << referrer;
        EXPECT_EQ(parseGoogleReferrerApi(referrer), channel) << referrer;
    }
}

TEST(ReferrerTest, OnlyAFacebookReferrerTellsItsCampaign) {
    std::string origin = "kept", creative = "kept", country = "kept";
    float price = 7;
    parseFacebookApiReferrer("utm_source=facebook&pid=p", origin, creative, country, price);
    // A referrer of another kind leaves all four outputs as they were, so callers have to set them
    // beforehand.
    EXPECT_THAT((std::vector{origin, creative, country}), Each("kept"));
    EXPECT_EQ(price, 7);

    parseFacebookApiReferrer(kFacebookReferrer, origin, creative, country, price);
    EXPECT_THAT((std::vector{origin, creative, country}), ElementsAre("spring", "v7", "DE"));
    EXPECT_FLOAT_EQ(price, 0.25f);
    // A Facebook referrer sets all four outputs. Missing or empty parameters become empty texts,
    // and "x1", which does not begin with a number, becomes 0, so nothing of the earlier values
    // stays.
    parseFacebookApiReferrer("moskgame://referrer.example?price=x1&country=", origin, creative, country, price);
    EXPECT_THAT((std::vector{origin, creative, country}), Each(""));
    EXPECT_EQ(price, 0);
}

// One missing field is enough to reject a record: the second text lacks only the price "p" and is
// read as None, like the array and the damaged text.
TEST(AttributionStorageTest, ASourceIsStoredWholeOrReadAsTheEmptyRecord) {
    const std::pair<std::string, AdSourceFromType> cases[] = {
        {R"({"c":"DE","ch":"facebook","ft":0,"p":0.5,"scc":"v","scf":"p"})", AdSourceFromType::FacebookReferrer},
        {R"({"c":"DE","ch":"facebook","ft":0,"scc":"v","scf":"p"})", AdSourceFromType::None},
        {R"(["not","an","object"])", AdSourceFromType::None},
        {"{damaged", AdSourceFromType::None},
    };
    for (const auto& [text, fromType] : cases) {
        // The cases overwrite the same key, so getSource has to read the store anew each time and
        // not hand out an earlier result.
        store().setString("asd213_b1_0", text);
        const engine::Ref<AdSource> source = AdSourceData::getInstance()->getSource(AdSourceFromType::FacebookReferrer);
        EXPECT_EQ(source->fromType(), fromType) << text;
        EXPECT_EQ(source->channel(), fromType == AdSourceFromType::None ? "" : "facebook") << text;
    }
    const auto source = engine::make<AdSource>();
    source->init(AdSourceFromType::PlayBroadcast, "ch", "o", "c", "FR", 0.3f);
    AdSourceData::getInstance()->saveAdSource(source.get());
    // The number that ends the key is the source type, the same 2 as in "ft". The price is kept as
    // a float, so 0.3 is written with the digits it has as a double. The keys are in alphabetical
    // order because json11 keeps objects sorted.
    EXPECT_EQ(store().getString("asd213_b1_2"),
              R"({"c":"FR","ch":"ch","ft":2,"p":0.30000001192092896,"scc":"c","scf":"o"})");
}

TEST(AttributionStorageTest, TheLogIsCutPerEntryAndStopsGrowingAtItsLimit) {
    AdSourceData& saved = *AdSourceData::getInstance();
    EXPECT_TRUE(saved.isLogSynched());
    // Entries of 500 and of 501 bytes.
    saved.addAndSaveLog("tag", std::string(494, 'a'));
    saved.addAndSaveLog("tag", std::string(495, 'b'));
    // An entry is the tag, "@_@" and the text, and 500 bytes is the most it may have. 3 + 3 + 494
    // just fits; with 495 it is one too long, so 499 bytes stay, 493 of them text, and "_cutted"
    // follows.
    EXPECT_EQ(saved.getSourceLogString(),
              "@@_@@tag@_@" + std::string(494, 'a') + "@@_@@tag@_@" + std::string(493, 'b') + "_cutted");
    EXPECT_FALSE(saved.isLogSynched());

    // The loop ends only because the log still grows below 2000 bytes.
    while (saved.getSourceLogString().size() < 2000)
        saved.addAndSaveLog("entry");
    const std::string full = saved.getSourceLogString();
    saved.setLogSynched(true);
    // A full log drops the entry entirely. The flag stays as it was too, since there is nothing
    // new to send.
    saved.addAndSaveLog("one more");
    EXPECT_EQ(saved.getSourceLogString(), full);
    EXPECT_TRUE(saved.isLogSynched());
}

TEST(AttributionStorageTest, ACutEntryEndsBetweenCharacters) {
    // "tag@_@" takes 6 bytes, so each text puts its last character across the cut after byte 499, or just before it.
    const std::pair<std::string, std::size_t> cases[] = {
        {std::string(492, 'a') + "\u00e9zz", 498},
        {std::string(491, 'a') + "\u20acz", 497},
        {std::string(490, 'a') + "\U0001f9e9z", 496},
        {std::string(491, 'a') + "\u00e9yz", 499},
    };
    AdSourceData& saved = *AdSourceData::getInstance();
    for (const auto& [text, kept] : cases) {
        // Empties the log between the cases, so that the text compared is a single entry.
        store().setString("adsource_logs2", "");
        saved.addAndSaveLog("tag", text);
        EXPECT_EQ(saved.getSourceLogString(), "@@_@@" + ("tag@_@" + text).substr(0, kept) + "_cutted") << kept;
    }
}

/// An attributed install with an advertising id, whose Java side and gateway a test plays.
class AttributionTest : public Test {
protected:
    // The stored values are those a test changes to get another install: an older first version,
    // or a server date, without which no report goes out.
    AttributionTest() {
        java.answer("getAppVersion", kVersion);
        java.answer("getPackageName", std::string("the.game"));
        java.stored = {{"StatisticsFirstVersionCode", kVersion}, {"RandomUUID", std::string(kInstallId)}};
        store().setString("adsource_idfa_real", "advertising-id");
        // No country from the outside, so that only the install source gives one.
        for (const char* service : {"geolocation1", "geolocation2", "geolocation3"})
            gateway.override(service, {{"status", 500}});
    }

    static AdSourceUtils& attribution() { return *AdSourceUtils::getInstance(); }
    /// A new source asks for a retention report, which the retention reporter fills in once it has started.
    static void startRetention() { TorvaneRetained::getInstance()->init(); }
    static AdSourceData& saved() { return *AdSourceData::getInstance(); }

    // Four frames are enough for a request to go out and its answer to be handled. received does
    // this by itself, while gateway.requests and java.count show only what has happened so far.
    static void settle() { test::runFrames(4); }

    /// The data of the requests to that endpoint, once all have arrived.
    Json::array received(const std::string& endpoint) const {
        settle();
        return gateway.dataOf(endpoint);
    }

    test::JavaRecorder& java = test::javaSide();
    test::Gateway gateway;
};

// Follows one install through five sources. The API referrer becomes current although it names no
// channel, the Facebook referrer replaces it, the broadcast and the lookup are stored but lose,
// and the Google answer beats them all.
TEST_F(AttributionTest, ABetterSourceReplacesTheCurrentOneAndAnEqualOneDoesNot) {
    startRetention();
    attribution().platformCallback_onGoogleReferrerApiGot("no=mark");
    EXPECT_EQ(saved().getMaxPrioritySource()->fromType(), AdSourceFromType::PlayReferrerApi);
    EXPECT_EQ(attribution().getCurrentChannel(), "");

    attribution().platformCallback_onFacebookApiGot(kFacebookReferrer);
    EXPECT_EQ(attribution().getCurrentChannel(), "facebook");
    EXPECT_EQ(attribution().getCurrentSubChannelFrom(), "spring");
    EXPECT_EQ(attribution().getCurrentCountry(), "DE");
    EXPECT_EQ(ad::AdWorthUtils::getInstance()->getCountry(), "DE");

    // A Play referrer from the Facebook network ranks with the Facebook referrer, and so does not replace it.
    attribution().platformCallback_onGoogleReferrerBroadcastGot(kFacebookReferrer + "&utm_source=facebook");
    EXPECT_EQ(saved().getSource(AdSourceFromType::PlayBroadcast)->channel(), "facebook");
    EXPECT_EQ(saved().getMaxPrioritySource()->fromType(), AdSourceFromType::FacebookReferrer);

    // The answer lists channel, origin, creative, country and price in this order, the price as
    // text.
    gateway.set({{"lookup", Json::array{"network", "n-origin", "n-creative", "FR", "1.5"}}});
    attribution().callS2SApi();
    settle();
    EXPECT_EQ(attribution().getCurrentChannel(), "facebook");
    EXPECT_EQ(saved().getSource(AdSourceFromType::ServerLookup)->channel(), "network");
    EXPECT_TRUE(saved().isSourceRequestFinished(AdSourceFromType::ServerLookup));
    // The lookup has lost, and the publisher hears of it once.
    const Json::array notices = received("attribution_ignore");
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_EQ(notices[0], Json(Json::array{
                              Json::object{{"cn", "network"}, {"ia", "advertising-id"}, {"pn", "the.game"}}}));
    EXPECT_TRUE(saved().isIgnoreS2SRequestSent());

    gateway.set({{"ad_event", Json::object{{"campaign_name", kCampaign}, {"external_customer_id", 123}}}});
    attribution().callGoogleS2SAPI();
    settle();
    // The campaign's seventh field, "winter", is the origin, and the customer number becomes the
    // creative as text. The country comes from the Chinese name in the first field, and the price
    // is 2.5 times 4.
    EXPECT_EQ(attribution().getCurrentChannel(), "GoogleS2S");
    EXPECT_EQ(attribution().getCurrentSubChannelFrom(), "winter");
    EXPECT_EQ(attribution().getCurrentSubChannelCreative(), "123");
    EXPECT_EQ(attribution().getCurrentCountry(), "US");
    EXPECT_FLOAT_EQ(attribution().getCurrentPrice(), 10);
    EXPECT_EQ(ad::AdWorthUtils::getInstance()->getCountry(), "US");
    // One report for each change of the current source: API referrer, Facebook and Google. The
    // broadcast and the lookup changed nothing and caused none.
    EXPECT_EQ(java.count("sendUserRetain"), 3);
    EXPECT_THAT(received("attribution_ignore"), SizeIs(1));
}

// The gateway's usual answer attributes the install to nobody. That still is an answer: the lookup
// is closed, nothing is stored, and the second call sends no request.
TEST_F(AttributionTest, FirstOpenUnattributedClosesTheLookupWithoutASource) {
    attribution().callGoogleS2SAPI();
    settle();
    EXPECT_TRUE(saved().isSourceRequestFinished(AdSourceFromType::GoogleAdsLookup));
    EXPECT_EQ(saved().getMaxPrioritySource()->fromType(), AdSourceFromType::None);
    EXPECT_FALSE(store().has("asd213_b1_4"));
    attribution().callGoogleS2SAPI();
    settle();
    EXPECT_THAT(gateway.requests("conversion"), SizeIs(1));
    const Json fields = gateway.requests("conversion")[0]["fields"];
    EXPECT_EQ(fields["app_event_type"], Json("first_open"));
    EXPECT_EQ(fields["rdid"], Json("advertising-id"));
}

TEST_F(AttributionTest, FirstOpenIsAskedAgainAfterAnErrorButAtMostFourTimes) {
    gateway.override("conversion", {{"status", 500}});
    // Each round settles before the next one, so no call is dropped merely because another is in
    // flight. Two of the six are refused by the limit, and the source stays open because no answer
    // came.
    for (int attempt = 0; attempt < 6; ++attempt) {
        attribution().callGoogleS2SAPI();
        settle();
    }
    EXPECT_THAT(gateway.requests("conversion"), SizeIs(4));
    EXPECT_FALSE(saved().isSourceRequestFinished(AdSourceFromType::GoogleAdsLookup));
}

TEST_F(AttributionTest, TheReportCarriesThirtyItemsInTheirPlaces) {
    startRetention();
    java.stored["ReturnServerLoginDate2"] = kServerLoginDate;
    attribution().platformCallback_onGoogleReferrerApiGot("utm_source=play-campaign");
    attribution().platformCallback_onFacebookApiGot(kFacebookReferrer);
    attribution().platformCallback_onGoogleReferrerBroadcastGot("gclid=1");
    // The price is read up to the first character that does not belong to a number, so "1.5abc"
    // gives the 1.5 in the report.
    gateway.set({{"lookup", Json::array{"network", "n-origin", "n-creative", "FR", "1.5abc"}}});
    attribution().callS2SApi();
    settle();
    // Discards the reports that the new sources have already caused, so the one counted below
    // comes from sendLogs.
    gateway.reset();
    saved().setLogSynched(false);
    attribution().sendLogs();

    const Json::array reports = received("attribution_report");
    ASSERT_THAT(reports, SizeIs(1));
    // The server reads the items by position, so empty sources keep their places. After date,
    // install id and advertising id come the five values of the current source, the Facebook
    // values stand again at 13 to 16, and the lookup takes 17 to 21. Texts default to "" and
    // prices to 0.
    const Json expected = Json::array{Json::object{
        {"i", Json::array{kServerLoginDate, kInstallId, "advertising-id",
                          "facebook", "spring", "v7", "DE", 0.25,
                          "", "", "", "",
                          "spring", "v7", "DE", 0.25,
                          "network", "n-origin", "n-creative", "FR", 1.5,
                          "", "", "", 0.0,
                          "", "", "", 0.0,
                          ""}},
        {"p", "the.game"}}};
    EXPECT_EQ(reports[0], expected);
    EXPECT_THAT(gateway.requests("attribution_report")[0]["target"].string_value(),
                StartsWith("/remain/www/wwwroot/gateway.php?act=307&data=[{\"i\":["));
    EXPECT_TRUE(saved().isLogSynched());
}

// The first call sends a report. The other two find it in flight and are merged into a single
// repeat, which makes two requests and not three.
TEST_F(AttributionTest, AReportAskedForInFlightGoesOutOnceMoreAfterwards) {
    java.stored["ReturnServerLoginDate2"] = kServerLoginDate;
    saved().setLogSynched(false);
    attribution().sendLogs();
    attribution().sendLogs();
    attribution().sendLogs();
    EXPECT_THAT(received("attribution_report"), SizeIs(2));
    EXPECT_TRUE(saved().isLogSynched());
}

// Without a stored server date the call asks Java for one and sends nothing.
TEST_F(AttributionTest, TheReportWaitsForTheServersDate) {
    saved().setLogSynched(false);
    attribution().sendLogs();
    EXPECT_EQ(java.count("requestServerDate"), 1);
    EXPECT_THAT(received("attribution_report"), IsEmpty());
}

TEST_F(AttributionTest, AFailedLookupIsAskedAgainAndAnEmptyOneClosesForGood) {
    // One call makes four requests within the 30 seconds, as an error is tried again. The lookup
    // stays open, so a later call may ask once more.
    gateway.override("attribution_lookup", {{"status", 500}});
    attribution().callS2SApi();
    test::runFor(30);
    EXPECT_THAT(gateway.requests("attribution_lookup"), SizeIs(4));
    EXPECT_FALSE(saved().isSourceRequestFinished(AdSourceFromType::ServerLookup));

    gateway.reset();
    // An answer with an empty channel counts as no source, whatever its other fields say. It
    // closes the lookup, so the third call adds no request.
    gateway.set({{"lookup", Json::array{"", "a", "b", "c", "d"}}});
    attribution().callS2SApi();
    settle();
    attribution().callS2SApi();
    settle();
    EXPECT_THAT(gateway.requests("attribution_lookup"), SizeIs(1));
    EXPECT_TRUE(saved().isSourceRequestFinished(AdSourceFromType::ServerLookup));
    EXPECT_FALSE(store().has("asd213_b1_1"));
    // The log has one start for each of the first two calls and none for the repeated requests,
    // followed by the answer that closed the lookup.
    EXPECT_THAT(saved().getSourceLogString(),
                StartsWith("@@_@@callS2SApi_start@@_@@callS2SApi_start@@_@@callS2SApi_finish@_@{\"status\":1"));
}

// Each source is stored and sent in every attribution report, which goes out in the address of a request.
TEST_F(AttributionTest, AReferrerOrLookupAnswerTooLargeToKeepMakesNoSource) {
    // 20 << 10 is 20480 letters, which makes the referrer and the lookup's channel too large to
    // keep.
    const std::string referrer = "utm_source=" + std::string(20 << 10, 's');
    gateway.set({{"lookup", Json::array{std::string(20 << 10, 'n'), "", "", "", ""}}});
    const test::LogCapture log;
    // The text still begins as a proper Facebook referrer, so it is refused for its size and not
    // for its form.
    attribution().platformCallback_onFacebookApiGot(kFacebookReferrer + "&" + referrer);
    attribution().platformCallback_onGoogleReferrerApiGot(referrer);
    attribution().platformCallback_onGoogleReferrerBroadcastGot(referrer);
    attribution().callS2SApi();
    settle();

    for (const char* key : {"asd213_b1_0", "asd213_b1_1", "asd213_b1_2", "asd213_b1_3", "asd213_z1"})
        EXPECT_FALSE(store().has(key)) << key;
    // A referrer that is too large counts as answered and is not asked for again, since the device
    // would give the same text. The lookup stays open, as the server may answer differently.
    EXPECT_TRUE(saved().isSourceRequestFinished(AdSourceFromType::FacebookReferrer));
    EXPECT_TRUE(saved().isSourceRequestFinished(AdSourceFromType::PlayReferrerApi));
    EXPECT_FALSE(saved().isSourceRequestFinished(AdSourceFromType::ServerLookup)) << "asked again later";
    EXPECT_THAT(log.lines,
                ElementsAre(HasSubstr("install referrer is larger"), HasSubstr("install referrer is larger"),
                            HasSubstr("install referrer is larger"), HasSubstr("attribution lookup answer is larger")));
}

TEST_F(AttributionTest, RequestingAllSourcesAsksEachOpenOneOnce) {
    attribution().requestAllSource();
    // The second round repeats only the broadcast request. The two API calls have already been
    // made, and the lookup is still in flight.
    attribution().requestAllSource();
    EXPECT_EQ(java.count("callFacebookApi"), 1);
    EXPECT_EQ(java.count("callGoogleReferrerApi"), 1);
    EXPECT_EQ(java.count("requestGoogleReferrerBroadcast"), 2);
    EXPECT_THAT(received("attribution_lookup"), SizeIs(1));

    // Both answers close their source, but in different ways: "null" from Facebook stores nothing,
    // while an empty Play referrer is stored as a source without a channel.
    attribution().platformCallback_onFacebookApiGot("null");
    attribution().platformCallback_onGoogleReferrerApiGot("");
    attribution().requestAllSource();
    EXPECT_EQ(java.count("callFacebookApi"), 1);
    EXPECT_EQ(java.count("callGoogleReferrerApi"), 1);
    EXPECT_FALSE(store().has("asd213_b1_0"));
    EXPECT_TRUE(store().has("asd213_b1_3"));
}

TEST_F(AttributionTest, AnInstallFromBeforeTheStartVersionTakesNothingIn) {
    // The install began with version 10 and sources are taken in from 11 on. Java is asked for no
    // referrer, and one that arrives anyway is dropped. A lookup still goes out, but its answer is
    // not stored.
    java.stored["StatisticsFirstVersionCode"] = kVersion - 1;
    store().setInt("TorvaneAppConfig_adSourceFirstSaveVersion_no1", kVersion);
    attribution().requestAllSource();
    attribution().platformCallback_onFacebookApiGot(kFacebookReferrer);
    gateway.set({{"lookup", Json::array{"network", "", "", "FR", "1"}}});
    attribution().callS2SApi();
    settle();
    EXPECT_EQ(java.count("callFacebookApi"), 0);
    EXPECT_EQ(java.count("requestGoogleReferrerBroadcast"), 0);
    EXPECT_THAT(gateway.requests("attribution_lookup"), SizeIs(1));
    EXPECT_EQ(attribution().getCurrentChannel(), "");
    EXPECT_FALSE(store().has("asd213_b1_0"));
    EXPECT_FALSE(store().has("asd213_b1_1"));
}

TEST_F(AttributionTest, APackageNameCannotChangeTheLookup) {
    java.answer("getPackageName", std::string("the.game&ud=x"));
    gateway.allowRefusals(); // It is no package name.
    attribution().callS2SApi();
    // The name has to come back whole as the one value "pn". Put into the address unescaped, its
    // "&ud=x" would have become a field of its own.
    EXPECT_EQ(received("attribution_lookup")[0][0]["pn"], Json("the.game&ud=x"));
}

TEST_F(AttributionTest, SourceTextsCannotChangeTheReport) {
    startRetention();
    java.stored["ReturnServerLoginDate2"] = kServerLoginDate;
    // Each text has characters with a meaning on the way: "&" and "#" in an address, "+" and "%"
    // in its decoding, brackets and the quote in JSON. All have to arrive as plain text.
    gateway.set({{"lookup", Json::array{"a&test=0#", "o+r%", "]}", "F\"R", "2"}}});
    attribution().callS2SApi();
    settle();

    const Json::array reports = received("attribution_report");
    ASSERT_THAT(reports, Not(IsEmpty()));
    const Json& items = reports.back()[0]["i"];
    EXPECT_EQ(items[3], Json("a&test=0#"));
    EXPECT_EQ(items[4], Json("o+r%"));
    EXPECT_EQ(items[5], Json("]}"));
    EXPECT_EQ(items[6], Json("F\"R"));
    // An unescaped "&test=0" in the channel would show here, as the request's own field "test" has
    // to stay 1.
    for (const Json& request : gateway.requests("attribution_report"))
        EXPECT_EQ(request["fields"]["test"], Json("1"));
}

} // namespace
