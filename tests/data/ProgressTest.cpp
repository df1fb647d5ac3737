/*
 * Stores a player record, runs the start-up steps over it and checks the progress that results,
 * both in memory and in the record saved back. The fixture ships twenty pictures first, because
 * start-up reads the list and prices its pictures. A record has to be stored before startUp, which
 * loads it. The piece and score arithmetic is tested alone, without a start-up.
 */
#include "Install.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "data/CGuide.h"
#include "data/CbCfg.h"
#include "data/PieceDelivery.h"
#include "framework/CDataPlistReader.h"

#include <gmock/gmock.h>

using json11::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace test;

namespace {

class Progress : public testing::Test {
protected:
    Progress() { shipPictures(20); }
};

} // namespace

TEST_F(Progress, FirstStartWritesTheWholeRecordAndStartsTheSdk) {
    startUp();
    EXPECT_EQ(storedRecord(), Json::parse(R"({
        "ver": "1.1", "colorStyle": 0, "_playModeIdx": 0, "_openModeIdxDic": {"0": 1},
        "_lvlsPlaying": {"level_othl8_normal": 1}, "_finishedJigsawDic": {}, "_everFinishedJigsawDic": {},
        "_openedJigsawCnt": 1, "_jigsawPiecesLeft": 0, "_giftPercent": 0, "_jigsawSavedLvlsVec": [],
        "_coins": 10, "_boughtCdsArr": [0], "_curPlayCd": -1})"));
    EXPECT_EQ(g_data->getCurModeCfg()->boardType, kBoardListed8);
    EXPECT_EQ(TorvaneSdk::getInstance()->getTorvaneDelegate(), g_data);
    EXPECT_THAT(g_bCfg->jigsawCosts,
                ElementsAre(0, 5, 5, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15));
}

TEST_F(Progress, GroupTenStartsWithFivePictures) {
    startUp(10);
    EXPECT_EQ(storedRecord()["_openedJigsawCnt"], 5);
}

TEST_F(Progress, GroupFivePaysForItsFirstPicture) {
    startUp(5);
    EXPECT_EQ(g_data->_openedJigsawCnt, 0);
    EXPECT_EQ(g_bCfg->jigsawCosts.front(), 5);
    EXPECT_EQ(g_bCfg->jigsawCosts.size(), 20u);
}

TEST_F(Progress, EveryMemberSurvivesLoadingAndSaving) {
    // A stored 0 for _coins must not turn into the starting 10. The 4 pieces left are below the 10
    // that the fourth picture costs; enough pieces to pay for it would be spent during start-up
    // and change the record.
    const Json record = Json::parse(R"({
        "ver": "1.1", "colorStyle": 1, "_playModeIdx": 0, "_openModeIdxDic": {"0": 1, "1": 1},
        "_lvlsPlaying": {"level_othl8_normal": 9}, "_finishedJigsawDic": {"1": 0}, "_everFinishedJigsawDic": {"1": 1},
        "_openedJigsawCnt": 3, "_jigsawPiecesLeft": 4, "_giftPercent": 60, "_jigsawSavedLvlsVec": [7],
        "_coins": 0, "_boughtCdsArr": [0, 2], "_curPlayCd": 2})");
    storeRecord(record.object_items());
    startUp();
    // Without the old record in the store, what is read back can only come from saveData.
    engine::store().remove(kRecordKey);
    g_data->saveData();
    EXPECT_EQ(storedRecord(), record);
}

TEST_F(Progress, IgnoresARecordOfAnotherVersion) {
    storeRecord({{"ver", "1.0"}, {"_openedJigsawCnt", 9}, {"_coins", 500}});
    startUp();
    EXPECT_EQ(storedRecord()["_openedJigsawCnt"], 1);
    EXPECT_EQ(storedRecord()["_coins"], 10);
}

TEST_F(Progress, ResetsStoredNumbersThatIndexNothing) {
    storeRecord({{"_playModeIdx", 4},
                 {"colorStyle", 2},
                 {"_curPlayCd", 6},
                 {"_boughtCdsArr", Json::array{-1, 5, 6}},
                 {"_openedJigsawCnt", -3}});
    startUp();
    EXPECT_EQ(g_data->getCurModeCfg(), &g_data->_modeCfgs[0]);
    EXPECT_EQ(g_data->getColorStyle(), 0);
    EXPECT_EQ(g_data->_curPlayCd, -1);
    EXPECT_THAT(g_data->_boughtCdsArr, ElementsAre(5));
    EXPECT_EQ(g_data->_openedJigsawCnt, 1);
    EXPECT_EQ(g_data->_coins, 10);
}

TEST_F(Progress, BringsStoredCountsIntoRangeBeforeTheyAreAddedTo) {
    // Twenty opened is the whole list, so start-up has no picture to spend the pieces on.
    // 2147483647 is the largest int, and one more piece would overflow it; 1e308 has to be limited
    // before it is converted to an int.
    storeRecord({{"_openedJigsawCnt", 20},
                 {"_jigsawPiecesLeft", 2147483647},
                 {"_lvlsPlaying", Json::object{{"level_othl8_normal", 1e308}}},
                 {"_coins", -1e308},
                 {"_giftPercent", 2147483647}});
    startUp();
    for (const int count : {g_data->_jigsawPiecesLeft, g_data->_lvlsPlaying["level_othl8_normal"]})
        EXPECT_TRUE(count >= 0 && count <= 100'000'000) << count;
    EXPECT_EQ(g_data->_coins, 0);
    g_data->saveData();
    EXPECT_EQ(storedRecord()["_giftPercent"], 100);
}

