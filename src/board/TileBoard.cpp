/*
 * Keeps two records in step: the gids in the grid and the tile references in `_tiles`, both
 * indexed by row, then column. A move takes the tile off its recorded cells, lets it record the
 * new ones and stores it again, in that order. Walks look up each tile only on reaching its cell,
 * so a visitor sees what earlier visits changed. The grid must be configured before tiles are
 * stored, and the game layer set before anything is drawn, scaled or touched.
 */
#include "board/TileBoard.h"

#include "board/CBoard.h"
#include "board/CBoardNN.h"
#include "board/CellMath.h"
#include "board/Shuffle.h"
#include "board/pushpBoard.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBackgroundZOrder = -10;
constexpr ColorF kDebugFrameColor{0, 1, 0, 1};

} // namespace

// Set-up and geometry

template <class Tile, class Grid>
TileBoard<Tile, Grid>::TileBoard() = default;

template <class Tile, class Grid>
TileBoard<Tile, Grid>::~TileBoard() {
    _grid.dumplayerInfo();
    // The layer is held weakly, so it may be gone before the board is.
    if (_clearsLayer && _tileLayer)
        _tileLayer->removeChildren();
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::initWithMapCfg(const MapCfgKernal& config) {
    // The grid comes first, because the table below takes its size from it. A second call lets go
    // of the stored tiles but leaves them on the layer.
    _grid.setUpWithUserMap(config);
    _dirs = _grid.getMapDirArr();
    _tiles.assign(_grid.getRows(), std::vector<Ref<Tile>>(_grid.getCols()));
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::setGameLayer(Node* layer, bool debug, bool clearOnDestroy) {
    _tileLayer = layer;
    _clearsLayer = clearOnDestroy;
    if (debug) {
        _grid.addDebugLayersTo(layer);
        drawDebugFrame(layer);
    }
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::drawDebugFrame(Node* layer) {
    debugDrawLayer(layer, kDebugFrameColor);
}

template <class Tile, class Grid>
float TileBoard<Tile, Grid>::autoScaleGameLayer(int fit, float margin) {
    const float byWidth = _grid.getContainerSz().width / (_grid.getMapWidthPx() + 2 * margin);
    const float byHeight = _grid.getContainerSz().height / (_grid.getMapHeightPx() + 2 * margin);
    // Any other value of `fit` takes the smaller scale, so both sides fit. A 600 by 900 container
    // and a 500 by 500 grid with margin 50 give 1 by width and 1.5 by height, hence 1.
    const float scale = fit == kBoardFitWidth    ? byWidth
                        : fit == kBoardFitHeight ? byHeight
                                                 : std::min(byWidth, byHeight);
    _tileLayer->setScale(scale);
    return scale;
}

template <class Tile, class Grid>
Vec2 TileBoard<Tile, Grid>::position(const Vec2& cell, eTileAnchor anchor) const {
    return _grid.positionAtAnchor(cell, anchor);
}

template <class Tile, class Grid>
std::pair<Vec2, Tile*> TileBoard<Tile, Grid>::touchAt(const Touch& touch) const {
    // The layer's own space takes its scaling into account, so touches still match after
    // `autoScaleGameLayer`.
    const Vec2 cell = _grid.tposAt(_tileLayer->toLocal(touch.position));
    return {cell, tileAt(cell)};
}

// Backgrounds and labels

template <class Tile, class Grid>
Sprite* TileBoard<Tile, Grid>::createBoardBk(const std::string& name, int rotation, bool nineSlice, float margin) {
    if (name.empty())
        return nullptr;
    const Ref<Sprite> background = nineSlice ? Ref<Sprite>(NinePatch::fromImage(name)) : getSpriteU(name);
    if (!background)
        return nullptr;
    const int width = _grid.getMapWidthPx();
    const int height = _grid.getMapHeightPx();
    // Only a nine-slice picture is stretched; a plain one keeps its size, and the margin has no
    // effect on it.
    if (nineSlice)
        background->setSize({width + 2 * margin, height + 2 * margin});
    background->setRotation(static_cast<float>(rotation));
    // The offset is the grid's lower-left corner, so half the size on each axis leads to the
    // centre.
    background->setPosition(_grid.getMapOffset() + Vec2{width / 2, height / 2});
    _tileLayer->addChild(background, kBackgroundZOrder);
    return background;
}

template <class Tile, class Grid>
SpriteBatch* TileBoard<Tile, Grid>::createBkSprites(const std::string& batchFile, const std::string& name,
                                                    const SpriteSetup& setUp, int zOrder) {
    // This wrapper is never empty itself, so the test for a missing `setUp` has to be made inside
    // it.
    const auto setUpEither = [&](Sprite* sprite, const Vec2& cell, int) {
        if (setUp)
            setUp(sprite, cell);
    };
    return createBkSpritesCross(batchFile, {name, name}, setUpEither, zOrder);
}

template <class Tile, class Grid>
SpriteBatch* TileBoard<Tile, Grid>::createBkSpritesCross(const std::string& batchFile,
                                                         const std::vector<std::string>& names,
                                                         const CrossSpriteSetup& setUp, int zOrder) {
    const Ref<SpriteBatch> batch = SpriteBatch::fromFile(batchFile);
    _tileLayer->addChild(batch, zOrder);
    // Goes by the tiles stored at this moment: cells that are already occupied get no picture, and
    // later changes to the board add or remove none.
    for (const Vec2& cell : blankPosArr()) {
        // Neighbours in a row or column alternate: (2,1) gives 1 and the second name, (2,2) gives
        // 0 and the first.
        const int index = (columnOf(cell) + rowOf(cell)) % 2;
        if (index >= std::ssize(names) || names[index].empty())
            continue;
        const Ref<Sprite> sprite = getSpriteU(names[index]);
        if (!sprite)
            continue;
        sprite->setPosition(position(cell, kAnchorCenter));
        batch->addChild(sprite);
        // Called after placing and adding, so the callback can override the position.
        if (setUp)
            setUp(sprite, cell, index);
    }
    return batch;
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::addFlowFntLabel(const std::string& text, const std::string& fntFile, const Vec2& cell,
                                            const LabelSetup& setUp, float seconds, const Vec2& offset, int zOrder) {
    const auto label = make<BitmapLabel>(fntFile, text);
    label->setPosition(position(cell, kAnchorCenter));
    _tileLayer->addChild(label, zOrder);
    // Runs before the action starts, so the label is fully dressed when it begins to float.
    if (setUp)
        setUp(label);
    label->run(act::sequence(act::moveBy(seconds, offset), act::removeSelf()));
}

// Storage

template <class Tile, class Grid>
int TileBoard<Tile, Grid>::tilesNum() const {
    // Counts the cells of the grid, occupied or not.
    return static_cast<int>(_grid.getMapSz().width * _grid.getMapSz().height);
}

template <class Tile, class Grid>
Tile* TileBoard<Tile, Grid>::tileAt(const Vec2& cell) const {
    // The bounds test must come first, since the cell indexes the table directly. Callers may
    // therefore pass cells outside the grid and get null.
    return _grid.beValidLoc(cell) ? _tiles[rowOf(cell)][columnOf(cell)].get() : nullptr;
}

template <class Tile, class Grid>
Tile* TileBoard<Tile, Grid>::tileAtDir(const Vec2& cell, eDir dir) const {
    return tileAt(_grid.tposAtTpos(cell, dir));
}

template <class Tile, class Grid>
bool TileBoard<Tile, Grid>::isBlankAt(const Vec2& cell) const {
    // A cell without a tile is still not blank here if its gid was set to something other than the
    // default. This is how a gid alone can stop a slide.
    return _grid.beValidLoc(cell) && _grid.tileGidAt(cell) == _grid.getDefValue();
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::store(const Vec2& cell, Tile* tile) {
    // Cells outside are skipped, so a tile of several cells may hang over the edge.
    if (!_grid.beValidLoc(cell))
        return;
    // The gid is a copy of the tile's value at this moment; later changes of value must go through
    // `changeTileValue` to reach the grid.
    _grid.setTileGidAt(cell, tile ? tile->getValue() : _grid.getDefValue());
    _tiles[rowOf(cell)][columnOf(cell)] = tile;
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::insertTile(Tile* tile, Vec2 cell) {
    // A given cell is the only one written, even if the tile covers more. That is why `CBoardNN`
    // stores its moved tiles without passing a cell.
    if (cell.x != kNoCell.x) {
        store(cell, tile);
        return;
    }
    for (const Vec2& covered : tile->coveredCells())
        store(covered, tile);
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::removeTile(Tile* tile) {
    const auto cells = tile->coveredCells();
    // A tile whose first cell has been taken over by another no longer finds itself there. Leaving
    // here keeps the newcomer stored.
    if (cells.empty() || tileAt(cells.front()) != tile)
        return;
    // The board may hold the last reference, and a `CEntityNN` hands out a view into its own list
    // of cells. The tile must outlive the loop that reads them.
    const Ref<Tile> held = tile;
    for (const Vec2& cell : cells)
        store(cell, nullptr);
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::removeAllTiles() {
    eachTile([this](const Vec2&, Tile* tile, int) {
        // Keeps the tile alive between leaving the board and leaving its parent. A tile of several
        // cells is cleared from all of them at once, so its later cells come up as null.
        if (const Ref<Tile> held = tile) {
            removeTile(tile);
            tile->removeFromParent();
        }
        return false;
    });
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::moveTileInstant(Tile* tile, Vec2 cell) {
    const Ref<Tile> held = tile;
    // Must precede the move: removal goes by the recorded cells, which the move overwrites.
    removeTile(tile);
    tile->moveToInstant(cell);
    storeMovedTile(tile, cell);
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::moveTile(Tile* tile, Vec2 cell, int steps, std::function<void()> done) {
    const Ref<Tile> held = tile;
    removeTile(tile);
    tile->moveTo(cell, steps, std::move(done));
    // The tile is stored at its destination within this call, without waiting for `done`. Queries
    // see the new place at once.
    storeMovedTile(tile, cell);
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::changeTileValue(Tile* tile, int value) {
    // The value is set first and then read back for the grid. The recorded cells are written
    // without a check, so the tile must be on the board.
    tile->setValue(value);
    for (const Vec2& cell : tile->coveredCells())
        _grid.setTileGidAt(cell, tile->getValue());
}

// Walks and queries

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::eachTile(const LineVisitor& visit, eDir dir, bool reverse, bool serpentine, int startIndex,
                                     bool onlyStart) const {
    // The lookup happens per visit rather than up front, which is what lets visitors move or
    // remove tiles during the walk.
    const auto visitCell = [&](const Vec2& cell, int line) { return visit(cell, tileAt(cell), line); };
    _grid.travelAtDir(dir, visitCell, reverse, serpentine, startIndex, onlyStart);
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::randomEachTile(const CellVisitor& visit) const {
    _grid.travelRandom([&](const Vec2& cell) { return visit(cell, tileAt(cell)); });
}

template <class Tile, class Grid>
BoardPosInfo<Tile> TileBoard<Tile, Grid>::posInfo() const {
    // A snapshot with plain pointers: it does not follow later moves and keeps no tile alive. The
    // queries below build a new one at each call, walking the whole grid.
    BoardPosInfo<Tile> info;
    eachTile([&](const Vec2& cell, Tile* tile, int) {
        info.allTposes.push_back(cell);
        (tile ? info.tileTposes : info.blankTposes).push_back(cell);
        if (tile)
            info.tiles.push_back(tile);
        return false;
    });
    return info;
}

template <class Tile, class Grid>
std::vector<Tile*> TileBoard<Tile, Grid>::tilesArr(bool shuffle, const std::function<bool(Tile*)>& exclude) const {
    std::vector<Tile*> tiles = posInfo().tiles;
    // Tiles for which `exclude` returns true are dropped, before the shuffle, so the order drawn
    // depends on how many remain.
    if (exclude)
        std::erase_if(tiles, exclude);
    if (shuffle)
        shuffleByClock(tiles);
    return tiles;
}

template <class Tile, class Grid>
std::vector<Vec2> TileBoard<Tile, Grid>::blankPosArr(bool shuffle, const Cells& excluded) const {
    Cells cells = posInfo().blankTposes;
    std::erase_if(cells, [&](const Vec2& cell) { return isAmong(cell, excluded); });
    if (shuffle)
        shuffleByClock(cells);
    return cells;
}

template <class Tile, class Grid>
bool TileBoard<Tile, Grid>::hasBlankPos() const {
    return !blankPosArr().empty();
}

template <class Tile, class Grid>
bool TileBoard<Tile, Grid>::beAllBlankPos() const {
    // Both counts go by cells and stored tiles; gids play no part.
    return std::ssize(blankPosArr()) == tilesNum();
}

template <class Tile, class Grid>
Vec2 TileBoard<Tile, Grid>::randomBlankPos() const {
    const Cells cells = blankPosArr();
    // An empty list has no index to draw, so it is caught first.
    return cells.empty() ? kNoCell : cells[rng().below(static_cast<int>(cells.size()))];
}

template <class Tile, class Grid>
std::map<int, std::vector<Vec2>> TileBoard<Tile, Grid>::gidStatInfo(const Cells& excluded) const {
    std::map<int, Cells> cellsByGid;
    for (const Vec2& cell : posInfo().allTposes) {
        // Grouped by gid and not by stored tile, so empty cells appear under the default gid.
        if (!isAmong(cell, excluded))
            cellsByGid[_grid.tileGidAt(cell)].push_back(cell);
    }
    return cellsByGid;
}

template <class Tile, class Grid>
FarthestPosInfo TileBoard<Tile, Grid>::findFarthestPosition(Vec2 start, eDir dir, const Vec2& stop) const {
    Vec2 cell = start;
    // `count` includes the starting cell. Sliding right from column 0 with columns 1 and 2 blank
    // and 3 taken ends at column 2 with `next` 3 and `count` 3, a slide of 2.
    for (int count = 1;; ++count) {
        if (cell == stop || !isStepDir(dir))
            return {cell, cell, count};
        const Vec2 next = _grid.tposAtTpos(cell, dir);
        // Cells outside the grid are never blank, so this also ends the slide at the edge. The
        // starting cell itself is not tested and may hold the sliding tile.
        if (!isBlankAt(next))
            return {cell, next, count};
        cell = next;
    }
}

// Moves of the whole board

template <class Tile, class Grid>
std::pair<bool, int> TileBoard<Tile, Grid>::dealHeavy(eDir dir) {
    int longest = 0;
    const auto drop = [&](const Vec2& cell, Tile* tile, int) {
        if (!tile)
            return false;
        const FarthestPosInfo slide = findFarthestPosition(cell, dir);
        if (slide.farthest != cell) {
            moveTile(tile, slide.farthest, slide.count - 1);
            longest = std::max(longest, slide.count - 1);
        }
        return false;
    };
    // Tiles nearest the edge that `dir` points at have to move first. With tiles in columns 1 and
    // 3 falling left, 1 goes to 0 and then 3 to 1, for a longest slide of 2. In the opposite order
    // 3 would stop at 2 and leave a gap.
    eachTile(drop, dir);
    return {longest > 0, longest};
}

template <class Tile, class Grid>
std::pair<bool, int> TileBoard<Tile, Grid>::dealHeavy2(eDir dir, int startIndex, bool reverse, eDir slideDir) {
    Vec2 first = kNoCell;
    int longest = 0;
    const auto shiftLine = [&](const Vec2& cell, Tile* tile, int) {
        // The first cell visited, with or without a tile, is the limit for all slides of this
        // call.
        if (first == kNoCell)
            first = cell;
        if (!tile)
            return false;
        const FarthestPosInfo slide = findFarthestPosition(cell, slideDir, first);
        if (slide.farthest != cell) {
            const int steps = slide.count - 1;
            moveTile(tile, slide.farthest, steps);
            // The edge tile has moved by now; the line behind it follows by the same number of
            // steps, wherever its own tiles stand.
            carryLine(cell, gDirOp[dir], slideDir, steps);
            longest = std::max(longest, steps);
        }
        return false;
    };
    eachTile(shiftLine, dir, reverse, false, startIndex, true);
    return {longest > 0, longest};
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::carryLine(const Vec2& edgeCell, eDir lineDir, eDir slideDir, int steps) {
    // Begins one cell behind the edge, because the caller has already moved the edge tile.
    for (Vec2 cell = _grid.tposAtTpos(edgeCell, lineDir); _grid.beValidLoc(cell);
         cell = _grid.tposAtTpos(cell, lineDir)) {
        if (Tile* tile = tileAt(cell)) {
            Vec2 destination = cell;
            // Stepped cell by cell, since on staggered hexagons the offset of a step can differ
            // from one row or column to the next.
            for (int step = 0; step < steps; ++step)
                destination = _grid.tposAtTpos(destination, slideDir);
            moveTile(tile, destination, steps);
        }
    }
}

template <class Tile, class Grid>
void TileBoard<Tile, Grid>::randomBoard(bool onlyTileCells, bool instant) {
    const BoardPosInfo<Tile> info = posInfo();
    // Either list is at least as long as the list of tiles, so each tile finds a destination at
    // its own index.
    Cells destinations = onlyTileCells ? info.tileTposes : info.allTposes;
    shuffleByClock(destinations);

    // A tile may lose its cell to another before its own turn comes.
    const std::vector<Ref<Tile>> tiles(info.tiles.begin(), info.tiles.end());
    // When a tile lands on the cell of one that has yet to move, it replaces that tile there. The
    // check in `removeTile` then keeps the later tile from clearing the newcomer.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (instant)
            moveTileInstant(tiles[i], destinations[i]);
        else
            moveTile(tiles[i], destinations[i], 1);
    }
    _grid.dumplayerInfo();
}

// The member templates are defined in this file, so a new pair of tile and grid needs its own line
// here, or its users will not link.
template class TileBoard<CEntity, CMapAssisant>;
template class TileBoard<CEntityNN, CMapAssisant>;
template class TileBoard<pushpEntity, pushpMapAssisant>;
