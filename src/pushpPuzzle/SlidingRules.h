// The rules of the sliding puzzle, on plain data. Tiles are numbered from 1, row by row through the solved picture.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <map>
#include <optional>

/// The user groups that play a variant of the puzzle.
enum eSlidingGroup : int {
    kGroupNoPreview = 4,
    kGroupFramed = 6,   ///< Every tile wears a frame.
    kGroupNumbered = 7, ///< A numbered cover hides each tile until it has been home.
    kGroupFifteen = 8,  ///< A 4 × 4 picture on a 4 × 4 grid, less its last tile.
    kGroupWalled = 9,   ///< Three cells of the spare column are blocked.
};

/// The cell of each tile, by its number.
using TileCells = std::map<int, engine::Vec2>;

/// The invisible tiles that block cells for `kGroupWalled`.
constexpr int kFirstBlockerNumber = 21;
constexpr std::array<engine::Vec2, 3> kBlockerCells{{{4, 0}, {4, 1}, {4, 2}}};

bool isBlockerCell(int group, engine::Vec2 cell);
bool showsThumbnail(int group);

/// Columns and rows of picture tiles; nothing when the group keeps the size that is in force.
std::optional<engine::Size> puzzleSizeFor(int group, int level);

/// The side of one tile's cut of the picture; 0 for a puzzle that is neither 3 nor 4 columns wide.
float cutSideFor(int columns);
/// The side to which every cut is scaled.
constexpr float kStandardCutSide = 150;

engine::Vec2 homeCellOf(int number, int columns);
/// Every tile that the group plays with, on its home cell.
TileCells solvedCells(int group, engine::Size puzzle);

/// Whether the tiles form the whole picture, wherever on the grid.
bool formsPicture(const TileCells& cells, engine::Size puzzle);

/// For a square grid with a single free cell, whose home is the last cell: whether sliding can solve it.
bool isSolvableWithOneGap(const TileCells& cells, int gridWidth);

/// For a tile that has moved that many pixels since the last check.
float dragSoundVolume(float distance);
/// Which of the seven knocks, from 1, suits a tile that stops after that many pixels; 0 for none.
int borderSoundNumber(float distance, bool released);
