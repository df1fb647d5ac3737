/*
 * Checks two sources of values: a JSON object that lives in memory and goes to the store under one
 * key, and language tables read from plist files. The store tests look at the written text itself
 * as well as at what a second instance reads, so they pin the saved format. Changing that format
 * would make data saved earlier unreadable.
 */
#include "engine/core/Platform.h"
#include "engine/store/Store.h"
#include "framework/Hask_UserDefault.h"
#include "framework/PzMultiLang.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Each call starts from a new instance, so opening a key again shows what reached the store and
// not what an earlier instance remembers.
Hask_UserDefault opened(const std::string& key) {
    Hask_UserDefault values;
    values.setMainDataKey(key, false);
    return values;
}

TEST(JsonStore, WritesEveryKindInItsFormAndReadsItBack) {
    Hask_UserDefault written = opened("main");
    EXPECT_TRUE(written.noSavedData);
    written.setInt64ListForKey("radix", {1, 64, 65}, 2);
    written.setVec2ListForKey("points", {{1.7, -2.5}, {3, 4}}, true);
    written.setMap_IntIntForKey("map", {{7, 70}, {-1, 5}});
    written.setMultIntArrayForKey("lists", {{1}, {}});
    written.setStringArrayForKey("texts", {"a"});
    EXPECT_EQ(written.getIntegerForKey("absent", 9), 9);
    EXPECT_FALSE(store().has("main"));
    written.flush();
    // With two digits a number, 1, 64 and 65 become 01, 10 and 11. Points lose their fraction
    // towards zero, so -2.5 is kept as -2. Asking for the absent key has left a null behind.
    EXPECT_EQ(store().getString("main"), R"({"absent":null,"lists":[[1],[]],"map":{"-1":5,"7":70},)"
                                         R"("points":[1,-2,3,4],"radix":"011011","texts":["a"]})");

    Hask_UserDefault read = opened("main");
    std::vector<int> numbers{0};
    // Six characters cannot be cut into groups of 4, nor of 0, so only the first round adds
    // numbers. The readers append, which is why the 0 from the start survives.
    for (const int digits : {2, 4, 0})
        read.getInt64ListForKey("radix", numbers, digits);
    read.getIntArrayForKey("radix", numbers);
    EXPECT_THAT(numbers, ElementsAre(0, 1, 64, 65));
    std::vector<Vec2> points;
    read.getVec2ListForKey("points", points);
    read.getVec2ListForKey("texts", points);
    EXPECT_THAT(points, ElementsAre(Vec2(1, -2), Vec2(3, 4)));
    // Entries read are merged into the map, so the 2 that was there stays.
    std::map<int, int> map{{2, 20}};
    read.getMap_IntIntForKey("map", map);
    EXPECT_EQ(map, (std::map<int, int>{{-1, 5}, {2, 20}, {7, 70}}));
    EXPECT_EQ(read.getStringForKey("lists", "fallback"), "fallback");
}

TEST(JsonStore, ChangingTheKeyWritesWhatIsPendingUnderTheOldOne) {
    store().setString("broken", "{");
    Hask_UserDefault values = opened("first");
    values.setBoolForKey("flag", true);
    // Switching first saves the pending flag under the old key. The text found under the new key
    // cannot be parsed, so the values in memory stay and the stored text is left alone.
    values.setMainDataKey("broken", false);
    EXPECT_EQ(store().getString("first"), R"({"flag":true})");
    EXPECT_TRUE(values.getBoolForKey("flag"));
    EXPECT_EQ(store().getString("broken"), "{");
}

TEST(JsonStore, WritesNothingBeforeItHasAKeyAndThenWritesUnderIt) {
    Hask_UserDefault values;
    values.setIntegerForKey("early", 3);
    values.setDataEncrypt(true);
    values.flush();
    EXPECT_FALSE(store().has(""));

    // The value set before there was a key must survive this call and be written by the next
    // flush().
    values.setMainDataKey("main", true);
    values.flush();
    EXPECT_EQ(store().getString("main"), R"({"early":3})");
}

TEST(LanguageTables, FallBackToEnglish) {
    const auto table = [](const std::string& entries) { return "<plist><dict>" + entries + "</dict></plist>"; };
    // The German entry for quit is not a string, so it counts as missing and the English one is
    // used. A key that neither table has gives the text "null".
    test::writeFile("ui_de.plist", table("<key>play</key><string>Spielen</string><key>quit</key><true/>"));
    test::writeFile("ui_en.plist", table("<key>play</key><string>Play</string><key>quit</key><string>Quit</string>"));
    // Must be set before initWithPlist(), which completes the prefix ui_ with the language.
    platform().language = "de";
    PzMultiLang texts;
    texts.initWithPlist("ui_");
    EXPECT_EQ(texts.getLang("play"), "Spielen");
    EXPECT_EQ(texts.getLang("quit"), "Quit");
    EXPECT_EQ(texts.getLang("other"), "null");
}

} // namespace
