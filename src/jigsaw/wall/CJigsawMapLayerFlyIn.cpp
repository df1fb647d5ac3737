// Pieces won in the block game fly into the picture being collected.
#include "jigsaw/wall/CJigsawMapLayer.h"

#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/WoodResources.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "framework/Analytics.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"
#include "jigsaw/wall/CJigsawFrame.h"

using namespace engine;

namespace {

constexpr float kLaunchGapSeconds = 0.1f;
constexpr float kFlightSeconds = 1.0f / 3;
constexpr float kLandingScale = 0.35f;

/// The statistics know the opening of picture i as the start of level -(1001 + i).
constexpr int kFirstOpeningLevel = 1001;

constexpr int kFewestTestPieces = 30;
constexpr int kMostTestPieces = 50;

/// Saves the outcome before anything moves, so that leaving meanwhile loses only the animation.
wall::Delivery bookPieces(int won) {
    const int picture = g_data->_openedJigsawCnt;
    const wall::Delivery delivery = wall::deliver(won, g_data->_jigsawPiecesLeft, g_bCfg->jigsawCosts.at(picture));
    g_data->_jigsawPiecesLeft = delivery.left;
    g_data->_openedJigsawCnt += delivery.completes ? 1 : 0;
    g_data->saveData();
    if (delivery.completes) {
        onEvent_startLevel(g_slidingTest, -(kFirstOpeningLevel + picture));
        g_data->reportJigsawProgress();
    }
    return delivery;
}

void hideCounter(QCoreLayer& wall) {
    wall.setPzNodeVisible("lnPiecesTip", false);
    wall.setPzNodeVisible("spJigsawPiece", false);
}

} // namespace

void CJigsawMapLayer::playPieceFlyAni() {
    setNodeUserEnable(this, false);
    const wall::Delivery delivery = bookPieces(_flyPieces);
    const Vec2 flight = _flyTargetFrame->pieceTarget() - _flyFrom;
    for (int number = 1; number <= delivery.flying; ++number)
        launchPiece(delivery, number, flight);

    if (delivery.flying == 0) {
        hideCounter(*this);
        onDeliveryEnded(delivery);
    }
}

void CJigsawMapLayer::launchPiece(const wall::Delivery& delivery, int number, Vec2 flight) {
    const Ref<Sprite> piece = getSpriteU("puzzle_2.png");
    piece->setScale(member("spJigsawPiece")->scale());
    piece->setOpacity(0);
    member("lnJigsawPiecesContainer")->addChild(piece);

    const auto start = [this, delivery, number](Node& self) {
        self.setOpacity(255);
        setPzLableStr("lbPiecesTip", std::to_string(delivery.won - number));
        if (number == delivery.flying)
            hideCounter(*this);
    };
    piece->run(act::sequence(act::delay(kLaunchGapSeconds * static_cast<float>(number)), act::callWithNode(start),
                             act::together(act::moveBy(kFlightSeconds, flight),
                                           act::scaleTo(kFlightSeconds, kLandingScale * g_bCfg->frameScale)),
                             act::call([this, delivery, number] { onPieceLanded(delivery, number); }),
                             act::removeSelf()));
}

void CJigsawMapLayer::onPieceLanded(const wall::Delivery& delivery, int number) {
    _flyTargetFrame->landPiece(delivery.had + number, delivery.needed, [this, delivery, number] {
        if (number == delivery.flying)
            onDeliveryEnded(delivery);
    });
}

void CJigsawMapLayer::onDeliveryEnded(const wall::Delivery& delivery) {
    if (!delivery.completes) {
        if (g_data->_openedJigsawCnt == 1)
            teach();
        setNodeUserEnable(this, true);
        return;
    }

    _flyTargetFrame->playOpening([this] { setNodeUserEnable(this, true); });
    std::vector<int> changed;
    g_data->dealPieceLeftAutoMultiOpenJigsaws(changed);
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
        const Vec2 counter = nodePos2WorldPos(layer->member("lnJigsawPieces"));
        goToScene("jigsawMapLayer.ccbi",
                  json11::Json::object{{"type", "unlock"}, {"x", counter.x}, {"y", counter.y}, {"pieces", pieces}});
    };
    over->playAnimation("openAni_PiecesRecord", backToWall, true);
    director().replaceScene(make<Scene>(over.get()));
}
