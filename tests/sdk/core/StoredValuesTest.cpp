/*
 * Pins how values lie in the Java store: the exact keys and types, when a value is read again, and
 * what happens at the limits. Players' stored data depends on these keys, so a changed one would
 * lose what was saved under the old.
 */
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "support/JavaRecorder.h"

#include <gmock/gmock.h>

#include <climits>

using namespace testing;

namespace {

class StoredValuesTest : public Test {
protected:
    test::JavaRecorder& java = test::javaSide();
    TorvaneFile& file = *TorvaneFile::getInstance();
};

TEST_F(StoredValuesTest, KeysKeepTheirStoredFormat) {
    // The argument is the level, not an amount: the count for level -4 goes up by one.
    file.addLevelFailNum(-4);
    file.addLevelQuitNum(4);
    file.setFirstLevelState(1, 12, 3);
    file.setLevelAdClick(4, 2);
    file.setLevelAdClickSendFinished(4);
    file.setAdShowForDay(9, 5);
    file.addTotalInterstitialAdClickNum_admob();
    file.addTotalInterstitialAdValidClickNum_facebook();
    file.setSendScreenRecordFinished(8);
    file.setAdVipUserSend();

    // The whole store is compared, so an extra key fails too, and so does an int where a bool is
    // expected.
    const decltype(java.stored) expected = {
        {"-4levelFailNum", 1},
        {"4levelQuitNum", 1},
        {"1123", 99},
        {"4LevelAdClick", 2},
        {"4IsLevelAdClickSend", 1},
        {"AdDayShowNum9", 5},
        {"TotalInterstitialAdClickNum0", 1},
        {"TotalInterstitialAdValidClickNum1", 1},
        {"8SendScreenRecordFinished", true},
        {"isAdVipUserSend", true},
    };
    EXPECT_EQ(java.stored, expected);
    // Both 1, 12, 3 and 11, 2, 3 join to the key 1123, yet the state set for the first must not
    // answer for the second.
    EXPECT_FALSE(file.getFirstLevelState(11, 2, 3));
    EXPECT_TRUE(file.getAdVipUserSend());
}

TEST_F(StoredValuesTest, AValueIsReadOnceUnlessItIsUndecided) {
    java.stored["CurMaxLevel"] = 5;
    // The largest level never goes down, so 3 leaves the stored 5 alone.
    file.setMaxLevel(3);
    EXPECT_EQ(file.getMaxLevel(), 5);
    file.setMaxLevel(6);
    EXPECT_EQ(std::get<int>(java.stored["CurMaxLevel"]), 6);
    EXPECT_EQ(java.count("getIntForKey"), 1);

    // -1 means undecided and is not remembered, so a value stored later is still seen.
    EXPECT_EQ(file.getIsEUCountryState(), -1);
    java.stored["IsEUCountryState"] = 1;
    EXPECT_EQ(file.getIsEUCountryState(), 1);
}

TEST_F(StoredValuesTest, ACounterStopsAtItsLargestValue) {
    java.stored["TorvaneGameTotalTimeSec"] = INT_MAX - 1;
    // A plain sum would pass INT_MAX by 59, which is undefined for a signed int.
    file.addGameTotalTimeSec(60);
    EXPECT_EQ(file.getGameTotalTimeSec(), INT_MAX);
}

TEST_F(StoredValuesTest, TheProductSetIsScrambledAndRecoversFromDamage) {
    java.stored["TorvaneAdPackageSet"] = std::string("damaged");
    for (const char* product : {"a", "b", "a"})
        file.addAdPackage(product);
    EXPECT_EQ(TorvaneTool::getInstance()->decrypt(std::get<std::string>(java.stored["TorvaneAdPackageSet"])),
              R"(["a","b"])");
    // Damaged text counts as an empty set, and the repeated "a" causes no third write.
    EXPECT_EQ(java.count("setStringForKey"), 2);
}

} // namespace
