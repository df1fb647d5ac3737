/*
 * Builds one offered shape out of block sprites and redraws them as the shape rests in its slot,
 * is dragged over the board or cannot be placed. A small private grid, with the board's tile
 * settings but the shape's own size, supplies positions and tells which blocks touch. The
 * constructor fills that grid, measures the shape and then creates the sprites; later changes go
 * through redraw, which treats a block, its shadow and the coin together. The blocks are kept in
 * the order of cells(), and every index relies on that. The board is held by reference and must
 * outlive the shape.
 */
#include "blocks/CVossaShape3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/Points.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace blocks;
using namespace engine;

namespace {

// Marks the shape's own cells in its private grid, where drawBlock looks for joined neighbours.
constexpr int kOwnCell = 1;
constexpr int kShadowZ = -1000;
constexpr int kCoinZ = 10;
// With this shapeTileStyle the ghost is made of real blocks; other values use a hint picture.
constexpr int kGhostOfBlocks = 2;
constexpr Vec2 kCentre{0.5f, 0.5f};
/// A shape at rest shows the pictures of the cells from this many rows above the board's bottom edge downward.
constexpr int kRowsAboveEdge = 3;
constexpr float kLandedShadowHeight = 0.7f;

} // namespace

CVossaShape3D::CVossaShape3D(const CVossaBoard3D& board, Offer offer, Pattern pattern, Vec2 slotCentre, int slot)
    : _board(board), _offer(std::move(offer)), _pattern(std::move(pattern)), _slot(slot), _slotCentre(slotCentre) {
    // Copies the board's settings so that the tiles keep their geometry, and changes only the map
    // size and the container size.
    MapCfgKernal config = board.config();
    config.mapSz = board.config().shapeGridSz;
    config.containerSz = {};
    _grid.setUpWithUserMap(config);
    // The cells must be marked before createTiles, as drawing a block asks the grid for its
    // neighbours.
    for (const Cell cell : cells())
        _grid.setTileGidAt(toPoint(cell), kOwnCell);

    setAnchor(kCentre);
    setSize({_grid.getMapWidthPx(), _grid.getMapHeightPx()});
    setScale(board.slotScale());
    setFadesChildren(true);
    setTintsChildren(true);
    // Has to come before the tiles are created, because imageCellAtRest uses the margins.
    if (g_bCfg->shapeOwnPos)
        measure();
    setPosition(home());
    createTiles();
}

// The ghost is never made a child of the shape, so it would stay behind if it were not removed
// here.
CVossaShape3D::~CVossaShape3D() {
    if (_ghost)
        _ghost->removeFromParent();
}

// Finds the empty columns and rows around the pattern, and the offset that centres its visible
// part. The pattern must have at least one cell, as the minimum and maximum of an empty range are
// undefined.
void CVossaShape3D::measure() {
    const auto [leftmost, rightmost] = std::ranges::minmax(cells(), {}, &Cell::x);
    // In a grid of five columns, a shape filling columns 1 and 2 has a left margin of 1 and a
    // right margin of 5 - 1 - 2 = 2.
    _leftMargin = leftmost.x;
    _rightMargin = _grid.getCols() - 1 - rightmost.x;
    _bottomMargin = _grid.getRows() - 1 - std::ranges::max(cells(), {}, &Cell::y).y;

    // Measured in points, which also covers the staggered and overlapping rows of the hexagonal grid.
    const auto centreX = [this](Cell cell) { return centreOf(cell).x; };
    const auto [left, right] = std::ranges::minmax(cells(), {}, centreX);
    const float bottom = _grid.positionAtAnchor({0, _grid.getRows() - 1 - _bottomMargin}, kAnchorBottomLeft).y;
    // With a width of 100 and outer centres at 10 and 50, the shape's middle lies at 30 and has to
    // move right by 20; a slot scale of 0.5 makes that 10. The second part brings the lowest
    // filled row down to the bottom edge.
    _homeOffset = Vec2((size().width - centreX(left) - centreX(right)) / 2, -bottom) * _board.slotScale();
}

