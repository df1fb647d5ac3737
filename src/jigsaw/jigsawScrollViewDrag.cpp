// A touch in the tray scrolls it, until a drag from the middle of a cell turns upward and lifts that cell.
#include "engine/action/Actions.h"
#include "jigsaw/jigsawScrollView.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far from the row's centre line a drag can take hold of a cell.
constexpr float kGripReach = 25;
constexpr float kLiftDistance = 10;
/// Degrees, counter-clockwise from rightward.
constexpr float kLiftFromAngle = 45;
constexpr float kLiftToAngle = 110;

constexpr int kFewestCellsToScroll = 3;
constexpr float kInsertSeconds = 0.16f;
/// A row that has lost cells glides back within its ends from further than this.
constexpr float kFarFromStart = 10;

} // namespace

bool jigsawScrollView::isInDragZoom(Vec2 point) const {
    return std::abs(point.y - _cellSize.height / 2) < kGripReach;
}

bool jigsawScrollView::isWantDragOut(Vec2 start, Vec2 current) {
    const float angle = toDegrees((current - start).angle());
    return angle > kLiftFromAngle && angle < kLiftToAngle && start.distanceTo(current) > kLiftDistance;
}

bool jigsawScrollView::onTouchBegan(const Touch& touch) {
    const bool carriedByAnother = _liftedCell && !_touches.empty();
    return !carriedByAnother && beginTouch(touch);
}

void jigsawScrollView::onTouchMoved(const Touch& touch) {
    if (!isVisible() || onDragIn2Out(touch))
        return;
    if (cellCount() < kFewestCellsToScroll || getZoomWidth(cellCount()) < _viewSize.width)
        _container->setX(0);
    else
        moveTouch(touch);
}

void jigsawScrollView::onTouchEnded(const Touch& touch) {
    // The row does not glide on from a drag that became a lift.
    if (_liftedCell)
        forgetTouch(touch);
    if (isVisible())
        onDragIn2OutEnd(touch);
    endTouch(touch);
}

/// A lifted cell stays where it is, for the next touch to carry on.
void jigsawScrollView::onTouchCancelled(const Touch& touch) {
    _armedIndex = kNoIndex;
    forgetTouch(touch);
}

/// Gives whether the move is used up, and so must not scroll.
bool jigsawScrollView::onDragIn2Out(const Touch& touch) {
    const Vec2 inTray = toLocal(touch.position);
    const Vec2 inRow = _container->toLocal(touch.position);
    if (inTray.y < 0) {
        refreshCellPostion();
        if (_liftedCell)
            _liftedCell->setPosition(inRow);
        return true;
    }

    // A quick drag has left the cell's middle by its first move.
    if (touch.previous == touch.start)
        armAt(_container->toLocal(touch.start));
    if (!isInScrollView(inTray)) {
        if (!isOnScrollViewHorizontalLine(inTray))
            liftTo(inRow);
    } else if (_liftedCell) {
        onCellMove(touch);
        _liftedCell->setPosition(inRow);
    } else {
        armAt(inRow);
        if (isWantDragOut(_dragStartPoint, inRow))
            liftTo(inRow);
    }
    return _liftedCell != nullptr;
}

void jigsawScrollView::armAt(Vec2 point) {
    if (_liftedCell || _armedIndex != kNoIndex || !isInDragZoom(point))
        return;
    _armedIndex = getPostionIdx(point);
    _dragStartPoint = point;
}

void jigsawScrollView::liftTo(Vec2 point) {
    _hoverIndex = kNoIndex;
    if (_liftedCell) {
        _liftedCell->setPosition(point);
        return settleCells(false);
    }

    _liftedCell = getCell(_armedIndex);
    if (!_liftedCell)
        return;
    stopDeaccelerating();
    _liftedCell->stopActions();
    _liftedCell->setPosition(point);
    _liftedCell->setZOrder(kLiftedCellZ);
    _liftedCell->setTag(~_armedIndex);
    updateCellIdx(std::exchange(_armedIndex, kNoIndex), false);
    settleCells(true);
    if (_liftCallback)
        _liftCallback(_liftedCell, true);
}

void jigsawScrollView::onCellMove(const Touch& touch) {
    if (!isInScrollViewZoom(touch)) {
        _hoverIndex = kNoIndex;
        return updateCellPostion(false);
    }
    _layoutDirty = true;
    const Node* hovered = getCell(_container->toLocal(touch.position));
    if (!hovered || hovered->tag() == _hoverIndex)
        return;
    _hoverIndex = hovered->tag();
    for (Node* cell : _cells) {
        if (const int slot = cell->tag(); slot >= 0)
            sendToSlot(cell, slot < _hoverIndex ? slot : slot + 1, true);
    }
}

void jigsawScrollView::onCellAdd(const Touch& touch, Node* node) {
    _hoverIndex = kNoIndex;
    if (!isInScrollViewZoom(touch))
        return;
    const Vec2 inRow = _container->toLocal(touch.position);
    const int index = std::clamp(getPostionIdx(inRow), 0, cellCount() - (_liftedCell ? 1 : 0));
    updateCellIdx(index, true);
    _cells.emplace_back(node);

    fitToCell(node, _naturalCellSize);
    addChild(node, kCellZ, index);
    node->setPosition(inRow);
    node->stopActions();
    node->run(act::moveTo(kInsertSeconds, getIdxPostion(index)));
}

void jigsawScrollView::onDragOut2InEnd(const Touch& touch, Node* node) {
    onCellAdd(touch, node);
    settleCells(true);
    TouchEndCheck(touch);
}

void jigsawScrollView::onDragIn2OutEnd(const Touch& touch) {
    _armedIndex = kNoIndex;
    if (_liftedCell) {
        const Ref<Node> cell = removeCell(_liftedCell->tag());
        const bool below = toLocal(touch.position).y <= 0;
        if (below || !isInScrollViewZoom(touch)) {
            handOver(cell, touch, below);
        } else {
            onCellAdd(touch, cell);
            if (_liftCallback)
                _liftCallback(cell, false);
        }
    }
    settleCells(true);
    TouchEndCheck(touch);
}

/// Lets go of a cell that is still lifted, and fits the row to the cells that are left.
void jigsawScrollView::TouchEndCheck(const Touch& touch) {
    if (_liftedCell)
        handOver(removeCell(_liftedCell->tag()), touch, true);
    if (cellCount() != _contentCellCount) {
        fitContentTo(cellCount());
        if (std::abs(getContentOffset().x) > kFarFromStart)
            startDeaccelerating();
    }
}

void jigsawScrollView::handOver(Node* cell, const Touch& touch, bool belowOrSwept) {
    if (_dragOutCallback)
        _dragOutCallback(cell, touch, belowOrSwept);
    cell->removeFromParent();
}
