/*
 * Checks the rules that need no scene: points and levels, coins, the save format, the choice of
 * tile images and shadows, the flight of tossed pieces and the drawing of shapes. Most tests call
 * a function with fixed numbers and compare the result. The shape tests are different, since they
 * read global tables that their fixture fills, and some of them rely on many random draws.
 * Expected values mark the exact edge of a rule, so a changed comparison shows up as a failure.
 */
#include "blocks/Fields.h"
#include "blocks/TileImages.h"
#include "blocks/rules/Coins.h"
#include "blocks/rules/Flight.h"
#include "blocks/rules/SavedGame.h"
#include "blocks/rules/ShapeSource.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/MapCfg.h"
#include "data/Shapes.h"
#include "framework/GameConfig.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <set>

using namespace blocks;
using testing::ElementsAre;

namespace {

TEST(Score, ALevelNeedsMoreThanItsTargetAndComesOneAtATime) {
    Progress progress;
    HighScore best{80, 2};
    // Exactly 80 neither passes the target nor beats the best score of 80, since both need more.
    EXPECT_FALSE(addPoints(progress, best, 80));
    EXPECT_FALSE(progress.newRecord);

    // The total of 230 is past the next target of 180 as well, yet one call raises the level by
    // one. The next call catches up, even though it adds just 15 points.
    EXPECT_TRUE(addPoints(progress, best, 150));
    EXPECT_EQ(std::tuple(progress.lvl, progress.lastScore, progress.armScore), std::tuple(2, 80, 180));
    EXPECT_TRUE(progress.newRecord);
    EXPECT_EQ(best.score, 230);

    EXPECT_TRUE(addPoints(progress, best, 15));
    EXPECT_EQ(progress.armScore, 310);
    // 245 points lie 65 past the last target of 180, and the next is 130 away from that, which
    // makes 50 percent.
    EXPECT_EQ(getLvlUpProgress(progress), 50);
}

TEST(Score, LinePointsAndLevelsOfScores) {
    // Under rule 0 the lines are worth 10, 20, 30 and so on, so four give 10 + 20 + 30 + 40 = 100.
    // The first argument picks the rule, and with 2 it yields nothing.
    EXPECT_THAT((std::vector{linePoints(0, 1, 8), linePoints(0, 2, 16), linePoints(0, 4, 32), linePoints(1, 2, 16),
                             linePoints(2, 2, 16)}),
                ElementsAre(10, 30, 100, 240, 0));
    // Here a score equal to a target already belongs to the higher level, unlike in addPoints(),
    // where 80 points are not yet enough.
    for (const auto& [score, level] : {std::pair{0, 1}, {79, 1}, {80, 2}, {179, 2}, {180, 3}})
        EXPECT_EQ(getHighLvlFromHighScore(score), level) << score;
}

TEST(Coins, FollowTheScoreMark) {
    struct Case {
        int mark, score, coins;
        bool newRecord, due;
        int markAfter;
    };
    // A coin is due once the score is above the threshold. From mark 300 that is 465, one coin
    // already won moves it to 475, and a new record halves the distance of 165 to 82. The mark
    // then becomes the threshold and not the score, so at 490 the extra 25 points count towards
    // the next coin. With a mark of 0 it takes the score itself, 201.
    const Case cases[] = {{0, 200, 0, false, false, 0},     {0, 201, 0, false, true, 201},
                          {300, 465, 0, false, false, 300}, {300, 490, 0, false, true, 465},
                          {300, 475, 1, false, false, 300}, {300, 476, 1, false, true, 475},
                          {300, 383, 0, true, true, 382}};
    for (const Case& c : cases) {
        CoinMarks marks{0, c.mark};
        const Progress progress{.score = c.score, .newRecord = c.newRecord, .coins = c.coins};
        EXPECT_EQ(takeDueCoin(marks, g_scoreAbTestArr[3], progress, 0), c.due) << c.score;
        EXPECT_EQ(marks.lastCoinScore, c.markAfter) << c.score;
    }
}

TEST(Coins, FreeOnesComeFirstAndLongDaysMakeThemRarer) {
    const sScoreAlg rule{100, 0, 100, 0, 0, 0.5f, 3, 0.5f};
    // One free coin is in hand, which is why the first call succeeds with no score at all.
    CoinMarks marks{1, 0};
    EXPECT_TRUE(takeDueCoin(marks, rule, {}, 0));
    // The same 200 points are too few after 61 minutes but enough after 59. The refused call must
    // leave the marks alone, or the next one would fail.
    EXPECT_FALSE(takeDueCoin(marks, rule, {.score = 200}, 61 * 60));
    EXPECT_TRUE(takeDueCoin(marks, rule, {.score = 200}, 59 * 60));
    EXPECT_TRUE(takeDueCoin(marks, rule, {.score = 251}, 0));
    EXPECT_EQ(marks.lastCoinScore, 250);
}

// The text is compared letter by letter, because saves that players already have must stay
// readable. Keys come out in alphabetical order, an empty slot is written as -1, and a shape as
// group, index, colour and coin.
TEST(SavedGame, KeepsItsStoredForm) {
    const std::string text =
        R"({"_board":[{"pos":{"x":0,"y":9},"value":1,"yinfu":2}],"_shape":[-1,[3,1,-1,0],[2,1,0,1]],"armScore":80,)"
        R"("coins":4,"coins2":5,"isPlayMusic":true,"lastScore":7,"lvl":1,"newRecord":false,"over":false,"score":12,)"
        R"("step":3})";
    const SavedGame game{{1, 7, 12, 80, false, false, 3, 4, 5, true},
                         {{{0, 9}, 1, kCoinStory}},
                         {std::nullopt, Offer{{3, 1}}, Offer{{2, 1}, 0, kCoinNormal}}};
    EXPECT_EQ(toJson(game).dump(), text);
    EXPECT_EQ(parseSavedGame(text), game);
}

// Text that is not a JSON object gives no game, whereas wrong fields inside an object are replaced
// one by one. A level of -4 becomes 0, and a shape with too few numbers leaves its slot empty.
TEST(SavedGame, ToleratesDamage) {
    for (const char* text : {"", "{", "[]", "7"})
        EXPECT_FALSE(parseSavedGame(text)) << text;
    const auto game = parseSavedGame(R"({"lvl":-4,"score":1e30,"_board":3,"_shape":[[-1,4],[1],"x"]})");
    EXPECT_THAT(game->slots, ElementsAre(Offer{{-1, 4}}, std::nullopt, std::nullopt));
    EXPECT_EQ(game->progress.lvl, 0);
    // The largest 32-bit int checks that the climb through the levels ends even where the next
    // target would no longer fit.
    EXPECT_GT(getHighLvlFromHighScore(parseHighScore("2147483647")), 1);
}

TEST(Perspective, MapsEveryBoardIntoThePictureWindow) {
    const Perspective large({10, 10}), small({8, 8}), hexagonal({9, 9});
    // An image number is 8 * y + x + 1 after the cell has been moved into an eight-column window
    // and held at its edges. On the large board the window starts at (1, 1), so (9, 9) becomes (8,
    // 8), x is held at 7, and 64 + 7 + 1 = 72. Rows are held between -2 and 9, while
    // getBoardTileValue() stays within the board, so row 9 counts as row 7 and gives 64.
    EXPECT_THAT((std::vector{large.imageNumber({0, 0}), large.imageNumber({1, 0}), large.imageNumber({9, 9}),
                             large.imageNumber({12, 14}), small.imageNumber({0, 0}), small.imageNumber({-3, -9}),
                             hexagonal.imageNumber({8, 8}), small.getBoardTileValue({7, 9})}),
                ElementsAre(-7, -7, 72, 80, 1, -15, 72, 64));
    EXPECT_EQ(large.getTileZorder({9, 0}), 0);
    EXPECT_EQ(large.getTileZorder({5, 4}), 24);
    // The shape moves as a whole, here by (2, -1), so its cells keep their places relative to each
    // other.
    EXPECT_THAT(small.imageCellsWhileDragged(Cells{{-2, 10}, {-1, 10}, {0, 9}}),
                ElementsAre(Cell{0, 9}, Cell{1, 9}, Cell{2, 8}));
}

TEST(GroundShadow, DependsOnEdgesAndNeighbours) {
    // Inside the board a neighbour on one side gives image 7 for that side. Neighbours on both
    // sides, such as lower left and right, give image 5, just like one straight below.
    const std::tuple<Cell, LowerNeighbours, std::string> cases[] = {{{0, 7}, {.right = true}, "4_L"},
                                                                    {{3, 7}, {.left = true}, "3"},
                                                                    {{0, 2}, {.right = true}, "1_L"},
                                                                    {{7, 2}, {.down = true}, "2_R"},
                                                                    {{3, 3}, {}, "6"},
                                                                    {{3, 3}, {.down = true}, "5"},
                                                                    {{3, 3}, {.downRight = true}, "7_R"},
                                                                    {{3, 3}, {.left = true}, "7_L"},
                                                                    {{3, 3}, {.downLeft = true, .right = true}, "5"}};
    for (const auto& [cell, neighbours, kind] : cases)
        EXPECT_EQ(groundShadowImage(cell, {8, 8}, neighbours), "shadow_" + kind + ".png");
}

TEST(Flight, MovesByWholePoints) {
    // Speed 16 at 105 degrees is about (-4.14, 15.45). The pull of 1.5 comes off before the first
    // step, leaving 13.95, and both parts are cut towards zero.
    EXPECT_EQ(Flight({105, 16}, {kDownward, 1.5f}).step(), engine::Vec2(-4, 13));
}

TEST(Flight, ATossStartsWhereItsWholeWayStaysOnScreen) {
    const engine::Size screen{100, 100};
    const Toss upward{Flight({kUpward, 5}, {kDownward, 1})}; // rises 4 + 3 + 2 + 1
    const Toss turning{Flight({kUpward, 0}, {kDownward, 1}), 90, 1.0f / 60};
    // The start moves just as far as the path requires. From y = 95 the toss would rise 10 and its
    // box reach 10 further, so it starts at 80, where 80 + 10 + 10 touches the edge at 100.
    const struct {
        const Toss& toss;
        engine::Rect box;
        engine::Vec2 from, start;
    } cases[] = {
        {upward, {-10, -10, 20, 20}, {50, 50}, {50, 50}},
        {upward, {-10, -10, 20, 20}, {50, 95}, {50, 80}},
        {upward, {-10, -10, 20, 20}, {3, 50}, {10, 50}},
        {turning, {-1, 0, 2, 40}, {80, 50}, {60, 50}},     // a quarter turn lays it along the x axis
        {turning, {-100, 0, 200, 150}, {30, 50}, {30, 0}}, // larger than the screen: as close as it gets
    };
    for (const auto& c : cases) {
        const engine::Vec2 start = keepTossOnScreen(c.from, c.toss, c.box, screen);
        EXPECT_TRUE(start.distanceTo(c.start) < 0.01f) << start.x << "," << start.y;
    }
}

// Fills the global tables before each test. source() takes its entry from g_mapCfg, so it can't be
// used until initMapCfgs() has run.
class Shapes : public testing::Test {
protected:
    Shapes() {
        g_bCfg = CbCfg::instance();
        initShapes();
        initMapCfgs();
        preparePatterns();
    }

