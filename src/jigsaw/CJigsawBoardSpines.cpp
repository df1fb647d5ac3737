// The records of the picture's skeletons, and those that play above the whole board.
#include "board/CellMath.h"
#include "engine/skeleton/Skeleton.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/PieceOrders.h"

using namespace engine;

namespace {

constexpr int kDefaultSid = 1000;
constexpr int kNoPiece = -1;

} // namespace

// Divides by g_spineOffsetScale, so that scale must never be zero. With a scale of 2, an offset of
// 30 lands 15 from g_spineSrcPos.
Vec2 spinePosition(const sceneSpineCfg& record) {
    return g_spineSrcPos + record.offset / g_spineOffsetScale;
}

// The shared offsets and scales are reset before the mode is checked, so the editor and the action
// test start from neutral values too, though neither takes over the level's records.
void CJigsawBoard::prepareSpineCfgs() {
    g_spineSrcPos = g_SpineEditOffset = {};
    g_spineOffsetScale = g_SpineEditAniScale = 1;
    if (_mode == kJigsawEditor || _mode == kJigsawActionTest)
        return;

    _spineCfgs = _levelCfg.sceneSpines;
    // These are the board's own copies. State 0 means not yet played, and checkGameStateSpine
    // relies on it.
    for (sceneSpineCfg& record : _spineCfgs)
        record.state = 0;
    // A sole record is triggered by the whole picture, whatever pieces the level lists for it.
    if (_spineCfgs.size() == 1)
        _spineCfgs.front().triggerPieces = allPieceIds(_pieceGrid.pieceCount());
    if (_spineCfgs.empty())
        _spineCfgs.push_back(
            {.sid = kDefaultSid, .name = "zongguang", .triggerPieces = {kNoPiece}, .aniMode = kSpineShine});
}

sceneSpineCfg CJigsawBoard::getSpineCfgBySid(int sid) const {
    // An unknown sid yields a default record, not an error. With duplicate sids the first record
    // wins.
    const auto found = std::ranges::find(_spineCfgs, sid, &sceneSpineCfg::sid);
    return found == _spineCfgs.end() ? sceneSpineCfg{} : *found;
}

int CJigsawBoard::spineZOrder(const sceneSpineCfg& record) const {
    // A layer other than 0 is taken as it stands. Layer 0 takes its order from the home cell of
    // the first trigger piece, provided that this is a real piece.
    if (record.layer != 0 || record.triggerPieces.empty() || !_pieceGrid.isPiece(record.triggerPieces.front()))
        return record.layer;
    return getBaseZorder(getPieceShouldPutVec(record.triggerPieces.front()));
}

void CJigsawBoard::checkGameStateSpine(const std::vector<spineAniType>& modes) {
    for (sceneSpineCfg& record : _spineCfgs) {
        const spineAniType mode{record.aniMode};
        if (record.state != 0 || !isAmong(mode, modes))
            continue;
        // Marked before the skeleton is made, so a record plays at most once and a failed load is
        // not tried again at the next call.
        record.state = 1;
        if (const Ref<Skeleton> skeleton = createJigsawSpine(record.name, 1, mode)) {
            skeleton->setPosition(spinePosition(record));
            _effectNode->addChild(skeleton, 0, record.sid);
        }
    }
}