// Redraws because the picture cells depend on the slot. The node itself is not moved here.
void CVossaShape3D::assignSlot(int slot, Vec2 slotCentre) {
    _slot = slot;
    _slotCentre = slotCentre;
    updateShapeColorNormal();
}

Vec2 CVossaShape3D::centreOf(Cell cell) const {
    return _grid.positionAtAnchor(toPoint(cell), kAnchorCenter);
}

Cell CVossaShape3D::imageCellAtRest(Cell cell) const {
    // The outer slots push the shape against their side of the picture window.
    const int shift = _slot == 0 ? -_leftMargin : _slot == 1 ? 2 : 3 + _rightMargin;
    // In slot 0 the leftmost cell lands in column 0. In the last slot, with five columns and a
    // right margin of 2, the rightmost cell 2 lands in column 2 + 3 + 2 = 7, as a shape without a
    // margin would. The bottom margin likewise puts the lowest filled row on the same picture row
    // for every shape.
    return {cell.x + shift, cell.y + _bottomMargin + _board.gridSize().rows - kRowsAboveEdge};
}

// Has the shape's size and anchor, so positions from centreOf fit the overlay's children
// unchanged.
Ref<Node> CVossaShape3D::createOverlay() const {
    const auto node = make<Node>();
    node->setSize(size());
    node->setAnchor(kCentre);
    node->setFadesChildren(true);
    return node;
}

Ref<Sprite> CVossaShape3D::createSmallBlock(Cell cell, int value) const {
    const auto sprite = make<Sprite>();
    drawBlock(*sprite, cell, imageCellAtRest(cell), value, false);
    sprite->setZOrder(_board.images().perspective().getTileZorder(imageCellAtRest(cell)));
    sprite->setPosition(centreOf(cell));
    sprite->setScale(g_bCfg->tileScale);
    return sprite;
}

void CVossaShape3D::createTiles() {
    const Ref<Node> shadows = g_bCfg->shapeParam2 ? createOverlay() : nullptr;
    if (shadows)
        addNode2Center(this, shadows, kShadowZ);
    for (const Cell cell : cells()) {
        Block& block = _blocks.emplace_back(Block{createSmallBlock(cell, tileValue()), nullptr});
        addChild(block.sprite);
        if (shadows) {
            block.shadow = make<Sprite>();
            block.shadow->setPosition(centreOf(cell));
            block.shadow->setScale(g_bCfg->shapeScaleFactor);
            shadows->addChild(block.shadow);
        }
    }
    // A coin cell outside the pattern simply gives no coin. Otherwise the coin is a child of its
    // block and moves with it.
    if (_offer.coin != kCoinNone && _offer.coinCell >= 0 && _offer.coinCell < std::ssize(_blocks)) {
        _coin = make<Sprite>();
        _blocks[_offer.coinCell].sprite->addChild(_coin, kCoinZ);
    }
    if (g_bCfg->shapeParam1)
        createGhost();
    // The shadows and the coin were created without pictures and get them from this first redraw.
    updateShapeColorNormal();
}

// Only builds the ghost; it is not attached to any parent here.
void CVossaShape3D::createGhost() {
    _ghost = createOverlay();
    for (const Cell cell : cells()) {
        const Ref<Sprite> sprite = g_bCfg->shapeTileStyle == kGhostOfBlocks ? createSmallBlock(cell, tileValue())
                                                                            : getSpriteU("orthHint_2.png");
        sprite->setPosition(centreOf(cell));
        sprite->setOpacity(g_bCfg->blockedShapeOpacity);
        _ghost->addChild(sprite);
    }
}

