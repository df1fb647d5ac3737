// The guide of the first games: a shade with two windows, and a hand that shows the drag.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/GameCount.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"
#include "framework/GuideHand.h"
#include "framework/util/Layouts.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

using namespace blocks;
using namespace engine;

namespace {

enum GuideKind { kTeachLayer = 1, kTipCells = 2 };

constexpr ColorF kShade{0, 0, 0, 128.0f / 255};
constexpr int kShadeTag = 10;
/// Shapes stand on the bottom of their slot.
constexpr Vec2 kSourceWindowOffset{0, -30};

constexpr float kTouchFingerScale = 0.6f;
constexpr float kTouchFingerHiddenY = -300;

void cutWindow(RenderTexture& shade, const std::string& image, Vec2 position) {
    const Ref<Sprite> window = getSpriteU(image);
    // With blending off the image replaces the shade's pixels, alpha included. Its transparent
    // parts thus become the window instead of leaving the shade as it was.
    window->setBlend(Blend::off());
    window->setPosition(position);
    shade.drawNode(window);
}

/// The middle, in the world, of the cells where the guide wants the shape.
Vec2 targetCentre(const CVossaBoard3D& board, const CVossaShape3D& shape) {
    // Averages the centres of the covered cells. Two cells at (100, 100) and (200, 100) give (150,
    // 100), which is then converted from the game layer to the world.
    Vec2 sum;
    for (const Cell cell : board.field().coveredCells(shape.cells(), board.guideTarget()))
        sum += board.centreOf(cell);
    return board.gameLayer()->toWorld(sum / static_cast<float>(shape.cells().size()));
}

} // namespace

// Having no board counts as over, so callers may ask at any time.
bool CVossaGameLayer3D::beGuideOver() const {
    return !_board || !_board->isGuided();
}

// True also while the teach layer is merely hidden, which lets controlFingerHide act on it then.
bool CVossaGameLayer3D::isTeaching() const {
    return _teachLayer && !beGuideOver();
}

void CVossaGameLayer3D::onGuideStart() {
    const CVossaShape3D* shape = _board ? _board->shapeIn(CVossaBoard3D::kMiddleSlot) : nullptr;
    // The guide always drags the shape in the middle slot, so there is nothing to show without
    // one. showTeachLayer relies on this test and does not repeat it.
    if (!shape)
        return;
    if (g_bCfg->guideKind == kTeachLayer)
        showTeachLayer();
    else if (g_bCfg->guideKind == kTipCells)
        _board->showTipPoses({shape->cells(), _board->guideTarget()});
}

void CVossaGameLayer3D::showTeachLayer() {
    // Loaded once and kept for the following guide games. If loading fails, the next call tries
    // again.
    if (!_teachLayer) {
        _teachLayer = loadFromCCB("teach.ccbi", this);
        if (!_teachLayer)
            return;
        setPzNodeVisible("lyTechBk", false);
        addChild(_teachLayer);
    }
    // tmpHideTeachLayer may have hidden the layer since it was last shown.
    _teachLayer->setVisible(true);

    const CVossaShape3D& shape = *_board->shapeIn(CVossaBoard3D::kMiddleSlot);
    const Vec2 from = shapeArea()->toWorld(shape.home());
    const Vec2 to = targetCentre(*_board, shape);
    drawGuideShade(to);
    mimeDrag(*member("spFinger"), *member("spFingerDi"), from, to);
    controlFingerHide(false);
}

void CVossaGameLayer3D::drawGuideShade(Vec2 target) {
    // Rounded up so that the shade covers the last fraction of a unit: a width of 720.5 gives 721.
    const auto shade = make<RenderTexture>(std::ceil(size().width), std::ceil(size().height));
    const Node* slot = slotNode(CVossaBoard3D::kMiddleSlot);
    shade->begin(kShade);
    // The windows are cut after the shade has been filled and before drawing ends. The target's
    // image depends on the level, with "newguideDst2.png" for level 2.
    cutWindow(*shade, formatText("newguideDst%d.png", _board->levelCount()), target);
    cutWindow(*shade, "guideSrc.png", slot->toWorld(slot->size().center()) + kSourceWindowOffset);
    shade->end();
    shade->setPosition(shade->size().center());
    // The windows move with each guide game, so the shade is drawn anew. Without removing the old
    // one, the two would lie on top of each other and cover the new windows.
    _teachLayer->removeChildTagged(kShadeTag);
    _teachLayer->addChild(shade, -1, kShadeTag);
}

void CVossaGameLayer3D::onNextGuide() {
    logInfo("onNextGuide()");
    if (g_bCfg->guideKind != kTeachLayer && g_bCfg->guideKind != kTipCells)
        return;
    _onStart(false);
    // Asked after _onStart, so the answer concerns the new board: the layer goes once that board
    // is no longer guided. The member is cleared before the node is detached.
    if (_teachLayer && beGuideOver()) {
        logInfo("onNextGuide finished");
        std::exchange(_teachLayer, nullptr)->removeFromParent();
    }
}

void CVossaGameLayer3D::onHelp() {
    // Set first, because _onStart reads the game number to build the board.
    setGameNumber(1);
    _onStart(false);
}

void CVossaGameLayer3D::tmpHideTeachLayer() {
    if (isTeaching())
        _teachLayer->setVisible(false);
}

void CVossaGameLayer3D::controlFingerHide(bool hide) {
    if (!isTeaching())
        return;
    setPzNodeVisible("spFinger", !hide);
    setPzNodeVisible("spFingerDi", !hide);
}

void CVossaGameLayer3D::loadTouchFinger() {
    // Called for each new board, but the hand belongs to the scene and is loaded only once.
    if (!g_bCfg->scriptedLevels || !g_bCfg->fingerGuide || _touchFinger)
        return;
    _touchFinger = loadFromCCB("shouzhidonghua2.ccbi");
    if (!_touchFinger)
        return;
    _touchFinger->setScale(kTouchFingerScale);
    // Waits below the shape area until a touch brings it up.
    _touchFinger->setPosition(shapeArea()->size().width / 2, kTouchFingerHiddenY);
    member("lnShapeAll")->addChild(_touchFinger);
}

void CVossaGameLayer3D::playShouZhiTouchBegin(const Touch& touch) {
    if (!_touchFinger)
        return;
    // The touch is in world coordinates, while a position counts from the parent. Later moves add
    // only their difference to this starting point.
    _touchFinger->setPosition(_touchFinger->parent()->toLocal(touch.position));
    timelinesOf(*_touchFinger)->play("in");
}

void CVossaGameLayer3D::updateShouZhiMoving(Vec2 delta) {
    if (_touchFinger)
        _touchFinger->setPosition(_touchFinger->position() + delta);
}

void CVossaGameLayer3D::playShouZhiTouchEnd() {
    if (_touchFinger)
        timelinesOf(*_touchFinger)->play("out");
}
