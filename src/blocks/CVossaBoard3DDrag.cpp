// Carrying a shape from its slot to the board.
#include "blocks/CVossaBoard3D.h"

#include "blocks/CVossaGameLayer3D.h"
#include "blocks/Points.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "framework/PzCoreAudio.h"
#include "framework/util/Nodes.h"
#include "framework/util/Touches.h"

using namespace blocks;
using namespace engine;
using State = CVossaShape3D::State;

namespace {

/// How far a shape floats above the finger, as a share of its grid's height.
constexpr float kLiftShare = 2.0f / 3;
// Carries a shape through a drag: picked up from its slot, moved with the finger, previewed on the
// board, then either put down or sent back. The shape's state says which touches count: moves need
// Following, while an end or a cancel also works during Lifting. `_drag` outlasts both, through
// the way back or the settling, and so keeps a second shape from being picked up meanwhile. A
// successful drop ends in completePlacement, which still reads the slot and the preview from
// `_drag`.
constexpr float kGhostSlideSeconds = 0.05f;
constexpr float kSettleSeconds = 0.1f;
constexpr int kHeldZ = 1;
constexpr int kGhostZ = -1;

// A visible ghost slides to its new place. A hidden one is put there directly, with any old slide
// stopped, so that it doesn't wander in from where it was last seen.
void moveGhost(Node& ghost, Vec2 position) {
    if (ghost.isVisible()) {
        runActionNew(&ghost, act::moveTo(kGhostSlideSeconds, position));
    } else {
        ghost.stopActions();
        ghost.setPosition(position);
        ghost.setVisible(true);
    }
}

} // namespace

// Null as well while a shape settles or travels home, although `_drag` is still set; late touches
// then find nothing to act on.
CVossaShape3D* CVossaBoard3D::heldShape() const {
    CVossaShape3D* shape = _drag ? _slots[_drag->slot].get() : nullptr;
    return shape && (shape->state == State::Lifting || shape->state == State::Following) ? shape : nullptr;
}

CVossaBoard3D::DropTarget CVossaBoard3D::getPutTposOfShape(const CVossaShape3D& shape) const {
    // Leads from the shape's middle to the middle of its top left cell: tiles of 40 and a shape of
    // 120 by 80 give (-40, 20). Adding it finds the drop cell, and subtracting it from that cell's
    // centre gives the shape's snapped position.
    const Vec2 toFirstCell{(_config.tileSz.width - shape.size().width) / 2,
                           (shape.size().height - _config.tileSz.height) / 2};
    const Cell drop = toCell(grid().tposAt(_top->toLocal(nodePos2WorldPos(&shape)) + toFirstCell));
    return {drop, centreOf(drop) - toFirstCell};
}

bool CVossaBoard3D::onTouchBegan(const Touch& touch) {
    // One drag at a time, and none once the game is over.
    if (_drag || progress.over)
        return false;
    for (int slot = 0; slot < std::ssize(_slots); ++slot) {
        if (_slots[slot] && isTouchedInNode(_scene.slotTouchArea(slot), touch)) {
            // The finger is remembered so that moves and releases of another one are ignored.
            _drag = Drag{slot, touch.finger, false, {}, {}};
            pickUp(*_slots[slot], touch);
            return true;
        }
    }
    return false;
}

void CVossaBoard3D::pickUp(CVossaShape3D& shape, const Touch& touch) {
    shape.state = State::Lifting;
    shape.setZOrder(kHeldZ);
    shape.showLiftedShadow();
    if (Node* ghost = shape.ghost()) {
        // Stays hidden until the first drop that fits, when moveGhost places it.
        ghost->setVisible(false);
        _container->addChild(ghost, kGhostZ);
    }

    // A shape that is still sliding in would otherwise go on toward its slot under the finger.
    shape.stopActions();
    // A shape 90 high floats 60 above the touch, so the finger doesn't cover it.
    const float lift = g_bCfg->scriptedLevels ? 0 : shape.size().height * kLiftShare;
    const Vec2 lifted{shape.home().x, _scene.shapeArea()->toLocal(touch.position).y + lift};
    shape.run(act::scaleTo(g_bCfg->shapeScaleTime, _top->scale()));
    // Following starts only if the lift runs to its end. Stopping the actions, as _shapeMoveBack
    // does, also drops this call, so a returned shape can't start to follow.
    shape.run(
        act::sequence(act::moveTo(g_bCfg->liftTime, lifted), act::call([this, &shape] { shapePickedUp(shape); })));

    _scene.playShouZhiTouchBegin(touch);
    g_snd->playEFSound(g_bCfg->sndSelect);
}

void CVossaBoard3D::shapePickedUp(CVossaShape3D& shape) {
    shape.state = State::Following;
    const Cell drop = getPutTposOfShape(shape).drop;
    if (field().isShapeCanPutAt2(shape.cells(), drop).near)
        shape.updateShapeColorCanPut({}, drop);
}

