/*
 * Builds the board configurations in code: setGrid fills the part that block and jigsaw boards
 * share, and the builders add shape settings and image names for the block boards. initMapCfgs has
 * to run before a board copies its configuration.
 */
#include "data/MapCfg.h"

#include "framework/util/Numbers.h"

using engine::Size;

std::vector<MapCfg> g_mapCfg(4);
MapCfgJigsaw g_jigsawCfg;

namespace {

constexpr int kEmptyGid = -1;
constexpr int kBlockedGid = -3;
constexpr int kShapeSlots = 3;

void setGrid(MapCfgKernal& config, eMapType layout, Size cells, Size cellSize) {
    config.mapOrientation = layout;
    config.mapSz = cells;
    config.tileSz = cellSize;
    config.defValue = kEmptyGid;
    config.blockedValue = kBlockedGid;
}

MapCfg squareBoard(int side) {
    MapCfg board;
    setGrid(board, kMapSquare, {side, side}, {74, 74});
    board.shapeSlots = kShapeSlots;
    board.baseSpecies = 8;
    board.bkImg = "orthbk";
    board.hintImg = "orthHint";
    board.shadowImg = "orthShadow";
    board.tileImg = "orth";
    board.shapeGridSz = {5, 5};
    return board;
}

MapCfg hexagonBoard() {
    constexpr float kCellWidth = 70;
    MapCfg board;
    setGrid(board, kMapHexRows, {9, 9}, {kCellWidth, hexH2W(kCellWidth)});
    board.shapeSlots = kShapeSlots;
    board.baseSpecies = 21;
    board.bkImg = "hexbk";
    board.hintImg = "hexHint";
    board.shadowImg = "hexShadow";
    board.tileImg = "hex";
    board.shapeGridSz = {4, 4};
    // These cut the grid's corners, so that the cells left to play on form a hexagon.
    board.presetCells = {{0, 0}, {1, 0}, {7, 0}, {8, 0}, {0, 1}, {7, 1}, {8, 1}, {0, 2}, {8, 2}, {8, 3},
                         {8, 5}, {0, 6}, {8, 6}, {0, 7}, {7, 7}, {8, 7}, {0, 8}, {1, 8}, {7, 8}, {8, 8}};
    // Of the 81 cells 20 are blocked, which leaves 61 in rows of 5, 6, 7, 8, 9, 8, 7, 6 and 5.
    return board;
}

} // namespace

void initMapCfgs() {
    // The position is the board type, so the order must stay.
    g_mapCfg = {squareBoard(10), squareBoard(10), hexagonBoard(), squareBoard(8)};
    // Six cells of 126 make 756 across and eight make 1008 down, the size of the picture area.
    setGrid(g_jigsawCfg, kMapSquare, {6, 8}, {126, 126});
}
