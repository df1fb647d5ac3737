/*
 * Checks the conversions between bytes, text and JSON, mostly from tables of inputs and expected
 * results. Damaged or oversized input is as much the subject as good input: it must give an empty
 * value, a zero, a replacement character or a clamped number.
 */
#include "engine/core/ByteOrder.h"
#include "engine/core/Encoding.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>

namespace {

using namespace engine;
using namespace std::string_literals;
using json11::Json;

TEST(Json, WritesCompactlyInByteOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes out whole only if
    // integers are kept apart from doubles.
    const Json value = Json::object{{"b", Json::array{1, 0.1, 2.0, -0.0, 9007199254740993, true, nullptr}},
                                    {"B", "quote\" line\n \x01 \xff"}};
    EXPECT_EQ(value.dump(), "{\"B\":\"quote\\\" line\\n \\u0001 \xff\","
                            "\"b\":[1,0.10000000000000001,2,0,9007199254740993,true,null]}");
    EXPECT_TRUE(Json::parse(value["b"].dump()) == value["b"]);
}

TEST(Json, BadTextsAndWrongTypesReadAsEmpty) {
    // The 100000 open brackets would exhaust the stack of a parser that recurses without a limit
    // on depth, and 1e999 is too large for a double.
    for (const std::string& text : {""s, "{"s, "[1] 2"s, "1e999"s, std::string(100000, '[')}) {
        std::string error;
        EXPECT_TRUE(Json::parse(text, error).is_null());
        EXPECT_FALSE(error.empty());
    }
    const Json value = Json::parse(R"({"huge":1e300,"text":"7"})");
    EXPECT_EQ(value["huge"].int_value(), INT_MAX);
    EXPECT_EQ(value["huge"].float_value(), FLT_MAX);
    EXPECT_EQ(Json(-1e300).float_value(), -FLT_MAX);
    EXPECT_EQ(value["text"].int_value(), 0);
    // A lookup in an absent value gives another empty value, so a chain of lookups needs no checks
    // on the way.
    EXPECT_EQ(value["absent"][3]["deeper"].string_value(), "");
}

TEST(ByteOrder, ReadsEitherWayAndZeroesPastTheEnd) {
    const std::string_view bytes = "\x01\x02\x03\x04\x05\x06\x07\x08\xff";
    struct Case {
        std::size_t at, size;
        std::uint64_t little, big;
    };
    // Bytes past the end count as zero: four bytes from 7 are 08 ff 00 00, which is 0xff08 read
    // one way and 0x08ff0000 the other. With SIZE_MAX, adding the size to the position would wrap
    // round to 7 and seem to be inside.
    const Case cases[] = {
        {0, 1, 0x01, 0x01},
        {0, 2, 0x0201, 0x0102},
        {1, 4, 0x05040302, 0x02030405},
        {0, 8, 0x0807060504030201, 0x0102030405060708},
        {8, 1, 0xff, 0xff},
        {7, 4, 0xff08, 0x08ff0000},
        {9, 4, 0, 0},
        {SIZE_MAX, 8, 0, 0},
        {3, 0, 0, 0},
    };
    for (const Case& read : cases) {
        EXPECT_EQ(littleEndian(bytes, read.at, read.size), read.little) << read.at << " " << read.size;
        EXPECT_EQ(bigEndian(bytes, read.at, read.size), read.big) << read.at << " " << read.size;
    }
    EXPECT_EQ(byteAt(bytes, 8), 0xff);
    EXPECT_EQ(byteAt(bytes, SIZE_MAX), 0);
}

TEST(Encoding, Base64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xff\xfe"s, "AP/+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes);
    }
    // Line breaks are skipped and the padding may be missing, but a foreign character fails the
    // whole text.
    EXPECT_EQ(base64Decode("Zm9v\nYg"), "foob");
    EXPECT_FALSE(base64Decode("Zm9v!"));
}

TEST(Encoding, InflateRefusesCutAndOversizedData) {
    const std::string bytes(100000, 'a');
    for (const Packing packing : {Packing::Zlib, Packing::Gzip}) {
        const std::string packed = deflateBytes(bytes, packing);
        EXPECT_EQ(inflateBytes(packed, bytes.size()), bytes);
        // The limit is inclusive, so one byte less than the true size must fail. The cut below
        // takes a byte from the trailer, after all the packed data, and must still be noticed.
        EXPECT_FALSE(inflateBytes(packed, bytes.size() - 1));
        EXPECT_FALSE(inflateBytes(packed.substr(0, packed.size() - 1)));
    }
}

TEST(Text, CrossesToUtf16AndBack) {
    EXPECT_EQ(toUtf16("aé中🧩"), u"aé中🧩");
    EXPECT_EQ(fromUtf16(u"aé中🧩"), "aé中🧩");
    // The overlong pair and the unfinished character each become one replacement character, and
    // the dash between them survives.
    EXPECT_EQ(toUtf16("\xc0\xaf-\xe4\xb8"), u"\ufffd-\ufffd");
    EXPECT_EQ(fromUtf16(std::u16string{0xd83e, 'x'}), "\ufffdx");
}

TEST(Text, IsCutBetweenCharacters) {
    const std::tuple<std::string, std::size_t, std::string> cases[] = {
        {"a\U0001f9e9", 4, "a"},                 // cut after the third byte of four
        {"a\U0001f9e9", 5, "a\U0001f9e9"},       // nothing to cut
        {"\u00e9\u00e9", 3, "\u00e9"},           // cut after the first byte of two
        {"\u20ac", 0, ""},                       // nothing fits
        {"ab\x80\x80\x80\x80", 4, "ab\x80\x80"}, // stray followers belong to no character
        {"\xe2\x82\x80\x80", 3, "\xe2\x82\x80"}, // a whole character, then a stray follower
    };
    for (const auto& [text, maxBytes, kept] : cases)
        EXPECT_EQ(leadingCharacters(text, maxBytes), kept) << text << " " << maxBytes;
}

} // namespace
