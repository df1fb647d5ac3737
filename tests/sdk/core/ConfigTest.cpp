/*
 * Follows the server configuration from its sources to its use: the asset ad.json, the text stored
 * per app version, and the gateway's reply. init picks the text and parses it, while a reply is
 * stored at once but parsed as a whole at the next init. Texts that are damaged, incomplete or too
 * large must leave a usable state behind, which the tests read back through the Java store, the
 * held version number and the log. The last two tests cover the build configuration, which has its
 * own file and its own reader.
 */
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/JavaRecorder.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testing;
using json11::Json;

namespace {

// The parameters are JSON inside a string, not a nested object, so they are dumped twice: GV of 20
// arrives as the text {"GV": "20"}.
Json configWith(const Json::object& parameters) {
    return Json::object{{"ad", Json::object{}}, {"parameters", Json(parameters).dump()}};
}

/// Letters that no packing makes much smaller.
std::string noise(std::size_t length) {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The start is fixed, so every run gets the same text, and it must not be zero, because shifts
    // and xors would keep a zero state at zero.
    std::uint32_t state = 2463534242u;
    std::string text;
    for (std::size_t place = 0; place < length; ++place) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        text += kLetters[state % kLetters.size()];
    }
    return text;
}

std::vector<std::string> refusals(const test::LogCapture& log) {
    std::vector<std::string> lines;
    std::ranges::copy_if(log.lines, std::back_inserter(lines),
                         [](const std::string& line) { return line.find("refused") != std::string::npos; });
    return lines;
}

class ConfigTest : public Test {
protected:
    // Configurations are stored under a key that ends in the app version, so the tests look for
    // theirs under TorvaneServerConfig12.
    ConfigTest() { java.answer("getAppVersion", 12); }

    test::JavaRecorder& java = test::javaSide();
    TorvaneServerConfig& config = *TorvaneServerConfig::getInstance();
    TorvaneFile& file = *TorvaneFile::getInstance();
};

TEST_F(ConfigTest, ANewAppVersionStartsFromTheAsset) {
    const std::string asset = R"({ "ad": {"from": "asset"} })";
    test::writeFile("ad.json", asset);
    // Version 12 does not look at what version 11 stored; it copies the asset, letter for letter,
    // under its own key.
    java.stored["TorvaneServerConfig11"] = std::string(R"({"ad":{"from":"older"}})");
    config.init();
    EXPECT_EQ(config.getJsonServerConfig()["ad"]["from"], "asset");
    EXPECT_EQ(std::get<std::string>(java.stored["TorvaneServerConfig12"]), asset);
}

TEST_F(ConfigTest, ADamagedStoredTextMeansNoConfiguration) {
    // The asset is sound here, so an empty result shows that it does not stand in for a damaged
    // stored text.
    test::writeFile("ad.json", configWith({}).dump());
    java.stored["TorvaneServerConfig12"] = std::string("{\"ad\":");
    config.init();
    EXPECT_THAT(config.getJsonServerConfig().object_items(), IsEmpty());
}

TEST_F(ConfigTest, SamplesAreDrawnOnceFromTextualShares) {
    // LSR is a number here and counts as no share, so its state is settled as 0, while the text
    // "1000" settles GTSR as 1. The second configuration turns both around, and neither state
    // moves.
    config.setServerConfig(configWith({{"LSR", 1000}, {"GTSR", "1000"}}).dump());
    config.init();
    config.setServerConfig(configWith({{"LSR", "1000"}, {"GTSR", "0"}}).dump());
    config.init();
    EXPECT_EQ(file.getLevelStatisticsUserState(), 0);
    EXPECT_EQ(file.getGTStatisticsUserState(), 1);
}

TEST_F(ConfigTest, AForcedUpdateNeedsBothItsParameters) {
    // The first update lacks the package name, the second has an IFU other than "1", and the last
    // cannot be parsed; only the third may reach Java.
    config.updateJsonParameters(configWith({{"IFU", "1"}}).dump());
    config.updateJsonParameters(configWith({{"IFU", "true"}, {"FUTPN", "no"}}).dump());
    config.updateJsonParameters(configWith({{"IFU", "1"}, {"FUTPN", "com.next"}}).dump());
    config.updateJsonParameters("not JSON");
    EXPECT_EQ(java.argumentsOf("forceUpdateGame").dump(), R"([["com.next"]])");
}

