// The guide, hints and autoplay. All three look for a group that holds a neighbour of the biggest one.
#include "engine/action/Actions.h"
#include "framework/util/Nodes.h"
#include "framework/util/Touches.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"
#include "jigsaw/PieceOrders.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far a hole of the guide's mask reaches beyond its cell.
constexpr Vec2 kHoleMargin{10, 10};

constexpr float kAutoplayPreviewSeconds = 1;
// Together with the preview, this puts the first deal of autoplay 1.3 seconds after its start.
constexpr float kAutoplayFadeSeconds = 0.3f;

/// The first of equals; null when there is no group.
CPieceContainer* biggestOf(const CJigsawBoard::Groups& groups) {
    // The test for an empty list has to come first, because max_element then gives the end
    // iterator, which must not be dereferenced.
    return groups.empty() ? nullptr : *std::ranges::max_element(groups, {}, &CPieceContainer::pieceCount);
}

} // namespace

Vec2 CJigsawBoard::Match::destination() const {
    // Shifts the whole group by the way of its matching piece. With the group on (2, 3), its piece
    // on (3, 3) and the wanted cell (5, 4), the shift is (2, 1) and the group goes to (4, 4).
    return group->getTpos() + (to - from);
}

// The order of the list decides which match is found first. The guide passes the groups by
// creation, hints and autoplay pass them topmost first.
std::optional<CJigsawBoard::Match> CJigsawBoard::findMatch(const Groups& groups) {
    // Null only for an empty list, and then the loop below does not run.
    CPieceContainer* biggest = biggestOf(groups);
    for (CPieceContainer* group : groups) {
        if (group == biggest)
            continue;
        for (const auto& [cell, id] : group->piecesByCell()) {
            for (const auto& [wantedCell, wantedId] : biggest->wantedNeighbours()) {
                // Only ids are compared, so the piece may lie anywhere. The wanted cell can be off
                // the grid while the biggest group is away from home, which callers have to check.
                if (id == wantedId)
                    return Match{group, biggest, cell, wantedCell};
            }
        }
    }
    return std::nullopt;
}

bool CJigsawBoard::isAtRest() const {
    return std::ranges::none_of(_pieceContainers, &CPieceContainer::isLifted);
}

void CJigsawBoard::showMove(CPieceContainer* group, CPieceContainer* target, Vec2 from, Vec2 to, bool showMask) {
    // All four fields are set before the scene is told, so that getGuideRects2World already
    // describes this move when the scene asks for it.
    _guideContainer = group;
    _guideTargetContainer = target;
    _guideFromTpos = from;
    _guideToTpos = to;
    // Above any group that covers it.
    group->setZOrder(CPieceContainer::kLiftedZOrder + 1);
    _gameLayer->onGuideStart(showMask);
}

void CJigsawBoard::checkGuideOneStep() {
    if (!isGuiding())
        return;
    CPieceContainer* biggest = biggestOf(_containersByCreation);
    // At this one step the biggest group is sent to its own home instead of to a neighbour, so
    // there is no target group.
    if (biggest && !_guideSMBP && _guideStepLeft == dealingPlan(_levelCfg.sizeType).guideHomeStep)
        return showMove(biggest, nullptr, biggest->getTpos(), biggest->homeTpos(), true);

    const std::optional<Match> match = findMatch(_containersByCreation);
    // onTouchEnded snaps a drop to a reachable cell and sends it back unless that is the cell
    // shown. A destination outside the reach could never be accepted, so the guide ends early
    // instead.
    if (match && nearestReachableCell(match->destination()) == match->destination())
        return showMove(match->group, match->target, match->group->getTpos(), match->destination(), !_guideSMBP);
    _guideStepLeft = 0;
    _gameLayer->onGuideFinish(false);
}

// Runs after the dropped group has landed and joined others, so the next step is searched on the
// new state of the board.
void CJigsawBoard::countDirectedDrop() {
    if (!isMoveDirected())
        return;
    // With 3 steps left, a drop leaves 2 and the next move is shown; with 1 left, it reaches 0 and
    // the guide ends below. A drop for a hint does not touch the counter.
    if (isGuiding() && --_guideStepLeft != 0)
        return checkGuideOneStep();
    _hintMoving = false;
    _gameLayer->onGuideFinish(false);
}

