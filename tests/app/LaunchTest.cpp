/*
 * Runs the start of the app against a recorded Java side and a sandboxed store, and checks what it
 * leaves behind. The tests cover the drawing of the user group, the order of the first Java calls,
 * the cleanup and configuration at launch, and the events for background and foreground. The last
 * one steps the block game's level to find where the interstitial gate opens.
 */
#include "app/AppShell.h"
#include "app/StartGame.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/InterstitialGate.h"
#include "data/MapCfg.h"
#include "engine/core/Events.h"
#include "engine/file/Files.h"
#include "engine/scene/Director.h"
#include "engine/store/Store.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"
#include "support/Frames.h"
#include "support/JavaRecorder.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;
using namespace test;
using testing::ElementsAre;

namespace {

TEST(UserGroup, IsDrawnOnceFromSixGroups) {
    std::set<std::pair<int, int>> storedAndPlayed;
    // With six equally likely groups, the chance that 100 draws miss one of them is about 7 in 100
    // million, so the comparison with the full set is steady.
    for (int install = 0; install < 100; ++install) {
        // Makes the next read count as a new install, which draws a group.
        store().remove("already_open");
        readUserGroup();
        const int drawn = store().getInt("user_group");
        // The second read finds the store as the first left it and must not draw again.
        readUserGroup();
        ASSERT_EQ(store().getInt("user_group"), drawn);
        storedAndPlayed.emplace(drawn, g_slidingTest);
    }
    // Pairs of stored and played group: 11 and 12 are played as 1 and 2, the others as themselves.
    const std::set<std::pair<int, int>> expected{{7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 1}, {12, 2}};
    EXPECT_EQ(storedAndPlayed, expected);

    // A stored group outside the six that are drawn is kept and played as it is.
    store().setInt("user_group", 5);
    readUserGroup();
    EXPECT_EQ(g_slidingTest, 5);
}

TEST(Launch, AsksTheJavaSideInOrder) {
    AppShell().onLaunch();
    const std::vector<std::string> calls = javaSide().methods();
    EXPECT_THAT(std::vector(calls.begin(), calls.begin() + 3),
                ElementsAre("getPackageName", "getInstallationUUID", "setLogMode"));
    // The index before anything is read, the SDK up and asking for a device id before the first scene's report.
    std::vector<std::ptrdiff_t> firstCalls;
    for (const char* method : {"getPackageName", "getInstallationUUID", "setLogMode", "setGameLaunchFinished",
                               "requestDeviceId", "getDeviceMemory"}) {
        // Takes the place of each method's first call. A method that was not called gets the
        // length of the list, which the next check rejects.
        firstCalls.push_back(std::ranges::find(calls, method) - calls.begin());
        ASSERT_LT(firstCalls.back(), std::ssize(calls)) << method;
    }
    EXPECT_TRUE(std::ranges::is_sorted(firstCalls));
    EXPECT_EQ(javaSide().count("getDeviceMemory"), 1);
    EXPECT_EQ(javaSide().count("getSdkChannel"), 0);
}

TEST(Launch, ClearsLeftoversAndCompletesTheConfiguration) {
    // The two folder names share their beginning, so the cleanup has to match the whole name and
    // not a prefix.
    const std::string leftover = writeFile("Kestrune_5/old/save.dat", "x");
    const std::string kept = writeFile("Kestrune_50/save.dat", "x");
    testMood_guide = true;
    director().setScreenSize({1536, 2048});
    ASSERT_TRUE(AppShell().onLaunch());

    EXPECT_FALSE(files().exists(leftover));
    EXPECT_TRUE(files().exists(kept));
    // A screen of 1536 × 2048 has the shape 3:4, and 852 is the width that goes with a height of
    // 1136.
    EXPECT_NEAR(director().windowSize().width, 852, 0.01);
    EXPECT_TRUE(g_guideOver);
    // `testMood_guide` ends the guide for this run only and leaves no trace in the store.
    EXPECT_FALSE(store().has("g_guideOver"));
    EXPECT_EQ(jigsawCfgArr[1].offset, Vec2(2, 0));
    EXPECT_EQ(jigsawCfgArr[1].files.front(), "4_6_pJigsawShadowUp");
    // Written over what the singletons and board configurations were built with.
    EXPECT_EQ(g_mapCfg[kBoardListed8].tileSz, Size(72, 72));
    EXPECT_THAT(g_bCfg->wallCellWidths, ElementsAre(3900, 3600, 3924, 3800, 3800));
    EXPECT_EQ(g_bCfg->framesPerCell, 6);
    EXPECT_TRUE(director().overlay()->children().empty());
}

TEST(Launch, ADebugBuildShowsFrameStatistics) {
    g_release = false;
    AppShell().onLaunch();
    runFor(1.1);
    EXPECT_THAT(*director().overlay()->children().at(0)->shownText(), testing::StartsWith("60 fps"));
}

TEST(LifeCycle, TellsTheScreensOfBackgroundAndForeground) {
    AppShell shell;
    shell.onLaunch();
    // Both listeners add to one string, so the comparison checks the order of the events and that
    // each came once.
    std::string heard;
    events().listen(&heard, "appEnterBackground", [&](const Payload&) { heard += "background "; });
    events().listen(&heard, "appEnterForeground", [&](const Payload&) { heard += "foreground"; });
    shell.onBackground();
    shell.onForeground();
    EXPECT_EQ(heard, "background foreground");
}

TEST(InterstitialGate, OpensAboveTheAdFreeLevelsOfTheBlockGame) {
    AppShell().onLaunch();
    const std::string key = g_data->getLevelKey(g_data->getCurModeCfg());
    // Sets the level under the key of the current mode and asks the gate again.
    const auto opensAt = [&](int level) {
        g_data->_lvlsPlaying[key] = level;
        return beAdCanShould();
    };
    // With no level recorded the gate must stay closed.
    g_data->_lvlsPlaying.clear();
    EXPECT_FALSE(beAdCanShould());
    EXPECT_FALSE(opensAt(4));
    EXPECT_TRUE(opensAt(5));

    g_bCfg->adFreeLevels = 3;
    EXPECT_FALSE(opensAt(1));
    g_bCfg->guideOn = 0;
    EXPECT_TRUE(opensAt(1)) << "without the guide, level 1 counts as the first level after it";
}

} // namespace
