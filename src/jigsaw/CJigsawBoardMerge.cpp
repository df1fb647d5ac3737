// Joining groups, up to the finished picture.
#include "board/CellMath.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Touches.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPiece.h"
#include "jigsaw/CPieceContainer.h"

using namespace engine;

namespace {

constexpr float kWinPopupDelay = 0.1f;

} // namespace

// Does one join per call. mergeTwoPieceContainer calls back with the joined group, so the two
// alternate until nothing more fits, and only then is the lock checked here. Callers must not rely
// on the group afterwards, as it may have been the one merged away.
void CJigsawBoard::checkPCMerge(CPieceContainer* group) {
    // A group in the air still has the cells that it was lifted from, but is not there to be joined.
    const auto fits = [group](const CPieceContainer* other) {
        return other != group && !other->isLifted() &&
               !fittingPieces(other->wantedNeighbours(), group->piecesByCell()).empty();
    };
    // The list runs from the top down, so of several fitting groups the topmost joins first.
    const auto found = std::ranges::find_if(_pieceContainers, fits);
    if (found == _pieceContainers.end())
        checkPCLock(group);
    else if (beVec2Less((*found)->getTpos(), group->getTpos()))
        mergeTwoPieceContainer(*found, group);
    else
        mergeTwoPieceContainer(group, *found);
}

void CJigsawBoard::checkPCLock(CPieceContainer* group) {
    group->checkPCLock();
    // A tap leaves a group on top, where a locked one would hide loose pieces for good.
    if (group->getLocked())
        updateZorderAtTpos(group->getTpos());
}

void CJigsawBoard::mergeTwoPieceContainer(CPieceContainer* base, CPieceContainer* merged) {
    for (const CPieceContainer* group : {base, merged}) {
        for (const CPiece* piece : group->getPieceVec()) {
            // An id enters once, at its first join. With 4 already listed, a base of 4 and 5 and a
            // merged group of 9 give 4, 5, 9.
            if (!isAmong(piece->getPieceId(), _shareOrder))
                _shareOrder.push_back(piece->getPieceId());
        }
    }
    if (_effectsOn && (_mode == kJigsawNormal || _mode == kJigsawAutoplay))
        g_snd->playEFSound(g_bCfg->sndMerge);

    // Read now, because the merged group is taken off the board before the finale needs this cell
    // as its centre.
    const Vec2 lastHome = merged->homeTpos();
    base->mergeWithContainer(merged);
    removePieceContainer(merged);
    // A hinted group that survives as the base has changed its shape, so the move on show no
    // longer holds; endHintIfSpent takes the empty pointer as the sign.
    if (base == _guideContainer.get())
        _guideContainer.reset();

    // True for the last join only, since the base then holds every piece.
    if (base->pieceCount() == _pieceGrid.pieceCount())
        finishPicture(base, lastHome);
    checkPCLock(base);
    // automaticSpeed reads this count: joins 0 to 15 give 800 points per second, 16 to 31 give
    // 1200, and more give 2000.
    ++_mergedCnt;
    checkPCMerge(base);
}

void CJigsawBoard::finishPicture(CPieceContainer* whole, Vec2 lastHome) {
    // From here on, a hint without a match stays silent instead of showing its note.
    _over = true;
    whole->playOverFlashAni(getLastPutRadiusPieceIds(lastHome));
    checkGameStateSpine({kSpineFinale});
    if (_mode == kJigsawNormal) {
        onLvlFinish();
        g_data->setJigsawState(_level, 1, false);
    }

    // The scene stays disabled until the popup opens, so nothing can be touched in between.
    setNodeUserEnable(_gameLayer, false);
    once("openOver", kWinPopupDelay, [this] {
        setNodeUserEnable(_gameLayer, true);
        _gameLayer->openOverLayer();
    });
}
