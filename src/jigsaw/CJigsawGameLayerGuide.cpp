// The overlay that points out a move: a dark mask with holes over the cells concerned, and a hand that mimes the drag.
#include "engine/action/Actions.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/ShapeNode.h"
#include "framework/Ads.h"
#include "framework/GuideHand.h"
#include "framework/util/Layouts.h"
#include "framework/util/Nodes.h"
#include "jigsaw/CJigsawBoard.h"
#include "jigsaw/CJigsawGameLayer.h"

using namespace engine;

namespace {

// Below zero, so the mask is drawn behind the overlay's caption and hand.
constexpr int kMaskZ = -2;
constexpr ColorF kHoleColor{0, 1, 0, 1};

constexpr float kNoteFadeSeconds = 0.2f;
constexpr float kNoteSeconds = 2;

} // namespace

void CJigsawGameLayer::onHitClick(Sender, Event) {
    // A hint is refused during the guide and while the board is still moving.
    if (_board->isGuiding() || !_board->isAtRest())
        return;
    _closePausePop();
    // The first hint comes without an interstitial. From the second on, one is asked for before
    // the hint is given.
    if (_board->hintsTaken() != 0)
        showInterstitialAd("BeforeJigsawHit", {}, false);
    _board->onHitOneStep();
}

void CJigsawGameLayer::showNoHintNote() {
    if (Node* note = member("lnHintNote")) {
        // The note is up for 0.2 + 2 + 0.2 = 2.4 seconds and is then hidden.
        runActionNew(note, act::sequence(act::show(), act::fadeIn(kNoteFadeSeconds), act::delay(kNoteSeconds),
                                         act::fadeOut(kNoteFadeSeconds), act::hide()));
    }
}

bool CJigsawGameLayer::createGuideLayer(bool showMask) {
    const Ref<Node> overlay = loadFromCCB("teach.ccbi", this);
    // _guideLayer is still empty at this point, so the next onGuideStart tries again.
    if (!overlay)
        return false;
    _guideLayer = overlay;
    _spFinger = member("spFinger");
    _spFingerDi = member("spFingerDi");
    setPzNodeVisible("lnBlocksCaption", false);
    setPzNodeVisible("lnJigsawCaption", _board->isGuiding());

    const auto holes = make<ShapeNode>();
    const auto mask = make<StencilClip>(holes);
    // Inverted, the clip draws the mask everywhere except inside the rectangles that onGuideStart
    // fills.
    mask->setInverted(true);
    // A hidden mask still gets its stencil, so onGuideStart can draw the holes either way.
    mask->setVisible(showMask);
    mask->addChild(member("lyTechBk"));
    overlay->addChild(mask, kMaskZ);
    _guideStencil = holes;
    // The guide shades the buttons too, since it puts most of them out of action. A hint shades board and tray only.
    addChild(overlay, _board->isGuiding() ? 0 : _lyBoard->zOrder() + 2);
    return true;
}

void CJigsawGameLayer::onGuideStart(bool showMask) {
    // An overlay that is already up is used again, and only its holes and the hand's path change.
    if (!_guideLayer && !createGuideLayer(showMask))
        return;
    const std::vector<Rect> holes = _board->getGuideRects2World();
    _guideStencil->clear();
    for (const Rect& hole : holes)
        _guideStencil->fillRect(hole.origin, {hole.maxX(), hole.maxY()}, kHoleColor);
    // Needs at least two rectangles: the hand drags from the centre of the first to the centre of
    // the second.
    mimeDrag(*_spFinger, *_spFingerDi, holes[0].center(), holes[1].center());
    // The hand may have been hidden since the last move was shown.
    controlFingerHide(false);
}

void CJigsawGameLayer::onGuideFinish(bool quitting) {
    // The handle is emptied before the overlay goes, so a second call finds nothing to remove.
    // releaseBoard calls this whether or not an overlay is up.
    if (Node* overlay = std::exchange(_guideLayer, {}))
        overlay->removeFromParent();
    // The board must exist unless the caller is quitting; in that case it is not looked at.
    if (!quitting && _board->usesTray())
        initPicesScrollView();
}

void CJigsawGameLayer::controlFingerHide(bool hide) {
    for (Node* sprite : {_spFinger.get(), _spFingerDi.get()}) {
        // These are weak references to parts of the overlay. Without an overlay they are null and
        // the call does nothing.
        if (sprite)
            sprite->setVisible(!hide);
    }
}