TEST_F(Progress, StaysUnderTheOlderKeyThatHasComeFurther) {
    startUp();
    const auto opened = [](int count) { return R"({"_openedJigsawCnt":)" + std::to_string(count) + "}"; };
    // Each case gives the records under the two older keys, then the key expected. A readable
    // count of 1 already wins over the present key, a tie at 4 goes to block_gameCfg31, and a
    // record that is broken or has no count loses.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"", "", "block_gameCfg"},
        {"{broken", "", "block_gameCfg"},
        {opened(1), "", "block_gameCfg21"},
        {"", opened(1), "block_gameCfg31"},
        {opened(4), opened(4), "block_gameCfg31"},
        {opened(5), opened(4), "block_gameCfg21"},
        {opened(1), "{}", "block_gameCfg21"},
    };
    for (const auto& [under21, under31, key] : cases) {
        engine::store().setString("block_gameCfg21", under21);
        engine::store().setString("block_gameCfg31", under31);
        EXPECT_EQ(g_data->getSaveKey(), key);
        // A new coin count in every round keeps a record saved by an earlier round from passing
        // for this one's.
        ++g_data->_coins;
        g_data->saveData();
        EXPECT_EQ(storedRecord(key)["_coins"], g_data->_coins) << under21 << " and " << under31;
    }
}

TEST_F(Progress, PiecesOpenPicturesAtStartAndLater) {
    // The second and third pictures cost 5 each, so 12 pieces open both and leave 2, too few for
    // the fourth at 10.
    storeRecord({{"_openedJigsawCnt", 1}, {"_jigsawPiecesLeft", 12}});
    startUp();
    EXPECT_EQ(storedRecord()["_openedJigsawCnt"], 3);
    EXPECT_EQ(storedRecord()["_jigsawPiecesLeft"], 2);
    EXPECT_EQ(usageCounters()[500], 3);

    const auto spend = [](int pieces) {
        g_data->_jigsawPiecesLeft = pieces;
        std::vector<int> opened;
        g_data->dealPieceLeftAutoMultiOpenJigsaws(opened);
        return opened;
    };
    // The list runs from the picture in progress to the one reached, opened or not. Nine pieces
    // fall short of the 10 for index 3, which is listed alone; twenty pay for 3 and 4 and move on
    // to 5.
    EXPECT_THAT(spend(9), ElementsAre(3));
    EXPECT_THAT(spend(20), ElementsAre(3, 4, 5));
    EXPECT_EQ(spend(1000).back(), 19);
    EXPECT_EQ(storedRecord()["_openedJigsawCnt"], 20);
    EXPECT_THAT(spend(1000), IsEmpty());
}

TEST(PieceDelivery, OnlyThePiecesThatAPictureLacksFly) {
    // left is what the picture still lacks or, once it is complete, the pieces over. With 10
    // needed and 2 had, 3 won leave 5 to go; 20 won send 8 and leave 12.
    const struct {
        int won, had, flying, left;
        bool completes;
    } cases[] = {{3, 2, 3, 5, false}, {8, 2, 8, 0, true}, {20, 2, 8, 12, true}, {3, 14, 0, 7, true}};
    for (const auto& [won, had, flying, left, completes] : cases) {
        const PieceDelivery delivery = deliverPieces(won, had, 10);
        EXPECT_EQ(std::tuple(delivery.flying, delivery.left, delivery.completes), std::tuple(flying, left, completes))
            << won << " on top of " << had;
    }
}

TEST_F(Progress, OffersTheFirstUnfinishedPicture) {
    storeRecord({{"_openedJigsawCnt", 3}});
    startUp();
    for (const int number : {1, 2, 3}) {
        EXPECT_EQ(g_data->getUnfinishedJigsawIdx(false), number - 1);
        g_data->setJigsawState(number, 1, false);
    }
    EXPECT_EQ(g_data->getUnfinishedJigsawIdx(false), 3);
    g_data->reportJigsawProgress();
    EXPECT_EQ(g_data->_finishedRatio, 1);
    EXPECT_EQ(usageCounters()[503], 1);

    // State 0 is stored, not erased. Only the call with true still passes over picture 2, as it
    // was finished once before.
    g_data->setJigsawState(2, 0, false);
    EXPECT_EQ(storedRecord()["_finishedJigsawDic"]["2"], 0);
    EXPECT_EQ(g_data->getUnfinishedJigsawIdx(false), 1);
    EXPECT_EQ(g_data->getUnfinishedJigsawIdx(true), 3);

    // More were opened than the list holds now, as when the online list has gone.
    g_bCfg->jigsawCnt = 3;
    g_data->_openedJigsawCnt = 5;
    EXPECT_EQ(g_data->getUnfinishedJigsawIdx(true), 0);
}

TEST_F(Progress, TheGuideTakesItsBoardsFromTheProjectList) {
    CDataPlistReader list;
    list.setDic(Json::object{{"step31", "board"}});
    g_plist = &list;
    startUp();
    EXPECT_EQ(g_guide->stepTexts.size(), 12u);
    EXPECT_EQ(g_guide->stepTexts.at("step31"), "board");
    // A step that the list lacks keeps its key with an empty text; at would throw if the key were
    // missing.
    EXPECT_EQ(g_guide->stepTexts.at("step22"), "");
}

TEST(LevelScores, GrowFasterEveryTenLevelsAndNeverOverflow) {
    // A negative level scores 0, and the highest level stops at INT_MAX, where the full score
    // would no longer fit.
    for (const auto& [level, score] : {std::pair{-1, 0}, {1, 80}, {2, 180}, {9, 1720}, {10, 2100}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(getLevelScore(level), score) << level;
}
