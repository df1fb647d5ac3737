// Pieces won in the block game fly into the picture being collected.
#include "jigsaw/wall/CJigsawMapLayer.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/WoodResources.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"
#include "jigsaw/wall/CJigsawFrame.h"

#include <algorithm>

using namespace engine;

namespace {

// The gap is shorter than the flight, so several pieces are in the air at once: the third starts
// after 0.3 s and lands at about 0.63 s, when the sixth has already left.
constexpr float kLaunchGapSeconds = 0.1f;
constexpr float kFlightSeconds = 1.0f / 3;
constexpr float kLandingScale = 0.35f;

constexpr int kFewestTestPieces = 30;
constexpr int kMostTestPieces = 50;

void hideCounter(QCoreLayer& wall) {
    wall.setPzNodeVisible("lnPiecesTip", false);
    wall.setPzNodeVisible("spJigsawPiece", false);
}

} // namespace

// The booking leaves the shared data even when it is not used here, so it cannot be matched a
// second time. It is kept only for an "unlock" whose "pieces" equals the number booked as won.
// Otherwise _booked stays empty, and playPieceFlyAni books the pieces itself.
void CJigsawMapLayer::takeBookedPieces(bool unlocking) {
    std::optional<PieceBooking> booked = std::exchange(g_data->_piecesToShow, std::nullopt);
    if (!unlocking || !booked || booked->delivery.won != std::max(params["pieces"].int_value(), 0))
        return;
    _booked = booked;
    // Shown, not saved: the flight brings the progress back to what is saved.
    g_data->_openedJigsawCnt = booked->picture;
    g_data->_jigsawPiecesLeft = booked->delivery.had;
}

// _booked must be filled, as it is emptied and read here without a test. A booking on picture 7
// that completes it sets the opened count to 8.
PieceDelivery CJigsawMapLayer::restoreBookedPieces() {
    const PieceBooking booked = *std::exchange(_booked, std::nullopt);
    g_data->_openedJigsawCnt = booked.picture + (booked.delivery.completes ? 1 : 0);
    g_data->_jigsawPiecesLeft = booked.delivery.left;
    // Whatever saved the progress meanwhile saved it as shown.
    g_data->saveData();
    return booked.delivery;
}

void CJigsawMapLayer::playPieceFlyAni() {
    // Each way through the delivery must end in onDeliveryEnded, which turns this on again, at
    // once or after the opening animation.
    setNodeUserEnable(this, false);
    // Pieces booked when they were won are only restored. Booking them here as well would count
    // them twice.
    const PieceDelivery delivery = _booked ? restoreBookedPieces() : g_data->bookWonPieces(_flyPieces).delivery;
    // A displacement, not a position: each piece is moved by it from wherever it was added.
    const Vec2 flight = _flyTargetFrame->pieceTarget() - _flyFrom;
    for (int number = 1; number <= delivery.flying; ++number)
        launchPiece(delivery, number, flight);

    // The counter is normally hidden by the last launch, and the delivery ended by the last
    // landing. With nothing in flight neither happens, so both are done here.
    if (delivery.flying == 0) {
        hideCounter(*this);
        onDeliveryEnded(delivery);
    }
}

void CJigsawMapLayer::launchPiece(const PieceDelivery& delivery, int number, Vec2 flight) {
    const Ref<Sprite> piece = getSpriteU("puzzle_2.png");
    piece->setScale(member("spJigsawPiece")->scale());
    // All pieces are added at once, so each stays invisible until its own delay has passed.
    piece->setOpacity(0);
    member("lnJigsawPiecesContainer")->addChild(piece);

    const auto start = [this, delivery, number](Node& self) {
        self.setOpacity(255);
        setPzLableStr("lbPiecesTip", std::to_string(delivery.won - number));
        if (number == delivery.flying)
            hideCounter(*this);
    };
    // The callbacks hold the delivery by value, because the caller's copy is gone long before they
    // run.
    piece->run(act::sequence(act::delay(kLaunchGapSeconds * static_cast<float>(number)), act::callWithNode(start),
                             act::together(act::moveBy(kFlightSeconds, flight),
                                           act::scaleTo(kFlightSeconds, kLandingScale * g_bCfg->frameScale)),
                             act::call([this, delivery, number] { onPieceLanded(delivery, number); }),
                             act::removeSelf()));
}

void CJigsawMapLayer::onPieceLanded(const PieceDelivery& delivery, int number) {
    // The frame gets the total including this piece: with 12 there before, the third landing
    // reports 15. The delivery ends in the callback of the last piece, not at the moment it
    // touches down.
    _flyTargetFrame->landPiece(delivery.had + number, delivery.needed, [this, delivery, number] {
        if (number == delivery.flying)
            onDeliveryEnded(delivery);
    });
}

void CJigsawMapLayer::onDeliveryEnded(const PieceDelivery& delivery) {
    if (!delivery.completes) {
        if (g_data->_openedJigsawCnt == 1)
            teach();
        setNodeUserEnable(this, true);
        return;
    }

    // Only the input waits for the opening. The leftover pieces are dealt right away, while it
    // plays.
    _flyTargetFrame->playOpening([this] { setNodeUserEnable(this, true); });
    std::vector<int> changed;
    g_data->dealPieceLeftAutoMultiOpenJigsaws(changed);
    // Pictures in sections that have not been built have no frame yet and are skipped.
    for (const int index : changed)
        if (CJigsawFrame* frame = frameAt(index))
            frame->updateUI(false, false);
}

void CJigsawMapLayer::onStarGotTest(Node* /*sender*/, ControlEvent /*event*/) {
    cachePlists({"blockScene"}, false);
    dealCacheWoodRes();
    const Ref<QCoreLayer> over = loadLayerFromCCB("overLayer3.ccbi");
    if (!over)
        return;
    over->onLayerDidLoad();
    const int pieces = rng().between(kFewestTestPieces, kMostTestPieces);
    over->setPzLableStr("lbPiecesTip", std::to_string(pieces));

    const auto backToWall = [layer = over.get(), pieces] {
        // Taken in world coordinates, since the flight starts from this point in another scene.
        const Vec2 counter = nodePos2WorldPos(layer->member("lnJigsawPieces"));
        goToScene("jigsawMapLayer.ccbi",
                  json11::Json::object{{"type", "unlock"}, {"x", counter.x}, {"y", counter.y}, {"pieces", pieces}});
    };
    over->playAnimation("openAni_PiecesRecord", backToWall, true);
    director().replaceScene(make<Scene>(over.get()));
}
