/*
 * Checks the tool's two text forms, a scrambled gzip one and a plain zlib one, both written in
 * base64. Fixed strings pin the wire form, then the test gateway stands at the other end of a
 * request and a reply to show that both sides agree. The remaining tests feed cut, shifted and
 * falsified input, which has to come out as empty text. scrambledAsTheyAre repeats the scrambling
 * by hand so that a stream with a false size can be fed in.
 */
#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/Tool/UrlEncodeHelper.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "engine/core/Encoding.h"
#include "support/Frames.h"
#include "support/Gateway.h"

#include <gmock/gmock.h>

using json11::Json;
using test::runFor;

namespace {

const TorvaneTool& tool() {
    return *TorvaneTool::getInstance();
}

// Noise stands at places 0, 11, 22 and so on, one letter before each ten of text; a dot there
// makes the rest comparable.
std::string withoutNoise(const std::string& scrambled) {
    std::string letters;
    for (std::size_t i = 0; i < scrambled.size(); ++i)
        letters += i % 11 == 0 ? '.' : scrambled[i];
    return letters;
}

TEST(CodecTest, WritesTheWireForm) {
    // The gzip stream of "abc" is H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA= in base64.
    EXPECT_EQ(withoutNoise(tool().encrypt("abc")), ".4HIsAAAAAA.AA0AMtgSAY.kwkEQNAMAA.=A");
    // An empty text still packs to a 20-byte gzip stream: 28 base64 letters in three groups, each
    // led by a noise letter, make 31.
    EXPECT_EQ(tool().encrypt("").size(), 31u);
    EXPECT_NE(tool().encrypt("abc"), tool().encrypt("abc"));
    EXPECT_EQ(tool().compress("abc"), "eJxLTEoGAAJNASc=");
}

TEST(CodecTest, AgreesWithTheGatewayInBothDirections) {
    const test::Gateway gateway;
    // These lengths end on every place in a group, and the text hardly packs, so every base64 letter turns up.
    const std::string installId(50, 'i');
    const std::string configRequest = Json(Json::object{{"adVersion", "0"},
                                                        {"appVersion", "1"},
                                                        {"packname", "com.game"},
                                                        {"sdkVersion", "1"},
                                                        {"uid", installId}})
                                          .dump();
    for (const int length : {0, 1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 3000}) {
        const Json document = Json::object{{"createTime", 1},
                                           {"firstVersion", 1},
                                           {"packname", "com.game"},
                                           {"usInfo", tool().randomString(length) + "é拼"},
                                           {"uuid", installId}};
        TorvaneNet::getInstance()->sendHttp(NET_ACT::BehaviorUser, tool().encrypt(document.dump()) + "&test=1", {}, 0,
                                            0);

        gateway.set({{"server_config", document}});
        // The callback writes here by reference, so the frames run below must deliver the reply
        // before this round of the loop ends.
        Json received;
        const auto unscramble = [&](const std::string& body) {
            received = Json::parse(tool().decrypt(Json::parse(body)["data"]["adJson"].string_value()));
        };
        TorvaneNet::getInstance()->sendHttp(NET_ACT::ServerConfig, UrlEncodeHelper::url_encode(configRequest),
                                            unscramble, 0, 0);
        runFor(0.1);

        EXPECT_EQ(gateway.requests("behaviour_user").back()["data"].dump(), document.dump());
        EXPECT_EQ(received.dump(), document.dump());
    }
}

TEST(CodecTest, OnlyThePlainFormKeepsZeroBytes) {
    // The length is given because a bare literal would end at its zero byte, which is also where
    // the scrambled form stops.
    const std::string text("ab\0cd", 5);
    EXPECT_EQ(tool().decrypt(tool().encrypt(text)), "ab");
    EXPECT_EQ(tool().decompress(tool().compress(text)), text);
}

TEST(CodecTest, WhatDoesNotDecodeIsEmpty) {
    // Cutting 11 letters loses the end of the stream; dropping the first one shifts the noise
    // places, so real letters are taken for noise.
    const std::string good = tool().encrypt("a text that is long enough to be cut");
    for (const std::string& bad : {std::string(), std::string("x"), std::string("not base64!"),
                                   good.substr(0, good.size() - 11), good.substr(1)}) {
        EXPECT_EQ(tool().decrypt(bad), "") << bad;
        EXPECT_EQ(tool().decompress(bad), "") << bad;
    }
}

/// The scrambled form of `bytes` as they are, packed or not.
std::string scrambledAsTheyAre(const std::string& bytes) {
    std::string letters = engine::base64Encode(bytes);
    // Pairs are swapped before the noise goes in, since noise would shift them: H4sI becomes 4HIs.
    for (std::size_t i = 1; i < letters.size(); i += 2)
        std::swap(letters[i - 1], letters[i]);
    std::ranges::replace(letters, '+', '-');
    std::ranges::replace(letters, '/', '_');
    std::string scrambled;
    for (std::size_t start = 0; start < letters.size(); start += 10)
        scrambled += "n" + letters.substr(start, 10);
    return scrambled;
}

// A few kilobytes that unpack to megabytes must cost nothing: a stream that names its size is refused unpacked, and
// one that names a false size is stopped at the bound.
TEST(CodecTest, ABoundedTextIsRefusedByItsNamedSizeOrStoppedAtTheBound) {
    const std::string text(1000, 'a');
    std::string lying = engine::deflateBytes(std::string(1 << 20, 'a'), engine::Packing::Gzip);
    // A gzip stream ends in its unpacked size, four bytes with the lowest first, so this one
    // claims 10 bytes where it holds 1,048,576.
    lying.replace(lying.size() - 4, 4, std::string("\x0a\0\0\0", 4));
    const struct {
        std::string scrambled;
        std::size_t bound;
        std::string text;
        bool isTooLarge;
    } cases[] = {
        {tool().encrypt(text), 1000, text, false},
        {tool().encrypt(text), 999, "", true},
        {scrambledAsTheyAre(lying), 1000, "", false},
        {scrambledAsTheyAre(lying), 100 << 20, "", false},
        {tool().encrypt("abc").substr(0, 20), 1000, "", false},
    };
    // The bound itself is allowed: 1000 letters pass at 1000 and are too large at 999. A falsely
    // named or cut stream gives empty text without the flag, even where a bound of 100 MB has room
    // for it.
    for (const auto& [scrambled, bound, unscrambled, isTooLarge] : cases) {
        const sdk::Unscrambled result = sdk::unscrambleWithin(scrambled, bound);
        EXPECT_EQ(result.text, unscrambled) << bound;
        EXPECT_EQ(result.isTooLarge, isTooLarge) << bound;
    }
    EXPECT_EQ(sdk::namedGzipSize(engine::deflateBytes(text, engine::Packing::Gzip)), 1000u);
}

} // namespace
