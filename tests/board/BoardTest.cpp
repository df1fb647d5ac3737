/*
 * Runs one set of checks against three kinds of board, each paired with its own tile class, then a
 * few more for what a single kind does differently. The fixture builds a small board in a layer;
 * the tests put tiles in with add() or lay(), call the board and often compare the result with the
 * picture that rows() draws. As rows() also compares the grid's value with the tile in each cell,
 * a board whose two records drift apart fails there too. Expected pixels follow from the fixture's
 * cell size and centring, so they change with that configuration.
 */
#include "board/CBoard.h"
#include "board/CBoardNN.h"
#include "board/pushpBoard.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "support/OnStage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using Cells = std::vector<Vec2>;
using Rows = std::vector<std::string>;

namespace {

/// A tile that jumps where a game's tile would glide.
template <class Base>
struct Jumping : Base {
    // Placing the tile at once lets a test read the result right after a move, without running the
    // clock. The done callback is dropped, so nothing here can wait for it.
    void moveTo(const Vec2& cell, int, TileNode::MoveDone) override { this->moveToInstant(cell); }
};

template <class BoardType, class TileType>
struct Kind {
    using Board = BoardType;
    using Tile = Jumping<TileType>;
};

/// A board of 4 × 3 cells of 50 pixels, centred in a layer of 400 × 450.
template <class Kind>
class BoardTest : public test::OnStage {
protected:
    using Tile = typename Kind::Tile;

    // The cells cover 200 × 150 pixels, so centring leaves 100 at the left and 150 below. Rows
    // count downwards while y grows upwards: the centre of {3, 2} is at 100 + 3 * 50 + 25 = 275
    // and 150 + 25 = 175.
    BoardTest() {
        MapCfgKernal config;
        config.mapSz = {4, 3};
        config.tileSz = {50, 50};
        config.defValue = -1;
        config.containerSz = {400, 450};
        board->initWithMapCfg(config);
        board->setGameLayer(layer, false, true);
    }

    // The default type is needed because a bare {1, 0} gives the compiler nothing to deduce from.
    // A tile over several cells passes a Cells list instead.
    template <class Place = Vec2>
    Tile* add(const Place& place, int value) {
        // This reference ends with the function, so the plain pointer returned is good only while
        // the layer or the board holds the tile.
        const auto tile = make<Tile>();
        tile->setPosAndBoard(place, board);
        tile->setValue(value);
        layer->addChild(tile);
        board->insertTile(tile);
        return tile;
    }

    /// Each digit is a tile of that value.
    void lay(const Rows& rows) {
        for (int index = 0; index < 12; ++index) {
            if (const char value = rows[index / 4][index % 4]; value != '.')
                add({index % 4, index / 4}, value - '0');
        }
    }

    // Appending relies on the board visiting a row from left to right. A value has to be 0 to 9 to
    // fit its single character.
    Rows rows() const {
        Rows drawn(3);
        board->eachTile([&](const Vec2& cell, auto* tile, int line) {
            EXPECT_EQ(board->grid().tileGidAt(cell), tile ? tile->getValue() : -1);
            drawn[line] += tile ? static_cast<char>('0' + tile->getValue()) : '.';
            return false;
        });
        return drawn;
    }

    // The board is declared last and therefore destroyed first, while the layer still exists.
    // MayOutliveItsLayer turns that order round.
    Ref<Node> layer = show(make<Node>());
    Ref<typename Kind::Board> board = make<typename Kind::Board>();
};

using Common = Kind<CBoard, CEntity>;
using Sliding = Kind<pushpBoard, pushpEntity>;
using MultiCell = Kind<CBoardNN, CEntityNN>;
using Kinds = testing::Types<Common, Sliding, MultiCell>;
TYPED_TEST_SUITE(BoardTest, Kinds);

using CommonBoard = BoardTest<Common>;
using SlidingBoard = BoardTest<Sliding>;
using MultiCellBoard = BoardTest<MultiCell>;

} // namespace

TYPED_TEST(BoardTest, StoresMovesAndRemovesTiles) {
    auto& board = *this->board;
    EXPECT_TRUE(board.beAllBlankPos());
    auto* tile = this->add({1, 0}, 7);
    // Column 4 is off the board, so this tile must leave no trace in the picture below.
    this->add({4, 0}, 8);
    EXPECT_EQ(board.tileAtDir({1, 1}, kDirUp), tile);

    board.moveTileInstant(tile, {3, 2});
    board.changeTileValue(tile, 5);
    EXPECT_EQ(this->rows(), (Rows{"....", "....", "...5"}));
    EXPECT_EQ(tile->position(), Vec2(275, 175));
    EXPECT_FALSE(board.isBlankAt({3, 2}));
    // A cell off the board counts as not blank, just like an occupied one.
    EXPECT_FALSE(board.isBlankAt({-1, 0}));

    // This ends only the board's hold on the tile, which stays a child of the layer.
    board.removeTile(tile);
    EXPECT_TRUE(board.isBlankAt({3, 2}));
    EXPECT_EQ(tile->parent(), this->layer.get());
}

