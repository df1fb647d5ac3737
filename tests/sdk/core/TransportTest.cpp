/*
 * Drives the kit's transport against a local gateway and compares the texts its callbacks hear
 * with the requests that arrive. A test sets the gateway's replies first, then sends or downloads,
 * and lets time run with runFor before it looks at the results. The fixture's callbacks append to
 * one list, so the order of results across several requests shows as well.
 */
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "engine/file/Files.h"
#include "engine/net/Http.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testing;
using engine::files;
using json11::Json;
using test::runFor;

namespace {

class TransportTest : public Test {
protected:
    TorvaneNet::Callback listen() {
        return [this](const std::string& text) { heard.push_back(text); };
    }

    std::string serve(const std::string& name, const std::string& bytes) {
        files().write(served + name, bytes);
        return gateway.url() + "/" + name;
    }

    const std::string served = test::scratchFolder("served");
    test::Gateway gateway{served};
    TorvaneNet* net = TorvaneNet::getInstance();
    std::vector<std::string> heard;
};

TEST_F(TransportTest, ResendsAfterTheDelayUntilTheRetriesAreSpent) {
    gateway.override("*", {{"status", 500}});
    gateway.allowRefusals(); // The data is no report: only when the tries are made counts here.
    // One first try and three resends make four requests, at about 0, 5, 10 and 15 s. The failure
    // is heard once, after the last.
    net->sendHttp(NET_ACT::HouseAdShow, "x", listen(), 3, 5);
    // The checks at 4.8 s and 5.2 s lie on either side of the 5 s delay, so an early resend fails
    // one and a late resend the other.
    runFor(4.8);
    EXPECT_THAT(gateway.requests(), SizeIs(1));
    runFor(0.4);
    EXPECT_THAT(gateway.requests(), SizeIs(2));
    EXPECT_THAT(heard, IsEmpty());
    runFor(60);
    EXPECT_THAT(gateway.requests(), SizeIs(4));
    EXPECT_THAT(heard, ElementsAre("NETWORK_FAIL"));
    EXPECT_EQ(gateway.requests().back()["target"].string_value(), "/newPush/www/wwwroot/gateway.php?act=105&data=x");
}

TEST_F(TransportTest, EveryKindOfReplyEndsInExactlyOneCallback) {
    // One resend is allowed, so `tries` tells a failed reply (2) from an accepted one (1). A 500
    // fails even with a good body, an empty body passes for ServerConfig, and HouseAdList takes a
    // status of 1.7 but not "1" in quotes.
    const struct {
        NET_ACT act;
        Json::object reply;
        std::string heard;
        std::size_t tries;
    } cases[] = {
        {NET_ACT::AdVipUser, {{"status", 204}}, "NETWORK_FAIL", 2},
        {NET_ACT::AdVipUser, {{"status", 500}, {"body", R"({"status":1})"}}, "NETWORK_FAIL", 2},
        {NET_ACT::AdVipUser, {{"fault", "stall"}}, "NETWORK_FAIL", 2},
        {NET_ACT::AdVipUser, {{"fault", "rubbish"}}, "NETWORK_FAIL", 2},
        {NET_ACT::AdVipUser, {{"fault", "cut"}, {"body", "half of it"}}, "NETWORK_FAIL", 2},
        {NET_ACT::ServerConfig, {{"body", ""}}, "", 1},
        {NET_ACT::HouseAdList, {{"body", "<html>"}}, "NETWORK_FAIL", 2},
        {NET_ACT::HouseAdList, {{"body", R"({"status":"1"})"}}, "NETWORK_FAIL", 2},
        {NET_ACT::HouseAdList, {{"body", R"({"status":1.7})"}}, R"({"status":1.7})", 1},
    };
    gateway.allowRefusals(); // The requests are empty: only what becomes of each kind of reply counts here.
    for (const auto& [act, reply, expected, tries] : cases) {
        SCOPED_TRACE(Json(reply).dump());
        // Set anew for each case, so the short limit does not carry over. A stall of 0.5 s lets
        // two tries and the 1 s delay fit into the 5 s below.
        engine::http().setStallSeconds(reply.contains("fault") && reply.at("fault") == "stall" ? 0.5f : 30);
        heard.clear();
        gateway.reset();
        gateway.override("*", reply);
        net->sendHttp(act, "", listen(), 1, 1);
        runFor(5);
        EXPECT_THAT(heard, ElementsAre(expected));
        EXPECT_THAT(gateway.requests(), SizeIs(tries));
    }
}

TEST_F(TransportTest, ResendsOfOneActDoNotReplaceEachOtherAndStayPosts) {
    // The 500s are used up by the first try of each post, so both need a resend, and only the
    // resends meet the "ok".
    gateway.override("*", {{"status", 500}, {"times", 2}});
    gateway.override("*", {{"body", "ok"}});
    gateway.allowRefusals(); // The bodies are no reports: only how they are sent counts here.
    // The length of 15 keeps the zero byte and "hidden" in the string; the body that arrives ends
    // before the zero.
    net->post(NET_ACT::RetentionReport, std::string("data=[1]\0hidden", 15), listen(), 1, 5);
    net->post(NET_ACT::RetentionReport, "data=[2]", {}, 1, 5);
    runFor(6);

    std::vector<std::string> sent;
    for (const Json& request : gateway.requests())
        sent.push_back(request["method"].string_value() + " " + request["body"].string_value());
    EXPECT_THAT(sent, UnorderedElementsAre("POST data=[1]", "POST data=[1]", "POST data=[2]", "POST data=[2]"));
    EXPECT_THAT(heard, ElementsAre("ok"));
}

TEST_F(TransportTest, WithoutAHostOrAnEndpointTheRequestFailsHere) {
    sdk::settings().adAccountHost.clear();
    net->sendHttp(NET_ACT::ServerConfig, "x", listen(), 0, 5);
    net->post(NET_ACT::UsageSync, "x", listen(), 0, 5);
    // The failure comes on a later frame, not from inside the call.
    EXPECT_THAT(heard, IsEmpty());
    runFor(0.1);
    EXPECT_THAT(heard, ElementsAre("NETWORK_FAIL", "NETWORK_FAIL"));
    EXPECT_THAT(gateway.requests(), IsEmpty());
}

TEST_F(TransportTest, ATableMayAskForGzippedRepliesAndSilentDownloads) {
    static constexpr sdk::Endpoint kTable[] = {
        {.act = NET_ACT::UsageSync, .host = &sdk::Settings::statisticsHost, .path = "/?", .gzipped = true}};
    struct Transport : sdk::GatewayTransport {
        Transport() : GatewayTransport({.endpoints = kTable, .alphabet = "ab", .reportsDownloadProgress = false}) {}
    } transport;
    gateway.allowRefusals(); // The table is no gateway's: only what becomes of its replies counts here.

    const std::string longReply(50000, 'a');
    // The gzipped reply is heard unpacked. The same text sent plain is heard as an empty string,
    // since this endpoint is marked as gzipped.
    for (const bool gzip : {true, false}) {
        gateway.override("*", {{"body", longReply}, {"gzip", gzip}, {"times", 1}});
        transport.sendHttp(NET_ACT::UsageSync, "", listen(), 0, 5);
        runFor(0.1);
    }
    transport.downloadFile(serve("a.bin", "bytes"), files().writablePath() + "a.bin", listen());
    runFor(0.1);
    EXPECT_THAT(heard, ElementsAre(longReply, "", "DOWNLOAD_SCUESS"));
}

TEST_F(TransportTest, DownloadsReportProgressAndRefuseAUrlInFlight) {
    // Large enough for a hundred times its size to overflow 32 bits.
    const std::string bytes(22'000'000, 'z');
    const std::string url = serve("big.bin", bytes);
    const std::string path = files().writablePath() + "big.bin";
    const auto refused = [](const std::string& text) { ADD_FAILURE() << "the second download heard " << text; };

    // The callback asks for its own URL again at each text, the last one included, so the URL must
    // count as in flight until the success has been reported.
    net->downloadFile(url, path, [&](const std::string& text) {
        heard.push_back(text);
        net->downloadFile(url, path, refused);
    });
    net->downloadFile(url, path, refused);
    runFor(0.1);
    ASSERT_GE(heard.size(), 2u);
    // 22,000,000 times 100 is 2,200,000,000, past the 2,147,483,647 of a signed 32-bit number,
    // which would spoil the 100.00.
    EXPECT_THAT(std::vector(heard.end() - 2, heard.end()), ElementsAre("DOWNLOAD_PROGRESS100.00", "DOWNLOAD_SCUESS"));
    EXPECT_TRUE(files().read(path) == bytes);

    gateway.override("files", {{"status", 404}});
    net->downloadFile(url, path, listen());
    runFor(0.1);
    EXPECT_EQ(heard.back(), "DOWNLOAD_FAIL");
}

TEST_F(TransportTest, ADownloadLargerThanAnyArchiveIsCutOffSizedOrNot) {
    // Every download of the kit is an archive to unpack; one past what unpacks is not worth fetching.
    const std::string url = serve("huge.zip", std::string(TorvaneTool::kLargestArchiveFileBytes + 1, 'z'));
    const std::string path = files().writablePath() + "huge.zip";
    // With a size the excess can be known from the header; without one only the bytes received can
    // tell. The sized case comes first because the override stays.
    for (const bool sized : {true, false}) {
        if (!sized)
            gateway.override("files", {{"fault", "unsized"}});
        heard.clear();
        net->downloadFile(url, path, listen());
        runFor(0.1);
        EXPECT_THAT(heard, Contains("DOWNLOAD_FAIL")) << sized;
        EXPECT_FALSE(files().exists(path)) << sized;
    }
}

TEST_F(TransportTest, ADownloadOfUnknownSizeReportsZeroPercent) {
    gateway.override("files", {{"fault", "unsized"}});
    net->downloadFile(serve("a.bin", std::string(100000, 'z')), files().writablePath() + "a.bin", listen());
    runFor(0.1);
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard.back(), "DOWNLOAD_SCUESS");
    // With the success taken off, at least one progress text is left, so the check below cannot
    // pass on an empty list.
    heard.pop_back();
    EXPECT_THAT(heard, Each("DOWNLOAD_PROGRESS0.00"));
}

} // namespace
