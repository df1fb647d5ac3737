// The state file: which piece lies on which cell. Groups and locks are not stored; they form anew as pieces arrive.
#include "engine/file/Files.h"
#include "framework/util/JsonLists.h"
#include "jigsaw/BoardState.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"
#include "jigsaw/PieceOrders.h"

#include <algorithm>

using namespace engine;
using json11::Json;

// The measures that saved data must fit: number of pieces, number of waves and length of the
// guide. Both readers of the state file check against them.
JigsawBoardShape CJigsawBoard::stateShape() const {
    return {_pieceGrid.pieceCount(), static_cast<int>(_appearWaves.size()), dealingPlan(_levelCfg.sizeType).guideSteps};
}

Json CJigsawBoard::getStateData() const {
    JigsawBoardState state{.over = _over,
                           .appearOrder = _appearOrder,
                           .pieceAppearWaveIdx = _pieceAppearWaveIdx,
                           .pieceAppearOrderIdx = _pieceAppearOrderIdx,
                           .mergedCnt = _mergedCnt,
                           .guideStepLeft = _guideStepLeft,
                           .videoLooked = _videoLooked,
                           .guideSMBP = _guideSMBP};
    for (const CPieceContainer* group : _pieceContainers) {
        // Groups are flattened into pairs of piece and cell, so a group of three pieces leaves
        // three entries and no trace of having been joined.
        for (const auto& [cell, id] : group->piecesByCell())
            state.pieces.emplace_back(id, cell);
    }
    // The game layer holds the order of the tray, so it is asked for the ids. A board without a
    // tray leaves this list at its default.
    if (usesTray())
        state.piecesInTray = json2VecInt(_gameLayer->getPiecesBottomProfile());
    return toJson(state);
}

// In other modes and during the guide nothing is written, and a file saved earlier stays as it
// was.
void CJigsawBoard::saveWhenAppTerminate() const {
    if (_mode == kJigsawNormal && !isGuiding())
        files().write(files().writablePath() + _saveFileName, getStateData().dump());
}

// Returns false before the board is touched if the file holds no data, a finished game, or data
// that does not fit this board.
bool CJigsawBoard::restoreState() {
    const Json file = Json::parse(files().read(files().writablePath() + _saveFileName).value_or(""));
    if (file.is_null() || file["over"].bool_value() || !readBoardState(file, stateShape()))
        return false;
    // Effects are off only while the saved pieces are laid out. The data has already passed the
    // same check, so the early return in startFromStateData is not expected here.
    _effectsOn = false;
    startFromStateData(file);
    _effectsOn = true;
    return true;
}

void CJigsawBoard::startFromStateData(const Json& file) {
    // Reads and checks the data itself, so a direct caller with unfit data leaves the board
    // unchanged.
    const std::optional<JigsawBoardState> state = readBoardState(file, stateShape());
    if (!state)
        return;
    for (const auto& [id, cell] : state->pieces)
        createPieceContainer(id, cell);
    if (usesTray())
        bringGroupsIntoReach();

    // The counters come after the pieces. Whatever laying out and merging did to them is
    // overwritten by the saved values.
    _appearOrder = state->appearOrder;
    _pieceAppearWaveIdx = state->pieceAppearWaveIdx;
    _pieceAppearOrderIdx = state->pieceAppearOrderIdx;
    _mergedCnt = state->mergedCnt;
    _guideStepLeft = state->guideStepLeft;
    _videoLooked = state->videoLooked;
    _guideSMBP = state->guideSMBP;
    _pidsInBottom = state->piecesInTray;
}

/// The board may have been saved on a larger screen, with pieces parked beside the picture.
void CJigsawBoard::bringGroupsIntoReach() {
    // A group is in reach when the nearest reachable cell is its own. Locked groups are never
    // moved.
    const auto isOutOfReach = [this](const CPieceContainer* group) {
        return !group->getLocked() && nearestReachableCell(group->getTpos()) != group->getTpos();
    };
    // The search starts again from the front after each move, so no iterator is held across
    // checkPCMerge, where groups may join. The loop ends only if a cell given by
    // nearestReachableCell counts as reachable itself.
    for (auto lost = std::ranges::find_if(_pieceContainers, isOutOfReach); lost != _pieceContainers.end();
         lost = std::ranges::find_if(_pieceContainers, isOutOfReach)) {
        CPieceContainer* group = *lost;
        const Vec2 cell = nearestReachableCell(group->getTpos());
        group->setTpos(cell);
        group->setPosition(position(cell, kAnchorCenter));
        updateZorderAtTpos(cell);
        // Comes last, when cell, position and drawing order agree. The pointer is not used after
        // it, since merging may use up the group.
        checkPCMerge(group);
    }
}