    static ShapeSource source(int boardType) { return {boardType, g_mapCfg[boardType]}; }
};

TEST_F(Shapes, EachLevelAdmitsOneMoreAndASetHasNoTwins) {
    ShapeSource shapes = source(kBoardListed8);
    // Level 1 has 9 patterns and each further level adds one, up to the whole list of 31.
    for (const auto& [level, species] : {std::pair{1, 9}, {4, 12}, {99, 31}}) {
        shapes.createLvlSpecies(level);
        std::set<PatternId> seen;
        for (int round = 0; round < 200; ++round) {
            const ShapeSet ids = shapes.drawSet();
            ASSERT_EQ(std::set(ids.begin(), ids.end()).size(), 3u);
            seen.insert(ids.begin(), ids.end());
        }
        // 600 draws make it practically certain that each admitted pattern turns up. Together with
        // the highest id, the count shows that there are no gaps.
        EXPECT_EQ(std::ssize(seen), species);
        EXPECT_EQ(*seen.rbegin(), (PatternId{-1, species - 1}));
    }
}

TEST_F(Shapes, TheWeightedBoardDrawsGroupsByWeight) {
    const ShapeSource shapes = source(kBoardWeighted10);
    std::vector<int> drawn(g_patterns0.size());
    for (int round = 0; round < 20000; ++round)
        ++drawn.at(shapes.getPatternIdx()[0]);
    // An expected count of weight * 1000 in 20000 draws fits weights that add up to 20. The margin
    // leaves room for chance.
    for (std::size_t group = 0; group < drawn.size(); ++group)
        EXPECT_NEAR(drawn[group], g_patterns0[group].weight * 1000, 200) << group;
}

TEST_F(Shapes, TheTestSequenceWalksEveryPatternInTurn) {
    g_bCfg->patternPick = 1;
    const ShapeSource shapes = source(kBoardWeighted10);
    EXPECT_THAT(shapes.drawSet(), ElementsAre(PatternId{0, 0}, PatternId{0, 1}, PatternId{1, 0}));
    // Three patterns were drawn and 15 are skipped, so the next is the nineteenth and last, {8,
    // 0}, after which the walk starts over.
    for (int skipped = 0; skipped < 15; ++skipped)
        shapes.getPatternIdx();
    EXPECT_THAT(shapes.drawSet(), ElementsAre(PatternId{8, 0}, PatternId{0, 0}, PatternId{0, 1}));
}

TEST_F(Shapes, IdsAreChecked) {
    // The listed board takes group -1 with indexes 0 to 30, and the weighted one takes groups from
    // 0 up. An id valid for one board is therefore refused by the other.
    EXPECT_EQ(source(kBoardListed8).getPattern({-1, 0, 7})->color, 7);
    for (const PatternId& id : ShapeSet{{}, {-1, -1}, {-1, 31}})
        EXPECT_FALSE(source(kBoardListed8).getPattern(id));
    for (const PatternId& id : ShapeSet{{-1, 0}, {9, 0}, {8, 1}})
        EXPECT_FALSE(source(kBoardWeighted10).getPattern(id));
}

} // namespace