void CJigsawBoard::onHitOneStep() {
    // Counted here and not in hitOneStepKernal, which calls itself again after moving a group and
    // would count one hint twice.
    ++_videoLooked;
    hitOneStepKernal();
}

void CJigsawBoard::hitOneStepKernal() {
    // The previous directed move is dropped first, so that no early return below leaves the player
    // bound to it.
    _hintMoving = false;
    _gameLayer->onGuideFinish(true);
    const std::optional<Match> match = findMatch(_pieceContainers);
    if (!match) {
        if (!_over)
            _gameLayer->showNoHintNote();
        return;
    }
    // A group in the air may join others when it lands, which would make this match stale.
    if (!isAtRest())
        return;

    const Vec2 destination = match->destination();
    const bool playable =
        grid().beValidLoc(match->to) && !match->group->getLocked() && nearestReachableCell(destination) == destination;
    if (playable) {
        _hintMoving = true;
        showMove(match->group, match->target, match->group->getTpos(), destination, true);
    } else if (match->target->getTpos() != match->target->homeTpos()) {
        // At home, all its neighbours' places are on the grid, and any locked one of them joins it.
        setNodeUserEnable(_gameLayer, false);
        // The scene is disabled during the flight and enabled again before the retry. The search
        // starts afresh because the landing may have joined groups and changed the match.
        movePCToArmTpos(match->target, match->target->homeTpos(), [this] {
            setNodeUserEnable(_gameLayer, true);
            hitOneStepKernal();
        });
    }
}

/// A piece from the tray may join the hinted group before the player has moved it.
void CJigsawBoard::endHintIfSpent() {
    // The weak pointer is empty once the hinted group has been destroyed, or after
    // mergeTwoPieceContainer has reset it because the group took in another.
    if (_hintMoving && !_guideContainer) {
        _hintMoving = false;
        _gameLayer->onGuideFinish(true);
    }
}

std::vector<Rect> CJigsawBoard::getGuideRects2World() const {
    Cells cells{_guideFromTpos, _guideToTpos};
    if (_guideTargetContainer) {
        for (const auto& [cell, id] : _guideTargetContainer->piecesByCell())
            cells.push_back(cell);
    }
    if (_guideContainer) {
        // Each piece adds its present cell and the one it will reach. For a move from (1, 1) to
        // (3, 2), a piece on (1, 2) adds (1, 2) and (3, 3). Cells may occur twice.
        for (const auto& [cell, id] : _guideContainer->piecesByCell())
            cells.insert(cells.end(), {cell, cell + (_guideToTpos - _guideFromTpos)});
    }

    std::vector<Rect> rects;
    for (const Vec2 cell : cells) {
        // The margin is added before the change to world points, so it grows and shrinks with the
        // board.
        const Vec2 low = _boardNode->toWorld(position(cell, kAnchorBottomLeft) - kHoleMargin);
        const Vec2 high = _boardNode->toWorld(position(cell, kAnchorTopRight) + kHoleMargin);
        rects.push_back({low, {high.x - low.x, high.y - low.y}});
    }
    return rects;
}

void CJigsawBoard::autoplayStart() {
    // Once waves have been dealt, a second call must not deal again.
    if (_mode != kJigsawAutoplay || _pieceAppearWaveIdx > 0)
        return;
    const auto start = [this] {
        dealForAutoplay();
        checkAutoPlayOneStep();
    };
    runActionNew(_bkImg, act::sequence(act::delay(kAutoplayPreviewSeconds), act::fadeOut(kAutoplayFadeSeconds),
                                       act::call(start)));
}

// Each landing calls this again after its pause, so the chain runs until findMatch finds nothing,
// for example when a single group is left.
void CJigsawBoard::checkAutoPlayOneStep() {
    const std::optional<Match> match = _mode == kJigsawAutoplay ? findMatch(_pieceContainers) : std::nullopt;
    if (!match)
        return;
    const auto goOn = [this] { checkAutoPlayOneStep(); };
    // When the wanted cell is off the grid, the biggest group goes home first and the match is
    // searched again. The limits of a player's drop are not applied to these moves.
    if (grid().beValidLoc(match->to))
        movePCToArmTpos(match->group, match->destination(), goOn);
    else
        movePCToArmTpos(match->target, match->target->homeTpos(), goOn);
}
