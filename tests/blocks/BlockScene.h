// A fixture that starts the game and plays the block scene with a finger.
#pragma once

#include "app/StartGame.h"
#include "blocks/CVossaBoard3D.h"
#include "blocks/CVossaGameLayer3D.h"
#include "blocks/Fields.h"
#include "blocks/GameCount.h"
#include "data/CbCfg.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "support/JavaRecorder.h"
#include "support/OnStage.h"

#include <gmock/gmock.h>

namespace test {

/// Places in the pattern list of the 8 × 8 board.
enum Pattern { kUsed = -1, kDot = 0, kRowOf3 = 1, kColumnOf4 = 2, kSquare = 4, kBigSquare = 7 };

// Must be the key under which the scene looks for a normal game on the 8 × 8 board, as `resume`
// writes the save there before opening it.
constexpr const char* kSaveKey = "block_gamesave_blockothl8_modenormal";
constexpr int kFreeGame = 5;

// The constructor starts the game, and `open` or `resume` then brings up the scene and sets
// `layer`. The helpers that touch or read the board depend on that, so one of the two has to come
// first.
class BlockScene : public OnStage {
protected:
    BlockScene() {
        // Both values are stored before the start, so that it finds an existing install of group 7
        // and draws none at random.
        engine::store().setBool("already_open", true);
        engine::store().setInt("user_group", 7);
        startGame();
        log.lines.clear();
    }

    // A failed assertion leaves only this helper: the test goes on with `layer` unset.
    void open(int gameNumber = kFreeGame, int boardType = kBoardListed8, double thenWait = 0.5) {
        g_data->getCurModeCfg()->boardType = boardType;
        blocks::setGameNumber(gameNumber);
        ASSERT_TRUE(goToScene("gameLayer3D.ccbi"));
        runFor(thenWait);
        layer = dynamic_cast<CVossaGameLayer3D*>(engine::director().scene()->children().front().get());
    }

    /// Resumes a game on the 8 × 8 board.
    void resume(const Rows& rows, const std::vector<int>& patterns, blocks::Progress progress = {},
                double thenWait = 0.5) {
        // In `rows`, '#' is a plain tile and '$' a tile with a coin. `kUsed` leaves a slot empty.
        blocks::SavedGame game{progress, {}, {}};
        game.progress.isPlayMusic = true;
        for (const blocks::Cell cell : cellsMarked(rows, '#'))
            game.tiles.push_back({cell});
        for (const blocks::Cell cell : cellsMarked(rows, '$'))
            game.tiles.push_back({cell, 1, kCoinNormal});
        for (const int pattern : patterns)
            game.slots.push_back(pattern == kUsed ? std::nullopt : std::optional(blocks::Offer{{-1, pattern}}));
        engine::store().setString(kSaveKey, toJson(game).dump());
        open(kFreeGame, kBoardListed8, thenWait);
    }

    /// A game that ends when the dot of slot 0 is dropped at `kLastDrop`.
    void openLastMove(blocks::Progress progress = {}, double thenWait = 0.5) {
        // Three neighbouring columns out of eight always include column 2 or 5, and the same goes
        // for rows. A square of 3 × 3 cells therefore always meets one of the four tiles, so only
        // the dot can still be placed.
        resume({"........", "........", "..#..#..", "........", "........", "..#..#.."}, {kDot, kBigSquare}, progress,
               thenWait);
    }
    static constexpr blocks::Cell kLastDrop{0, 0};

    CVossaBoard3D& board() const { return *layer->board(); }

    /// Picks the slot's shape up and holds it so that its first cell is over `cell`.
    void carry(int slot, blocks::Cell cell) {
        // `finger` is kept as a member because `drop` lifts it where this method left it.
        finger = layer->slotTouchArea(slot)->boxInWorld().center();
        engine::input().touchDown(finger);
        runFor(0.15);
        const CVossaShape3D& shape = *board().shapeIn(slot);
        const blocks::Cell first = shape.cells().front();
        const bool hexagonal = board().boardType() == kBoardHexagon;
        // Cell (0, 2) is used because on the hexagonal board odd rows are shifted by half a cell,
        // while rows 0 and 2 line up. The difference is one column across and two rows up, hence
        // the half of `pitch.y` below.
        const engine::Vec2 pitch = board().centreOf({1, 0}) - board().centreOf({0, 2});
        // The centre of the first cell within the shape, measured from its top. With x = 0 it lies
        // half a pitch from the left, or a whole one in an odd hexagonal row.
        const engine::Vec2 inShape{pitch.x * (first.x + (hexagonal && first.y % 2 ? 1.0f : 0.5f)),
                                   shape.size().height - board().config().tileSz.height / 2 - pitch.y / 2 * first.y};
        // Moves the finger by what the first cell lacks to its target, so it does not matter how
        // far the shape hangs from the finger.
        finger += board().boardTop()->toWorld(board().centreOf(cell)) - shape.toWorld(inShape);
        engine::input().touchMove(finger);
    }

    void drop(int slot, blocks::Cell cell, double thenWait = 1.4) {
        carry(slot, cell);
        engine::input().touchUp(finger);
        runFor(thenWait);
    }

    void press(const std::string& button, double thenWait = 0.7) {
        tap(layer->member(button)->boxInWorld().center());
        runFor(thenWait);
    }

    /// For handlers that no button of the shipped layouts can reach.
    void trigger(const std::string& selector) {
        // Passes no sender, so it suits only handlers that do not use theirs.
        layer->findSelector(selector)(nullptr, engine::ControlEvent::TouchUpInside);
    }

    std::string textOf(const std::string& label) const { return layer->member<engine::Label>(label)->text(); }
    bool isPanelOpen() const { return layer->member("btnPhonographClose")->isShown(); }

    engine::Weak<CVossaGameLayer3D> layer;
    engine::Vec2 finger;
};

} // namespace test
