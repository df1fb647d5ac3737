// How groups move: under the finger, snapping to a cell, flying back, and by themselves.
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"

#include <algorithm>

using namespace engine;

namespace {

/// Drops stay this far above the window's bottom edge, and a cell's height more when there is a tray.
constexpr float kBottomLimit = 100;

/// Points per second of automatic moves, which speed up as the picture grows.
constexpr float kAutomaticSpeeds[] = {800, 1200, 2000};
constexpr int kMergesPerSpeed = 16;
constexpr float kShortestThink = 0.03f;
constexpr float kLongestThink = 0.12f;
constexpr float s_playScale = 1;

float automaticSpeed(int merges) {
    return kAutomaticSpeeds[std::clamp<int>(merges / kMergesPerSpeed, 0, std::size(kAutomaticSpeeds) - 1)];
}

float clampBetween(float value, float limit, float otherLimit) {
    return std::clamp(value, std::min(limit, otherLimit), std::max(limit, otherLimit));
}

} // namespace

CPieceContainer* CJigsawBoard::getCurDragContainer() const {
    return _curDragContainer;
}

void CJigsawBoard::removeCurDragContainer() {
    removePieceContainer(_curDragContainer);
}

bool CJigsawBoard::onTouchBegan(const Touch& touch) {
    if (_mode == kJigsawEditor) {
        onEditorTouch(touch);
        return false;
    }
    if (_mode == kJigsawActionTest)
        return pickActionTestNode(touch);

    CPieceContainer* group = _touchEnabled && !_curDragContainer ? groupToLift(touch) : nullptr;
    if (!group)
        return false;
    _curDragContainer = group;
    _dragPos = kNoPosition;
    _dragStartPos = group->position();
    group->lift();
    return true;
}

/// The group of a directed move is picked up through whatever covers it.
CPieceContainer* CJigsawBoard::groupToLift(const Touch& touch) const {
    const Vec2 cell = touchAt(touch).first;
    CPieceContainer* grazed = nullptr;
    for (CPieceContainer* group : _pieceContainers) {
        const bool allowed = !isMoveDirected() || group == _guideContainer.get();
        if (!allowed || group->getLocked() || group->isLifted() || !group->isTouchedBy(touch))
            continue;
        // A piece's image reaches far into the next cell, but must not take the touch from a piece that lies there.
        if (group->piecesByCell().contains(cell))
            return group;
        if (!grazed)
            grazed = group;
    }
    return grazed;
}

void CJigsawBoard::onTouchMoved(const Touch& touch) {
    if (_actionTestNode) {
        dragBy(_actionTestNode, touch);
    } else if (_curDragContainer) {
        _gameLayer->controlFingerHide(true);
        dragBy(_curDragContainer, touch);
    }
}

void CJigsawBoard::dragBy(Node* node, const Touch& touch) {
    _dragPos = node->position() + touch.delta() / _boardScale;
    node->setPosition(_dragPos);
}

void CJigsawBoard::onTouchEnded(const Touch&) {
    CPieceContainer* group = _curDragContainer;
    if (!group)
        return;
    if (_dragPos == kNoPosition)
        return abandonDrag();

    const Snap snap = gameLayerPos2TposAndOffset(_dragPos);
    if (isMoveDirected() && snap.cell != _guideToTpos)
        return _pieceMoveBack();
    _touchEnabled = false;
    group->run(act::sequence(act::moveBy(kSnapSeconds, snap.offset),
                             act::call([this, group, cell = snap.cell] { finishDrop(group, cell); })));
}

void CJigsawBoard::onTouchCancelled(const Touch&) {
    _pieceMoveBack();
}

void CJigsawBoard::finishDrop(CPieceContainer* group, Vec2 cell) {
    group->setMovedId(++_movedCnt);
    land(group, cell);
    _curDragContainer.reset();
    _touchEnabled = true;
    countDirectedDrop();
}

void CJigsawBoard::land(CPieceContainer* group, Vec2 cell) {
    group->setPosition(position(cell, kAnchorCenter));
    group->setLifted(false);
    group->setTpos(cell);
    checkPCMerge(group);
    updateZorderAtTpos(cell);
    checkAppearPieces();
}

void CJigsawBoard::_pieceMoveBack() {
    CPieceContainer* group = _curDragContainer;
    if (!group)
        return;
    _touchEnabled = false;
    const float seconds = group->position().distanceTo(_dragStartPos) / g_bCfg->moveBackSpeed;
    group->run(act::sequence(act::moveTo(seconds, _dragStartPos), act::call([this] { abandonDrag(); })));
}

void CJigsawBoard::abandonDrag() {
    CPieceContainer* group = std::exchange(_curDragContainer, {});
    group->setPosition(_dragStartPos);
    group->setLifted(false);
    _touchEnabled = true;
    _gameLayer->controlFingerHide(false);

    // Another finger may have dropped a neighbour from the tray meanwhile.
    checkPCMerge(group);
    endHintIfSpent();
}

/// A drop keeps off the cells that hold the window's sides, the top limit and the bottom limit.
Vec2 CJigsawBoard::nearestReachableCell(Vec2 cell) const {
    const float bottom = kBottomLimit + (usesTray() ? _mapCfg.tileSz.height : 0);
    const Vec2 low = grid().tposAt(_boardNode->toLocal({0, bottom}));
    const Vec2 high = grid().tposAt(_boardNode->toLocal({director().windowSize().width, _topHeightPos.y}));
    return {clampBetween(cell.x, low.x + 1, high.x - 1), clampBetween(cell.y, high.y + 1, low.y - 1)};
}

CJigsawBoard::Snap CJigsawBoard::gameLayerPos2TposAndOffset(Vec2 point) const {
    const Vec2 cell = nearestReachableCell(grid().tposAt(point));
    const Vec2 center = position(cell, kAnchorCenter);
    return {cell, center - point, center};
}

void CJigsawBoard::movePCToArmTpos(CPieceContainer* group, Vec2 cell, Callback done) {
    const float speedFactor = g_bCfg->armMoveFactor * s_playScale;
    const Vec2 way = position(cell, kAnchorCenter) - group->position();
    const float think = rng().real(kShortestThink, kLongestThink) / speedFactor;
    const auto arrive = [this, group, cell, think, done = std::move(done)] {
        land(group, cell);
        once("afterThinkCb", think, done);
    };
    group->lift();
    group->run(
        act::sequence(act::moveBy(way.length() / (automaticSpeed(_mergedCnt) * speedFactor), way), act::call(arrive)));
}
