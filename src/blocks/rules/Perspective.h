// The board is drawn as seen from above its middle, so a block's picture depends on where it stands. The pictures
// cover a window of eight columns by eight rows, and two more rows above and below it.
#pragma once

#include "blocks/rules/Cell.h"

#include <span>

namespace blocks {

class Perspective {
public:
    Perspective() = default;
    explicit Perspective(GridSize board) : _board(board) {}

    /// Blocks nearer the middle cover the sides of those further out.
    int getTileZorder(Cell cell) const;
    /// The cell's place in the window.
    Cell bigMpTpos2Mp88(Cell cell) const;
    /// The nearest cell that has a picture.
    Cell getPosInBoardRge(Cell cell) const;
    /// The number of the cell's picture, from -15 to 80.
    int imageNumber(Cell cell) const;
    /// The number of the picture of the nearest board cell.
    int getBoardTileValue(Cell cell) const;

    /// The cells whose pictures a dragged shape shows. One that overhangs the pictured range is pushed in as a whole.
    Cells imageCellsWhileDragged(std::span<const Cell> covered) const;

private:
    GridSize _board;
};

} // namespace blocks