TYPED_TEST(BoardTest, LetsGoOfEveryTile) {
    const Weak<Node> overwritten = this->add({0, 0}, 1);
    const Weak<Node> removed = this->add({0, 0}, 2);
    // The second tile has taken the cell over, so removing the first must not clear it.
    this->board->removeTile(static_cast<typename TypeParam::Tile*>(overwritten.get()));
    EXPECT_EQ(this->rows()[0], "2...");
    overwritten->removeFromParent();
    EXPECT_FALSE(overwritten);

    // Unlike removeTile, this also takes the tiles out of the layer, whose hold would otherwise
    // keep them alive.
    this->board->removeAllTiles();
    EXPECT_FALSE(removed);

    const Weak<Node> leftOver = this->add({0, 0}, 3);
    // The layer is still there, so the board has to take its tiles out of it while being
    // destroyed.
    this->board.reset();
    EXPECT_FALSE(leftOver);
}

TYPED_TEST(BoardTest, MayOutliveItsLayer) {
    this->add({0, 0}, 3);
    // Counted with the tile in place. The layer and the board are the other two of the four
    // objects that must go.
    const int objects = Object::liveCount();
    this->layer->removeFromParent();
    this->layer.reset();
    this->board.reset();
    EXPECT_EQ(Object::liveCount(), objects - 4); // With the tile and the grid's outline.
}

TYPED_TEST(BoardTest, ListsCellsInRowOrder) {
    auto& board = *this->board;
    this->lay({"12.1", "2222", "2.22"});
    EXPECT_EQ(board.blankPosArr(), (Cells{{2, 0}, {1, 2}}));
    // Listed cells are left out, as in gidStatInfo below. The callback of tilesArr also excludes:
    // answering true for a 2 drops that tile and leaves the two 1s.
    EXPECT_EQ(board.blankPosArr(true, {{2, 0}}), (Cells{{1, 2}}));
    EXPECT_THAT(board.tilesArr(true, [](auto* tile) { return tile->getValue() == 2; }),
                UnorderedElementsAre(board.tileAt({0, 0}), board.tileAt({3, 0})));
    EXPECT_EQ(board.gidStatInfo({{0, 0}})[1], (Cells{{3, 0}}));

    // Two cells are blank, so two random picks must use up both, whichever comes first.
    this->add(board.randomBlankPos(), 3);
    this->add(board.randomBlankPos(), 3);
    EXPECT_FALSE(board.hasBlankPos());
    EXPECT_EQ(board.randomBlankPos(), kNoCell);
}

TYPED_TEST(BoardTest, SlidesStopAtTilesEdgesAndTheStopCell) {
    this->lay({"1..2", "....", "...."});
    const auto slide = [&](eDir dir, Vec2 stop) {
        const FarthestPosInfo info = this->board->findFarthestPosition({0, 0}, dir, stop);
        return std::tuple(info.farthest, info.next, info.count);
    };
    // The count includes the start cell: columns 0, 1 and 2 make 3. Upwards from the top row the
    // slide ends where it began, and the next cell lies off the board.
    EXPECT_EQ(slide(kDirRight, kNoCell), std::tuple(Vec2(2, 0), Vec2(3, 0), 3));
    EXPECT_EQ(slide(kDirUp, kNoCell), std::tuple(Vec2(0, 0), Vec2(0, -1), 1));
    // A stop cell that is reached is both the farthest and the next cell.
    EXPECT_EQ(slide(kDirRight, {1, 0}), std::tuple(Vec2(1, 0), Vec2(1, 0), 2));
    EXPECT_EQ(this->board->findFarthestPosition({1, 1}, kDirNone).count, 1);
}

TYPED_TEST(BoardTest, TilesFallAndColumnsCloseUp) {
    this->lay({"..13", "..2.", "...."});
    // The 3 drops two rows, the 1 and the 2 one row each, keeping their order. The number returned
    // matches the longest drop.
    EXPECT_EQ(this->board->dealHeavy(kDirDown), std::pair(true, 2));
    EXPECT_EQ(this->rows(), (Rows{"....", "..1.", "..23"}));
    EXPECT_EQ(this->board->dealHeavy(kDirDown), std::pair(false, 0));

    // Columns 2 and 3 move one step to 1 and 2, although column 0 is free as well.
    EXPECT_EQ(this->board->dealHeavy2(kDirDown, 1, false, kDirLeft), std::pair(true, 1));
    EXPECT_EQ(this->rows(), (Rows{"....", ".1..", ".23."}));
}

TYPED_TEST(BoardTest, ScatteringLosesNoTile) {
    const Rows start{"123.", "456.", "789."};
    this->lay(start);
    this->layer->removeChildren(); // From here on, only the board holds them.
    // With these arguments the tiles trade places among their own nine cells. With false, as
    // below, they may land in blank ones too.
    this->board->randomBoard(true, true);
    EXPECT_NE(this->rows(), start);
    EXPECT_EQ(this->board->blankPosArr(), (Cells{{3, 0}, {3, 1}, {3, 2}}));

    this->board->randomBoard(false, false);
    EXPECT_NE(this->board->blankPosArr(), (Cells{{3, 0}, {3, 1}, {3, 2}}));
    // Nine tile values and the value of blank cells make ten groups; a lost tile would leave nine.
    EXPECT_THAT(this->board->gidStatInfo(), SizeIs(10));
}