TEST_F(ConfigTest, TheRequestIsResentOnceAndItsReplyRulesTheNextLaunch) {
    const test::Gateway gateway;
    const Json newer = configWith({{"GV", "20"}});
    gateway.set({{"server_config", newer}, {"server_config_version", 8}});
    // Only the first request fails. The second goes out about five seconds later: at 4.8 seconds
    // the asset's text is still held, at 5.3 the new one is.
    gateway.override("server_config", {{"status", 500}, {"times", 1}});
    java.answer("getPackageName", std::string("com.game"));
    java.stored["RandomUUID"] = std::string("install0000000000000000000000000000000000000000000");
    test::writeFile("ad.json", "{}");

    config.init();
    TorvaneSdk::getInstance()->requestConfigDataFromServer();
    test::runFor(4.8);
    EXPECT_EQ(config.getServerConfig(), "{}");
    test::runFor(0.5);

    const Json::array requests = gateway.requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[1]["target"],
              "/adsaccount/www/"
              "gateway.php?act=105&data=%7B%22sdkVersion%22%3A%221%22%2C%22appVersion%22%3A%2212%22%2C%22adVersion%22%"
              "3A%220%22%2C%22packname%22%3A%22com.game%22%2C%22uid%22%3A%22"
              "install0000000000000000000000000000000000000000000%22%7D");
    EXPECT_EQ(file.getServerConfigAdVersion(), 8);
    // Single parameters follow the reply at once, but the parsed configuration stays the one read
    // at launch until init runs again.
    EXPECT_EQ(config.getParametersForKey("GV"), "20");
    EXPECT_EQ(config.getJsonServerConfig(), Json::object{});
    config.init();
    EXPECT_EQ(config.getJsonServerConfig(), newer);
}

TEST_F(ConfigTest, AReplyWithoutAConfigurationLeavesTheStoredOne) {
    const test::Gateway gateway;
    const auto reply = [](const std::string& adJson) {
        return Json::object{{"data", Json::object{{"adJson", adJson}, {"adVersion", " 9th"}}}};
    };
    // The version outlives a row, so the one row that stores it comes last. There the text
    // unscrambles but has no "ad": the configuration is dropped, yet " 9th" is still read and kept
    // as 9. A text that is not scrambled at all leaves the version alone.
    const std::pair<Json, int> repliesAndVersions[] = {
        {"<html>", 0},
        {Json::object{{"data", Json::object{{"adVersion", "9"}}}}, 0},
        {reply(R"({"ad":{}})"), 0},
        {reply(TorvaneTool::getInstance()->encrypt(R"({"other":1})")), 9},
    };
    config.setServerConfig("stored");
    for (const auto& [body, version] : repliesAndVersions) {
        gateway.override("server_config", {{"body", body}, {"times", 1}});
        TorvaneSdk::getInstance()->requestConfigDataFromServer();
        test::runFor(0.1);
        EXPECT_EQ(config.getServerConfig(), "stored") << body.dump();
        EXPECT_EQ(file.getServerConfigAdVersion(), version) << body.dump();
    }
}

