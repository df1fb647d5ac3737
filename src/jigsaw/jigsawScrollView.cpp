/*
 * Keeps the list of cells and converts between slot numbers and places in the container. A change
 * to the row takes two steps: updateCellIdx renumbers the tags, then the cells are sent to the
 * slots that their tags name. The second step does nothing unless _layoutDirty is set, which
 * settleCells does first. A lifted cell has a negative tag, so both steps pass over it while the
 * finger moves it.
 */
#include "jigsaw/jigsawScrollView.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr float kFirstSlotX = 65;
constexpr float kCellGap = 1;
/// A cell within this share of its width from a slot counts as being there.
constexpr float kSlotTolerance = 0.1f;
constexpr float kShiftSeconds = 0.1f;

} // namespace

// The view size must be set before the content size, whose insets are computed from it, and both
// before relocateContainer, which reads them. Clipping is off so that a lifted cell still shows
// outside the tray.
void jigsawScrollView::setCellSize(Size size, int count) {
    _cells.clear();
    _liftedCell.reset();
    _cellSize = size;
    setViewSize({director().windowSize().width, size.height});
    fitContentTo(count);
    setDirection(Direction::Horizontal);
    setClippingToBounds(false);
    stopDeaccelerating();
    stopAnimatedContentOffset();
    relocateContainer(false);
}

void jigsawScrollView::fitContentTo(int count) {
    // The true count is kept, even 0, because TouchEndCheck compares it with the number of cells;
    // just the width is taken for at least one.
    _contentCellCount = count;
    setContentSize({std::floor(getZoomWidth(std::max(1, count))), _cellSize.height});
}

int jigsawScrollView::addCell(Node* node, Size naturalSize) {
    _naturalCellSize = naturalSize;
    return appendCell(node, naturalSize);
}

int jigsawScrollView::appendCell(Node* node, Size naturalSize) {
    if (_cellSize.width == 0)
        _cellSize = naturalSize;
    fitToCell(node, naturalSize);
    // Slot and tag are the count before the cell joins the list, so the first cell gets 0.
    node->setPosition(getIdxPostion(cellCount()));
    addChild(node, kCellZ, cellCount());
    _cells.emplace_back(node);
    return cellCount();
}

void jigsawScrollView::fitToCell(Node* node, Size naturalSize) const {
    // An empty size would divide by zero, so such a node keeps its scale.
    if (!naturalSize.isEmpty())
        node->setScale(_cellSize.width / naturalSize.width, _cellSize.height / naturalSize.height);
}

Ref<Node> jigsawScrollView::removeCell(int tag) {
    // This reference keeps the node alive once the list has let go of it. It is null if no cell
    // has the tag.
    const Ref<Node> cell = getCell(tag);
    std::erase_if(_cells, [&](const Ref<Node>& other) { return other.get() == cell.get(); });
    if (cell.get() == _liftedCell.get())
        _liftedCell.reset();
    return cell;
}

void jigsawScrollView::clearCells() {
    _cells.clear();
    _liftedCell.reset();
    _armedIndex = _hoverIndex = kNoIndex;
    _container->removeChildren();
}

Node* jigsawScrollView::getCell(int tag) const {
    const auto found = std::ranges::find(_cells, tag, &Node::tag);
    return found == _cells.end() ? nullptr : found->get();
}

Node* jigsawScrollView::getCell(Vec2 point) const {
    return getCell(getPostionIdx(point));
}

std::vector<Node*> jigsawScrollView::cellsBySlot() const {
    std::vector<Node*> cells(_cells.begin(), _cells.end());
    std::ranges::sort(cells, {}, [](const Node* cell) {
        const bool seated = cell->tag() >= 0;
        // A cell lifted from slot 2 has tag ~2 = -3 and sorts as (2, false), just before the cell
        // that has since closed up into slot 2, (2, true).
        return std::pair(seated ? cell->tag() : ~cell->tag(), seated);
    });
    return cells;
}

Vec2 jigsawScrollView::getIdxPostion(int index) const {
    return index == kNoIndex ? Vec2{} : Vec2{getZoomWidth(index) + kFirstSlotX, _cellSize.height / 2};
}

int jigsawScrollView::getPostionIdx(Vec2 point) const {
    // Rounds to the nearest slot. With cells 100 wide, slots are 101 apart: x = 267 gives 2, and x
    // = 10 gives -1 and so kNoIndex. There is no upper bound, so the index may lie past the last
    // cell.
    const auto index = static_cast<int>(std::lround((point.x - kFirstSlotX) / getZoomWidth(1)));
    return index < 0 ? kNoIndex : index;
}

float jigsawScrollView::getZoomWidth(int count) const {
    return static_cast<float>(count) * (_cellSize.width + kCellGap);
}

void jigsawScrollView::updateCellIdx(int index, bool makeRoom) {
    for (Node* cell : _cells) {
        // Closing slot 2 turns tags 3 and 4 into 2 and 3; opening it turns 2 and 3 into 3 and 4.
        // The bound of 0 leaves a lifted cell's negative tag alone.
        if (cell->tag() >= std::max(0, makeRoom ? index : index + 1))
            cell->setTag(cell->tag() + (makeRoom ? 1 : -1));
    }
}

/// Gives whether the cell had to move. One that is near its slot may have just set off for another.
bool jigsawScrollView::sendToSlot(Node* cell, int index, bool animated) const {
    const Vec2 slot = getIdxPostion(index);
    if (cell->actionCount() == 0 && cell->position().distanceTo(slot) <= kSlotTolerance * _cellSize.width)
        return false;
    cell->stopActions();
    if (animated)
        cell->run(act::moveTo(kShiftSeconds, slot));
    else
        cell->setPosition(slot);
    return true;
}

void jigsawScrollView::updateCellPostion(bool animated) {
    // The flag is cleared first and set again if a cell had to move, so it stays clear only after
    // a pass that found the seated cells at rest.
    if (!std::exchange(_layoutDirty, false))
        return;
    for (Node* cell : _cells) {
        if (cell->tag() >= 0 && sendToSlot(cell, cell->tag(), animated))
            _layoutDirty = true;
    }
}

void jigsawScrollView::settleCells(bool animated) {
    _layoutDirty = true;
    updateCellPostion(animated);
}

void jigsawScrollView::refreshCellPostion() {
    _hoverIndex = kNoIndex;
    settleCells(false);
}

bool jigsawScrollView::isInScrollView(Vec2 point) const {
    return Rect({}, getViewRect().size).contains(point);
}

bool jigsawScrollView::isOnScrollViewHorizontalLine(Vec2 point) const {
    return point.y > 0 && point.y < getViewRect().size.height;
}

bool jigsawScrollView::checkIsCanMove(Vec2 offset) const {
    if (_direction == Direction::Both)
        return false;
    const auto along = [this](Vec2 vector) { return _direction == Direction::Vertical ? vector.y : vector.x; };
    // For a view of 1000, content of 1500 and limits of 50, atEnd is -500, so offsets above 50 or
    // below -550 are beyond the limits.
    const float atEnd = along(_viewSize.toVec2() - getContentSize().toVec2());
    return (_mapMinOffset != kNoLimit && along(offset) > _mapMinOffset) ||
           (_mapMaxOffset != kNoLimit && along(offset) < atEnd - _mapMaxOffset);
}
