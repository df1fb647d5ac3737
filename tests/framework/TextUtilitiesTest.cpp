/*
 * Pins the results of the text, number and chance helpers, mostly at their edges: the smallest
 * int, empty input, cut escapes and buffers that are too short. Most checks compare one call with
 * one literal. Random draws are instead counted over many rounds, and the group test depends on
 * the store, since the first draw is meant to last.
 */
#include "engine/store/Store.h"
#include "framework/CGString.h"
#include "framework/util/Chance.h"
#include "framework/util/Encodings.h"
#include "framework/util/Numbers.h"
#include "framework/util/Text.h"
#include "framework/util/Time.h"
#include "support/JavaRecorder.h"

#include <climits>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Works on a copy, because string_replace_all() changes its argument in place.
std::string replaced(std::string text, const std::string& pattern, const std::string& replacement) {
    string_replace_all(text, pattern, replacement);
    return text;
}

TEST(TextUtilities, FormatsNumbersAndDurations) {
    // With fewer than three fields the hours are folded into the minutes: 3725 seconds are 62
    // minutes and 5 seconds. INT_MIN is listed because its positive counterpart does not fit an
    // int. A pattern without a place for a number comes back untouched, so %s and %n are never
    // acted on.
    const std::pair<std::string, const char*> cases[] = {
        {number2dotstring(0), "0"},
        {number2dotstring(-999), "-999"},
        {number2dotstring(100000), "100,000"},
        {number2dotstring(INT_MIN), "-2,147,483,648"},
        {convertTimeIntervalToString(3725, 3), "01:02:05"},
        {convertTimeIntervalToString(3725, 2), "62:05"},
        {convertTimeIntervalToString(3725, 1), "00:62:05"},
        {formatNumber("wall_%d.ccbi", 12), "wall_12.ccbi"},
        {formatNumber("drop%03d", 7), "drop007"},
        {formatNumber("%s%n", 7), "%s%n"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(TextUtilities, ReplacesSplitsAndTrims) {
    // The replacement contains the pattern, so the search must go on behind it or it would never
    // end.
    EXPECT_EQ(replaced("a", "a", "aa"), "aa");
    EXPECT_EQ(replaced("abcab", "ab", "b"), "bcb");
    EXPECT_EQ(replaced("abc", "", "x"), "abc");
    // Empty parts are kept at the front and in the middle, but not after the last separator.
    EXPECT_THAT(strSplit(",a,,b,", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(strSplit("", ','), IsEmpty());
    // Only blanks are trimmed; the tab and the line break stay.
    EXPECT_EQ(trim("  \ta b \n "), "\ta b \n");
    EXPECT_EQ(trim("   "), "");
}

TEST(TextUtilities, FormEncodingSurvivesEveryByteAndACutEscape) {
    EXPECT_EQ(UrlEncode("a b&c=~\xE4"), "a+b%26c%3D~%E4");
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(UrlDecode(UrlEncode(bytes)), bytes);
    // An escape cut short is passed on as it stands.
    EXPECT_EQ(UrlDecode("%2fa%4"), "/a%4");
}

TEST(TextUtilities, Radix64) {
    EXPECT_EQ(to64Str(64, 2), "10");
    // 63 × 64 + 63 = 4095 is the most that two digits hold. Numbers outside the range still give
    // two characters, so fixed-width lists stay aligned.
    EXPECT_EQ(to64Str(4095, 2), "__");
    EXPECT_EQ(to64Str(4096, 2), ".0");
    EXPECT_EQ(to64Str(-1, 2), "0,");
    EXPECT_EQ(to64Int(to64Str(INT_MAX, 14)), INT_MAX);
    // Both + and / are also read as the digits 62 and 63. Input too large for an int stops at
    // INT_MAX.
    EXPECT_EQ(to64Int(std::string("+/")), 62 * 64 + 63);
    EXPECT_EQ(to64Int(std::string(20, '_')), INT_MAX);
}

TEST(TextUtilities, CompressedTextsEndAtAZeroByte) {
    EXPECT_TRUE(zipUnzipCheck(std::string(5000, 'x')));
    // The length 5 is needed, or the literal would already end at its zero byte before being
    // packed.
    EXPECT_EQ(unzipBase64Content(zipContentBase64(std::string("ab\0cd", 5))), "ab");
    EXPECT_EQ(unzipBase64Content("bm90IHpsaWI="), "");
}

TEST(TextUtilities, LocalizedTextsAreFormattedIntoTheBuffer) {
    CGString strings;
    strings.dictionary = {{"beat", "You beat %d players"}};
    EXPECT_EQ(strings.lString("beat", 12), "You beat 12 players");
    EXPECT_EQ(strings.lString("other"), "");
    strings.bufferSize = 9;
    // Nine bytes hold eight characters and the closing zero.
    EXPECT_EQ(strings.lString("beat", 12), "You beat");
    strings.dictionary["beat"] = "Tu as battu %d joueurs, bravo\u00a0!";
    // The text before the last blank takes 29 bytes, and that no-break space takes two in UTF-8.
    // Only one of them fits beside the closing zero, so the half character is dropped instead of
    // leaving broken text.
    strings.bufferSize = 31;
    EXPECT_EQ(strings.lString("beat", 12), "Tu as battu 12 joueurs, bravo");
}

TEST(Chance, DrawsFollowTheirWeights) {
    int happened = 0;
    std::map<int, int> drawn;
    for (int round = 0; round < 4000; ++round) {
        happened += happen(30, 2);
        ++drawn[randomByRate({1, 0, 3}, {10, 20, 30})];
        ASSERT_FALSE(happen(0, 2));
        ASSERT_TRUE(happen(100, 2));
    }
    // 30 percent of 4000 rounds; a margin of 120 is about four standard deviations, so chance
    // alone rarely breaks it.
    EXPECT_NEAR(happened, 1200, 120);
    EXPECT_NEAR(drawn[10], 1000, 120);
    // The value 20 has weight 0 and must never be drawn, so the other two account for all rounds.
    EXPECT_EQ(drawn[10] + drawn[30], 4000);
    EXPECT_EQ(randomByRate({}, {}), 0);
    EXPECT_THAT(getRandomWeightItem({{{1}, 0}, {{2, 3}, 5}}, 5), ElementsAre(2, 3));
}

TEST(Chance, AGroupIsDrawnOnceAndReportedEveryTime) {
    EXPECT_EQ(setAbTestGroup("colours", 1, 4, 100), 101);
    // Only 7 is on offer here, but the group stored by the first call wins. Java is told both
    // times, whether or not anything was drawn.
    EXPECT_EQ(setAbTestGroupRate("colours", {1}, {7}, 4), 101);
    EXPECT_EQ(engine::store().getInt("colours"), 101);
    EXPECT_EQ(test::javaSide().argumentsOf("return_setIntSpareListForIndex").dump(), "[[4,101],[4,101]]");
}

} // namespace