void CVossaBoard3D::onTouchMoved(const Touch& touch) {
    CVossaShape3D* shape = heldShape();
    if (!shape || shape->state != State::Following || touch.finger != _drag->finger)
        return;
    // The first real move hides the hints. It also marks the drag as more than a click, without
    // which onTouchEnded won't try a drop.
    if (!std::exchange(_drag->moved, true))
        ctrlTipLayerVisible(false);
    shape->setPosition(shape->position() + touch.delta());
    updatePreview(*shape);
    _scene.updateShouZhiMoving(touch.delta());
    _scene.controlFingerHide(true);
}

void CVossaBoard3D::updatePreview(CVossaShape3D& shape) {
    const DropTarget target = getPutTposOfShape(shape);
    // Moves within the same cell change nothing, which spares building the field and searching for
    // lines again.
    if (_drag->previewDrop == target.drop)
        return;
    const Field now = field();
    const DragFit fit = now.isShapeCanPutAt2(shape.cells(), target.drop);
    if (!fit.near) {
        // Far from the board the shape keeps the look that it last had.
        if (std::exchange(_drag->previewDrop, std::nullopt)) {
            _drag->preview = {};
            _shape2Normal(shape);
        }
        return;
    }
    _drag->previewDrop = target.drop;
    // Emptied before the fit is tested, so a shape that is near but doesn't fit shows no completed
    // lines.
    _drag->preview = {};
    if (fit.fits) {
        _drag->preview = getEraseStatic(now, now.coveredCells(shape.cells(), target.drop));
        // Runs even without completed lines, to put out the tiles lit for the previous drop cell.
        lightTiles(_drag->preview);
        if (shape.ghost())
            moveGhost(*shape.ghost(), target.snapped);
    } else {
        _shape2Normal(shape);
    }
    shape.updateShapeColorCanPut(_drag->preview, target.drop);
}

void CVossaBoard3D::_shape2Normal(CVossaShape3D& shape) {
    if (shape.ghost())
        shape.ghost()->setVisible(false);
    resetBoardTiles2Normal();
}

void CVossaBoard3D::onTouchEnded(const Touch& touch) {
    CVossaShape3D* shape = heldShape();
    if (!shape || touch.finger != _drag->finger)
        return;
    _scene.playShouZhiTouchEnd();
    // A refused drop leaves the shape as it was, so it can simply be sent back.
    if (!_drag->moved || !dealPutShape(*shape))
        _shapeMoveBack(*shape);
}

void CVossaBoard3D::onTouchCancelled() {
    if (CVossaShape3D* shape = heldShape())
        _shapeMoveBack(*shape);
}

void CVossaBoard3D::_shapeMoveBack(CVossaShape3D& shape) {
    // Leaving the held states at once makes further touches of this drag ineffective, while
    // `_drag` stays until the shape is home.
    shape.state = State::AtRest;
    shape.setZOrder(0);
    _shape2Normal(shape);
    if (shape.ghost())
        shape.ghost()->removeFromParent();
    ctrlTipLayerVisible(true);

    // The lift may still be running after a quick click.
    shape.stopActions();
    // The speed is constant, so the time grows with the distance: 300 units at 1500 per second
    // take 0.2 seconds.
    const float seconds = shape.position().distanceTo(shape.home()) / g_bCfg->moveBackSpeed;
    shape.run(act::scaleTo(g_bCfg->shapeScaleTime, _slotScale));
    shape.run(act::sequence(act::moveTo(seconds, shape.home()), act::call([this, &shape] {
                                _drag.reset();
                                _scene.controlFingerHide(false);
                                shape.updateShapeColorNormal();
                            })));
}

// Works out the drop cell afresh instead of relying on the preview. A guided game accepts its
// target cell and no other. False means that nothing has been changed.
bool CVossaBoard3D::dealPutShape(CVossaShape3D& shape) {
    const DropTarget target = getPutTposOfShape(shape);
    if ((_guided && target.drop != guideTarget()) || !field().isShapeCanPutAt(shape.cells(), target.drop))
        return false;

    // The shape slides over its cells, then shrinks toward the middle of the board, which looks like sinking.
    const Vec2 slide = shape.parent()->toLocal(_top->toWorld(target.snapped)) - shape.position();
    const Vec2 boardMiddle = _top->toWorld(_top->size().center());
    // Set before the animation, so heldShape gives null and neither a touch nor a cancel can pull
    // the shape back while it settles.
    shape.state = State::Putting;
    shape.stopActions();
    // Stopping the actions may have cut the growing short, so the full size is set outright.
    shape.setScale(_top->scale());
    // The anchor is set before the slide but used after it, so the slide is taken off beforehand:
    // for a middle at x 200 and a slide of 30, it goes to 170.
    adjustNodeAnchor(&shape, worldPos2NodeAnchor(&shape, boardMiddle - slide));
    shape.fadeGroundMarks(g_bCfg->followTime + kSettleSeconds);
    // The shape shrinks to the scale of the tile layer, so the tiles that completePlacement puts
    // in its place match its size.
    shape.run(act::sequence(act::moveBy(g_bCfg->followTime, slide), act::scaleTo(kSettleSeconds, _boardScale),
                            act::call([this, drop = target.drop] { completePlacement(drop); })));
    g_snd->playEFSound(g_bCfg->sndPut);
    return true;
}