// Every save of the Java store writes the configuration whole, so one of many megabytes made every save fail.
TEST_F(ConfigTest, AConfigurationTooLargeToKeepIsRefusedWithOneLineAndTheStoredOneStays) {
    const test::Gateway gateway;
    Json::object pages;
    for (int page = 0; page < 40000; ++page)
        pages["page" + std::to_string(page)] = Json::object{{"ctrl", Json::object{}}, {"pools", Json::array{"p"}}};
    // The two rows meet different limits. The repeated pages pack well and are too large only once
    // unpacked. The noise has 716,800 letters of nearly 6 bits each, as much as a base64 letter
    // holds, so with one noise letter per ten it travels as about 0.78 MB.
    const std::pair<const char*, Json> configs[] = {
        {"unpacks to 1.5 MB", Json::object{{"ad", Json::object{{"interstitials", Json::object{{"pages", pages}}}}}}},
        // Barely packs, so its reply alone is larger than any that carries a configuration of a sound size.
        {"comes in 0.8 MB", Json::object{{"ad", Json::object{}}, {"parameters", noise(700 << 10)}}},
    };
    for (const auto& [what, document] : configs) {
        config.setServerConfig("stored");
        gateway.set({{"server_config", document}, {"server_config_version", 8}});
        // Each row gets a capture of its own, so that exactly one refusal is expected per reply.
        const test::LogCapture log;
        TorvaneSdk::getInstance()->requestConfigDataFromServer();
        test::runFor(0.5);
        EXPECT_EQ(config.getServerConfig(), "stored") << what;
        EXPECT_EQ(file.getServerConfigAdVersion(), 0) << what;
        EXPECT_THAT(refusals(log), ElementsAre(HasSubstr("is refused"))) << what;
    }
    const Json::array requests = gateway.requests("server_config");
    EXPECT_THAT(requests, SizeIs(2)) << "a refused reply is not asked for again";
}

// One stored before replies had a bound, or by hand, would cost every start: the asset's stands in for it, and the
// server is asked for its current one as if none were held.
TEST_F(ConfigTest, AStoredConfigurationTooLargeToReadIsSetAsideForTheAsset) {
    const std::string asset = R"({"ad":{"from":"asset"}})";
    test::writeFile("ad.json", asset);
    // The text is valid JSON of more than 1.1 million letters, so its size is the only reason to
    // set it aside.
    java.stored["TorvaneServerConfig12"] = R"({"ad":{"from":"stored"},"parameters":")" + noise(1100 << 10) + "\"}";
    file.setServerConfigAdVersion(8);
    const test::LogCapture log;
    config.init();
    EXPECT_EQ(config.getJsonServerConfig()["ad"]["from"], "asset");
    // A failing EXPECT_EQ would print both texts, and one of them may be over a megabyte long.
    EXPECT_TRUE(config.getServerConfig() == asset) << "the asset's takes its place";
    EXPECT_EQ(file.getServerConfigAdVersion(), 0);
    EXPECT_THAT(refusals(log), ElementsAre(HasSubstr("is refused")));
}

TEST_F(ConfigTest, TheShippedBuildConfigurationHasNoTokenAndFixesTheStartVersion) {
    TorvaneAppConfig& app = *TorvaneAppConfig::getInstance();
    EXPECT_TRUE(app.isUseAdSdk());
    EXPECT_FALSE(app.isRequestGoogleS2S());
    EXPECT_EQ(app.getGoogleS2SDeviceToken(), "");
    EXPECT_EQ(app.getAdSourceStartAppVersion(), 12);
    // The start version must stay at 12 when the app itself moves on to 13.
    java.answer("getAppVersion", 13);
    EXPECT_EQ(app.getAdSourceStartAppVersion(), 12);
}

TEST_F(ConfigTest, TheBuildConfigurationIgnoresCase) {
    // Section names, keys and switch words are matched in any case, "off" and "Yes" count as
    // switches, and 0x10 is read as hexadecimal, giving 16.
    test::writeFile("app.txt", "adSourceStartAppVersion=0x10\n[AD]\nisuseadsdk=off\n[gs2s]\nisRequestGoogleS2S="
                               "Yes\ngoogleS2SToken=t\ngoogleS2SLinkId=l\n");
    TorvaneAppConfig& app = *TorvaneAppConfig::getInstance();
    EXPECT_EQ(app.getAdSourceStartAppVersion(), 16);
    EXPECT_FALSE(app.isUseAdSdk());
    EXPECT_TRUE(app.isRequestGoogleS2S());
    EXPECT_EQ(app.getGoogleS2SDeviceToken() + app.getGoogleS2SLinkId(), "tl");
}

} // namespace