TYPED_TEST(BoardTest, FitsItsLayerAndFindsTouchesThroughTheScale) {
    auto* tile = this->add({3, 0}, 1);
    // Height gives 450 / 150 = 3 and width 400 / 200 = 2. The margin of 100 counts on both sides,
    // so fitting inside takes the smaller of (400 - 200) / 200 = 1 and (450 - 200) / 150, about
    // 1.67.
    EXPECT_EQ(this->board->autoScaleGameLayer(kBoardFitHeight, 0), 3);
    EXPECT_EQ(this->board->autoScaleGameLayer(kBoardFitInside, 100), 1);
    EXPECT_EQ(this->board->autoScaleGameLayer(kBoardFitWidth, 0), 2);
    // The last fit left a scale of 2, so this touch falls on {275, 275} in the layer, the centre
    // of {3, 0}.
    const auto [cell, touched] = this->board->touchAt({.position = {550, 550}});
    EXPECT_EQ(cell, Vec2(3, 0));
    EXPECT_EQ(touched, tile);
}

TYPED_TEST(BoardTest, LaysBackgroundsUnderEmptyCells) {
    this->writeImage("cell.png", 8, 8);
    this->add({0, 0}, 1);
    Cells covered;
    const auto note = [&](Sprite*, const Vec2& cell, int) { covered.push_back(cell); };
    this->board->createBkSpritesCross("cell.png", {"cell.png", ""}, note, -1);
    // These are the cells whose column plus row is even, less {0, 0}, which holds a tile.
    EXPECT_EQ(covered, (Cells{{2, 0}, {1, 1}, {3, 1}, {0, 2}, {2, 2}}));
    EXPECT_THAT(this->board->createBkSprites("cell.png", "cell.png", nullptr, -1)->children(), SizeIs(11));
    EXPECT_EQ(this->board->createBoardBk("", 0, false, 0), nullptr);
}

TEST_F(CommonBoard, StretchesItsBackgroundAndFloatsLabels) {
    writeImage("back.png", 9, 9);
    const Sprite* background = board->createBoardBk("back.png", 0, true, 10);
    EXPECT_EQ(background->boxInParent(), Rect(90, 140, 220, 170));

    // A counted reference would keep the label alive and hide its removal. It starts at {125, 275}
    // and rises 60 pixels in one second, so it is near 305 halfway and gone after 1.1 seconds.
    Weak<BitmapLabel> label;
    board->addFlowFntLabel(
        "12", "count.fnt", {0, 0}, [&](BitmapLabel* made) { label = made; }, 1, {0, 60}, 5);
    test::runFor(0.5);
    EXPECT_EQ(label->text(), "12");
    EXPECT_TRUE(test::near(label->position(), {125, 305}, 1.1f));
    test::runFor(0.6);
    EXPECT_FALSE(label);

    EXPECT_EQ(add({3, 2}, 7)->serialize().dump(), R"({"pos":{"x":3,"y":2},"value":7})");
}

TEST_F(SlidingBoard, KeepsItsOwnWaysOfDrawing) {
    board->setGameLayer(layer, true, true);
    board->debugDrawLayer(layer, {});
    EXPECT_THAT(layer->children(), SizeIs(2)); // The outline, and one frame.
    EXPECT_FALSE(layer->fadesChildren());

    writeImage("back.png", 9, 9);
    EXPECT_EQ(board->createBoardBk("back.png", 0, true, 10)->size(), Size(9, 9));
    std::string shown;
    // The font comes before the text here, the reverse of the common board. Both are strings, so
    // the compiler does not notice a swap.
    board->addFlowFntLabel(
        "count.fnt", "12", {0, 0}, [&](BitmapLabel* label) { shown = label->text(); }, 1, {}, 0);
    EXPECT_EQ(shown, "12");
}

TEST_F(MultiCellBoard, MovesATileByItsLowerLeftCell) {
    // The lower left cell is {2, 1}, so the move to {0, 2} shifts the whole shape by two columns
    // left and one row down.
    auto* tile = add(Cells{{2, 0}, {3, 0}, {2, 1}}, 4);
    EXPECT_THAT(board->tilesArr(), SizeIs(3));
    board->moveTileInstant(tile, {0, 2});
    board->changeTileValue(tile, 6);
    EXPECT_EQ(rows(), (Rows{"....", "66..", "6..."}));
    // The position is the mean of the three cell centres: (125 + 175 + 125) / 3 and (225 + 225 +
    // 175) / 3.
    EXPECT_TRUE(test::near(tile->position(), {425 / 3.0, 625 / 3.0}));
    EXPECT_EQ(tile->serialize().dump(), R"({"poses":[{"x":0,"y":1},{"x":1,"y":1},{"x":0,"y":2}],"value":6})");

    add({0, 1}, 1);
    board->removeTile(tile);
    EXPECT_EQ(rows(), (Rows{"....", "16..", "6..."}));
}
