// The tray, and the touches that carry pieces between it and the board.
#include "board/CellMath.h"
#include "engine/scene/Director.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Nodes.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"
#include "jigsaw/PieceOrders.h"

using namespace engine;

namespace {

constexpr Vec2 kStripPosition{0, 90};
/// Keeps the first piece's knob on the screen.
constexpr float kTrayIndent = 16;
/// A piece with its knobs and some air around them.
constexpr Size kPieceExtent{210, 210};

/// The layout has the shelf behind the tray, so only a development build shows the strip itself.
constexpr Color kDebugStripColor{255, 0, 0, 255};
constexpr ColorF kDebugStripOutline{1, 1, 0, 1};

CPieceContainer* groupOf(Node* cell) {
    return static_cast<CPieceContainer*>(cell);
}

} // namespace

void CJigsawGameLayer::createTray() {
    const Ref<jigsawScrollView> tray = jigsawScrollView::create();
    tray->setDelegate(this);
    tray->setDirection(jigsawScrollView::Direction::Horizontal);
    tray->setClippingToBounds(false);
    tray->setBounceable(false);
    tray->setX(kTrayIndent);
    tray->addDrag2OutCallback([this](Node* cell, const Touch& touch, bool) { onDragOutOfTray(cell, touch); });
    tray->setLiftCallback([](Node* cell, bool lifted) { groupOf(cell)->setLifted(lifted); });

    const auto strip = make<ColorLayer>(g_release ? kTransparent : kDebugStripColor);
    strip->setPosition(kStripPosition);
    strip->addChild(tray);
    addChild(strip);
    _scrollBg = strip;
    _pcScrollView = tray;
    setBoardFinger(_boardFinger);
}

void CJigsawGameLayer::initPicesScrollView() {
    if (!_pcScrollView)
        createTray();
    const PieceGrid& grid = _board->pieceGrid();
    const std::vector<int> order = trayOrder(grid.pieceCount(), _board->pieceIdsOnBoard(), _board->getPidsInBottom());
    const Size cell = grid.cellSize / _board->getBoardScale();

    _scrollBg->setSize({director().windowSize().width, cell.height});
    // After a hint or the guide the tray still holds its pieces, which the new order lists again.
    _pcScrollView->clearCells();
    _pcScrollView->setCellSize(cell, static_cast<int>(order.size()));
    for (const int id : order)
        _pcScrollView->addCell(createPcToScrollView(id), kPieceExtent);
    showTray(true);
    if (!g_release)
        debugDrawLayer(_scrollBg, kDebugStripOutline);
}

void CJigsawGameLayer::jigsawScrollViewOver() {
    if (!_pcScrollView)
        return;
    _pcScrollView->clearCells();
    showTray(false);
}

void CJigsawGameLayer::showTray(bool shown) {
    _pcScrollView->setVisible(shown);
    _scrollBg->setVisible(shown);
}

Ref<CPieceContainer> CJigsawGameLayer::createPcToScrollView(int id) {
    const auto group = make<CPieceContainer>(id, Vec2{0, 0}, _board);
    group->setPosition(0, 0);
    return group;
}

json11::Json CJigsawGameLayer::getPiecesBottomProfile() const {
    std::vector<int> ids;
    if (_pcScrollView) {
        for (Node* cell : _pcScrollView->cellsBySlot())
            ids.push_back(groupOf(cell)->firstPieceId());
    }
    return ids;
}

bool CJigsawGameLayer::isTestBoardContainsId(int id) const {
    return isAmong(id, _board->pieceIdsOnBoard());
}

void CJigsawGameLayer::onDragOutOfTray(Node* cell, const Touch& touch) {
    const int id = groupOf(cell)->firstPieceId();
    if (!isTestBoardContainsId(id))
        _board->createPieceContainer(id, _board->touchAt(touch).first, _lyBoard->toLocal(touch.position));
}

/// A piece is carried over the board or over the tray, never under it: the side that holds it is drawn in front.
void CJigsawGameLayer::setBoardFinger(std::optional<int> finger) {
    _boardFinger = finger;
    if (_scrollBg)
        _scrollBg->setZOrder(_lyBoard->zOrder() + (finger ? -1 : 1));
}

bool CJigsawGameLayer::onTouchBegan(const Touch& touch) {
    _closePausePop();
    if (!_board || !_board->onTouchBegan(touch))
        return false;
    setBoardFinger(touch.finger);
    return true;
}

void CJigsawGameLayer::onTouchMoved(const Touch& touch) {
    if (touch.finger != _boardFinger)
        return;
    _board->onTouchMoved(touch);
    testMoveCell(touch);
}

void CJigsawGameLayer::onTouchEnded(const Touch& touch) {
    if (touch.finger != _boardFinger)
        return;
    setBoardFinger({});
    if (!testAddCell(touch))
        _board->onTouchEnded(touch);
}

void CJigsawGameLayer::onTouchCancelled(const Touch& touch) {
    if (touch.finger != _boardFinger)
        return;
    setBoardFinger({});
    _board->onTouchCancelled(touch);
    if (_pcScrollView)
        _pcScrollView->refreshCellPostion();
}

void CJigsawGameLayer::testMoveCell(const Touch& touch) {
    const CPieceContainer* group = _board->getCurDragContainer();
    if (_pcScrollView && group && group->pieceCount() == 1 && !_board->isMoveDirected())
        _pcScrollView->onDragOut2In(touch);
}

/// Gives whether the drag has ended over the tray, and is dealt with.
bool CJigsawGameLayer::testAddCell(const Touch& touch) {
    if (!_pcScrollView || !_pcScrollView->isVisible())
        return false;
    const CPieceContainer* group = _board->getCurDragContainer();
    if (!group || !_pcScrollView->isInScrollViewZoom(touch)) {
        _pcScrollView->refreshCellPostion();
        return false;
    }

    if (group->pieceCount() > 1 || _board->isMoveDirected()) {
        _board->_pieceMoveBack();
    } else {
        const int id = group->firstPieceId();
        _board->removeCurDragContainer();
        _pcScrollView->onDragOut2InEnd(touch, createPcToScrollView(id));
    }
    return true;
}
