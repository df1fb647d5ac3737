// What the group that holds the whole picture does: the flash, the shine and the picture's own skeletons.
#include "board/CellMath.h"
#include "data/CbCfg.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CPiece.h"
#include "jigsaw/CPieceContainer.h"

using namespace engine;

namespace {

constexpr float kFlashStepSeconds = 0.03f;
constexpr float kShineDelay = 1.5f;
constexpr float kSkeletonsDelay = 0.3f;
constexpr int kShineZ = 10000;
constexpr int kTrack = 1;

/// Skeletons are drawn at 64 % of a picture's size.
constexpr float kSkeletonScale = 1.5625f;
/// The one picture whose skeletons need still copies of the pieces under them.
constexpr int kLevelWithPieceCopies = 8;

} // namespace

// The whole picture goes in at z -1, behind the pieces, and so comes to light as they fade.
// _animated is set because the baked picture could not show sprites that change with each frame.
void CPieceContainer::playOverFlashAni(const std::vector<int>& ids) {
    _animated = true;
    _baked.reset();
    g_snd->playEFSound(g_bCfg->sndJigsawOver);

    const Ref<Sprite> wholePicture = getSpriteU(_board->levelCfg().picture);
    wholePicture->setAnchor({0, 0});
    wholePicture->setPosition(_picOrigin);
    wholePicture->setScale(g_bCfg->pictureScale);
    addChild(wholePicture, kWholePictureZ);

    for (CPiece* piece : _pieceVec) {
        // The position in `ids` sets the delay: the first piece flashes at once, the third after
        // 0.06 s. A piece that is not listed gets the index past the end and flashes after the
        // listed ones.
        const auto turn = std::ranges::find(ids, piece->getPieceId()) - ids.begin();
        piece->playFlashHilight(static_cast<float>(turn) * kFlashStepSeconds);
        // The picture covers the inner shadows from now on, so they would only cost time.
        piece->getPieceShadowDown()->setVisible(_grid.isOnEdge(piece->getPieceId()));
    }
    once("flashShoot", kShineDelay, [this, wholePicture] { playShine(wholePicture); });
}

void CPieceContainer::playShine(Sprite* wholePicture) {
    if (const Ref<Skeleton> shine = Skeleton::load("img_all_light.skel", "img_all_light.atlas")) {
        shine->setPosition(_picOrigin + g_spineSrcPos);
        shine->play(kTrack, "in_single", false);
        _rectContent->addChild(shine, kShineZ);
    }
    once("startOverAni", kSkeletonsDelay, [this, wholePicture] {
        // The picture at z -1 covers the skeletons' layer at -5, so it has to go once one has
        // started. If none starts, it stays as the final image.
        if (checkAddSpineAnis())
            wholePicture->removeFromParent();
    });
}

bool CPieceContainer::checkAddSpineAnis() {
    bool started = false;
    for (sceneSpineCfg& record : _board->spineCfgs()) {
        // An empty trigger list counts as met by any group.
        const bool triggered = std::ranges::all_of(record.triggerPieces, [this](int id) { return holds(id); });
        // With stillPiece set, a group of just the trigger pieces has to grow first: triggers 3
        // and 4 start nothing in a group of 3 and 4, but do in a group of 3, 4 and 5.
        const bool heldStill = record.stillPiece && std::ssize(record.triggerPieces) == pieceCount();
        if (record.state != 0 || !triggered || heldStill)
            continue;
        // Set before loading, so a skeleton that fails to load is not tried again by later calls.
        record.state = 1;
        if (const auto skeleton = createJigsawSpine(record.name, kSkeletonScale, spineAniType{record.aniMode})) {
            startSpine(record, skeleton);
            started = true;
        }
    }
    return started;
}

void CPieceContainer::startSpine(const sceneSpineCfg& record, Skeleton* skeleton) {
    _animated = true;
    // mergeWithContainer reads the sid back from this tag to find the record.
    skeleton->setTag(record.sid);
    skeleton->setZOrder(_board->spineZOrder(record));
    adoptSpine(skeleton, record);

    // The skeletons' layer lies behind the pieces, so the pieces in front of a skeleton must
    // vanish for it to be seen. Without a list of its own, a record hides its trigger pieces.
    const std::vector<int>& hidden = record.hiddenPieces.empty() ? record.triggerPieces : record.hiddenPieces;
    for (CPiece* piece : _pieceVec) {
        if (isAmong(piece->getPieceId(), hidden))
            piece->vanish();
        if (_board->level() == kLevelWithPieceCopies) {
            const Ref<Sprite> copy = getSpriteU(_board->getPieceName(piece->getPieceId()));
            copy->setTag(piece->getPieceId());
            adoptSpineBg(copy);
        }
    }
}

void CPieceContainer::adoptSpine(Skeleton* skeleton, const sceneSpineCfg& record) {
    skeleton->setPosition(_picOrigin + spinePosition(record));
    _clipContent->addChild(skeleton);
    _spineVec.push_back(skeleton);
}

// Needs the piece's id as the copy's tag, which startSpine sets; the place is worked out from it
// again after a merge.
void CPieceContainer::adoptSpineBg(Sprite* copy) {
    copy->setPosition(_picOrigin + _grid.centerInPicture(copy->tag()));
    _clipContent->addChild(copy);
    _spineBgVec.push_back(copy);
}

void CPieceContainer::dealChangeSpineCfg() {
    std::vector<sceneSpineCfg>& records = _board->spineCfgs();
    if (records.empty())
        return;
    // Adding a record can move the whole vector, so no reference into spineCfgs may be held across
    // this call, such as the one in the loop of checkAddSpineAnis.
    sceneSpineCfg& record = pieceCount() == 1 ? records.emplace_back(records.front()) : records.front();
    record.triggerPieces = pieceIds();
}