// The cell in the shape decides which sides are joined, while imageCell decides which picture is
// used. The two differ because the pictures follow a place on the board.
void CVossaShape3D::drawBlock(Sprite& sprite, Cell cell, Cell imageCell, int value, bool lit) const {
    const auto isJoined = [&](eDir direction) {
        const Vec2 neighbour = _grid.tposAtTpos(toPoint(cell), direction);
        // The range check comes first, as a block at the rim has neighbours outside the grid.
        return _grid.beValidLoc(neighbour) && _grid.tileGidAt(neighbour) == kOwnCell;
    };
    // Lit wins over grey, so a block in a line about to go lights up even if the shape is marked
    // unplaceable.
    const SplitMode mode = lit ? SplitMode::Lit : _unplaceable ? SplitMode::Grey : SplitMode::Normal;
    const TileImages& images = _board.images();
    images.draw(sprite, images.getTileImgShape(imageCell, std::to_string(value)), imageCell, isJoined, mode);
}

void CVossaShape3D::redraw(int index, Cell imageCell, int zOrder, const std::string& shadowImage, bool lit) {
    const Block& block = _blocks[index];
    drawBlock(*block.sprite, cells()[index], imageCell, tileValue(), lit);
    block.sprite->setZOrder(zOrder);
    if (block.shadow)
        drawAmongBlocks(*block.shadow, shadowImage);
    if (_coin && index == _offer.coinCell) {
        drawAmongBlocks(*_coin, getYinFuShape(_offer.coin), _unplaceable ? SplitMode::Grey : SplitMode::Normal);
        // Comes after drawBlock, since the position depends on the size of the block's present
        // picture.
        _coin->setPosition(block.sprite->size().center() + _board.images().topFaceOffset(imageCell));
    }
}

// Redraws the shape as it looks at rest, so any look from dragging is replaced too.
void CVossaShape3D::setUnplaceable(bool unplaceable) {
    _unplaceable = unplaceable;
    updateShapeColorNormal();
}

void CVossaShape3D::updateShapeColorNormal() {
    const TileImages& images = _board.images();
    for (int index = 0; index < std::ssize(_blocks); ++index) {
        const Cell imageCell = imageCellAtRest(cells()[index]);
        redraw(index, imageCell, images.perspective().getTileZorder(imageCell), images.shadowImage(), false);
    }
}

// Shows the shape as if dropped at the given cell: each block takes the picture for its place
// there and lights up if its cell lies in a line that would be erased.
void CVossaShape3D::updateShapeColorCanPut(const EraseResult& lines, Cell drop) {
    const Perspective& perspective = _board.images().perspective();
    // The covered cells and the picture cells must keep the order of cells(), as one index runs
    // through all three.
    const Cells covered = _board.field().coveredCells(cells(), drop);
    const Cells imageCells = perspective.imageCellsWhileDragged(covered);
    for (int index = 0; index < std::ssize(_blocks); ++index) {
        const Cell cell = covered[index];
        // The shadow's picture follows the value of the board tile under this block.
        redraw(index, imageCells[index], perspective.getTileZorder(imageCells[index]),
               formatText("orthShadow_A_%d.png", perspective.getBoardTileValue(cell)), posInEraseRange(cell, lines));
    }
}

void CVossaShape3D::showLiftedShadow() {
    for (const Block& block : _blocks)
        if (block.shadow)
            drawAmongBlocks(*block.shadow, "orthShadow2.png");
}

// Shadows fade while sinking to 0.7 of their present height, so a vertical scale of 0.5 ends at
// 0.35; their width stays. The ghost only fades, and remains owned by the shape until the
// destructor removes it.
void CVossaShape3D::fadeGroundMarks(float seconds) {
    for (const Block& block : _blocks) {
        if (Sprite* shadow = block.shadow)
            shadow->run(act::together(act::fadeOut(seconds),
                                      act::scaleTo(seconds, shadow->scaleX(), shadow->scaleY() * kLandedShadowHeight)));
    }
    if (_ghost)
        _ghost->run(act::fadeOut(seconds));
}
