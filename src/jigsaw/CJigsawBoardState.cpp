// The state file: which piece lies on which cell. Groups and locks are not stored; they form anew as pieces arrive.
#include "engine/file/Files.h"
#include "framework/util/JsonLists.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"
#include "jigsaw/CPieceContainer.h"

#include <algorithm>
#include <set>

using namespace engine;
using json11::Json;

namespace {

/// No screen shows a cell this far from the picture.
constexpr float kFarthestCell = 1000;

Json toJson(Vec2 cell) {
    // Adding zero turns a negative zero into a plain one.
    return Json::object{{"x", cell.x + 0.0}, {"y", cell.y + 0.0}};
}

Vec2 cellFrom(const Json& json) {
    return {json["x"].int_value(), json["y"].int_value()};
}

bool arePiecesSound(const Json& placedPieces, const PieceGrid& grid) {
    std::set<int> seen;
    for (const Json& piece : placedPieces.array_items()) {
        const int id = piece["jid"].int_value();
        if (!grid.isPiece(id) || !seen.insert(id).second || cellFrom(piece["pos"]).length() > kFarthestCell)
            return false;
    }
    return true;
}

} // namespace

Json CJigsawBoard::getStateData() const {
    Json::array pieces;
    for (const CPieceContainer* group : _pieceContainers) {
        for (const auto& [cell, id] : group->piecesByCell())
            pieces.push_back(Json::object{{"pos", toJson(cell)}, {"jid", id}});
    }
    Json::array appearOrder;
    for (const Vec2 cell : _appearOrder)
        appearOrder.push_back(toJson(cell));

    return Json::object{
        {"over", _over},
        {"_board", pieces},
        {"_appearOrder", appearOrder},
        {"_pieceAppearWaveIdx", _pieceAppearWaveIdx},
        {"_pieceAppearOrderIdx", _pieceAppearOrderIdx},
        {"_mergedCnt", _mergedCnt},
        {"_guideStepLeft", _guideStepLeft},
        {"_videoLooked", _videoLooked},
        {"_guideSMBP", _guideSMBP},
        {"_piecesAllInBottomOrder", usesTray() ? _gameLayer->getPiecesBottomProfile() : Json::array{}},
    };
}

void CJigsawBoard::saveWhenAppTerminate() const {
    if (_mode == kJigsawNormal && !isGuiding())
        files().write(files().writablePath() + _saveFileName, getStateData().dump());
}

bool CJigsawBoard::restoreState() {
    const Json state = Json::parse(files().read(files().writablePath() + _saveFileName).value_or(""));
    if (state.is_null() || state["over"].bool_value() || !arePiecesSound(state["_board"], _pieceGrid))
        return false;
    _effectsOn = false;
    startFromStateData(state);
    _effectsOn = true;
    return true;
}

void CJigsawBoard::startFromStateData(const Json& state) {
    for (const Json& piece : state["_board"].array_items())
        createPieceContainer(piece["jid"].int_value(), cellFrom(piece["pos"]));
    if (usesTray())
        bringGroupsIntoReach();

    _appearOrder.clear();
    for (const Json& cell : state["_appearOrder"].array_items())
        _appearOrder.push_back(cellFrom(cell));
    _pieceAppearWaveIdx = std::max(0, state["_pieceAppearWaveIdx"].int_value());
    _pieceAppearOrderIdx = std::max(0, state["_pieceAppearOrderIdx"].int_value());
    _mergedCnt = state["_mergedCnt"].int_value();
    _guideStepLeft = state["_guideStepLeft"].int_value();
    _videoLooked = state["_videoLooked"].int_value();
    _guideSMBP = state["_guideSMBP"].bool_value();
    _pidsInBottom = json2VecInt(state["_piecesAllInBottomOrder"]);
}

/// The board may have been saved on a larger screen, with pieces parked beside the picture.
void CJigsawBoard::bringGroupsIntoReach() {
    const auto isOutOfReach = [this](const CPieceContainer* group) {
        return !group->getLocked() && nearestReachableCell(group->getTpos()) != group->getTpos();
    };
    for (auto lost = std::ranges::find_if(_pieceContainers, isOutOfReach); lost != _pieceContainers.end();
         lost = std::ranges::find_if(_pieceContainers, isOutOfReach)) {
        CPieceContainer* group = *lost;
        const Vec2 cell = nearestReachableCell(group->getTpos());
        group->setTpos(cell);
        group->setPosition(position(cell, kAnchorCenter));
        updateZorderAtTpos(cell);
        checkPCMerge(group);
    }
}
