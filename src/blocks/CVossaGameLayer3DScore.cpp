// The score, the praise and the pile of won pieces.
#include "blocks/CVossaGameLayer3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/pieceSprite3D.h"
#include "data/CbCfg.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/BuildSwitches.h"
#include "framework/util/Labels.h"
#include "framework/util/Layouts.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kCountSeconds = 0.3f;

constexpr const char* kPraises[] = {"good", "cool", "excellent"};
constexpr int kLinesForPraise = 2;
constexpr int kLinesForJolt = 3;
constexpr int kPraiseZ = 100;
/// The praise pops in a little larger than its picture before it settles.
constexpr float kPraisePop = 1.1f;

constexpr int kCoinZ = 1000;
constexpr float kCoinFlightSeconds = 1.1f;
constexpr float kCoinJumpHeight = 200;

} // namespace

void CVossaGameLayer3D::updateScore() {
    const blocks::Progress& progress = _board->progress;
    labelNumPulseAction(member<Label>("lbCurScore"), progress.score, kCountSeconds);
    labelNumPulseAction(member<Label>("lbHighScore"), _board->highScore(), kCountSeconds);
    setPzNodeVisible("lbCurLvl", !g_release);
    if (!g_release)
        setPzLableStr("lbCurLvl", formatText("BT:%d AS:%d Lvl:%d Spe:%d", _board->boardType(), progress.armScore,
                                             progress.lvl, _board->shapeSource().speciesCount()));
}

float CVossaGameLayer3D::keepOnScreen(float x, float margin) const {
    const float otherSide = size().width - margin;
    return std::clamp(x, std::min(margin, otherSide), std::max(margin, otherSide));
}

void CVossaGameLayer3D::playEraseTip(Vec2 position, int lineCount) {
    const Ref<Node> praise = lineCount >= kLinesForPraise ? loadFromCCB("fenji.ccbi", this) : nullptr;
    if (!praise)
        return;
    const int rank = std::min<int>(lineCount - kLinesForPraise, std::size(kPraises) - 1);
    const auto carrier = make<pieceSprite3D>();
    const Rect picture = praise->transformToParent().apply(member(formatText("n%d", rank))->boxInParent());
    const Size popped = picture.size * kPraisePop;
    const blocks::Toss toss = pieceSprite3D::drawToss(rng().between(20, 25), 5);
    // Thrown from the top rows, the praise would fly past the top edge; drifting near a side, past that side.
    carrier->setPosition(
        blocks::keepTossOnScreen(position, toss, {picture.center() - popped.center(), popped}, size()));
    carrier->toss(toss);
    carrier->addChild(praise);
    addChild(carrier, kPraiseZ);
    timelinesOf(*praise)->play(kPraises[rank]);

    // The layout plays one timeline at a time, and a panel's has to reach its end to give the input back.
    const std::string running = animManager->runningName();
    if (lineCount >= kLinesForJolt && (running.empty() || running == "zhendong"))
        playAnimation("zhendong");
}

void CVossaGameLayer3D::updateCoinLabel() {
    const int pieces = _board ? _board->coinsShown() : 0;
    setPzLableStr("lbGamePiecesTip", std::to_string(pieces));
    setPzSpriteFrame("spDicePieces",
                     formatText("puzzle_shoujikuai_%d.png", std::clamp(pieces, 0, g_bCfg->coinDropCap)));
}

void CVossaGameLayer3D::playCoinDropAni(Sprite* coin, Vec2 position, eTileYinfuType) {
    // The board counted the coin when its tile was cleared.
    const int pieces = _board->coinFalls();
    const int picture = pieces > g_bCfg->coinDropCap ? rng().between(1, g_bCfg->coinDropCap) : pieces;
    setSpriteU(coin, formatText("puzzle_shoujikuai_suikuai_%d.png", picture));

    Node* boardTop = member("lyBoard1Top");
    boardTop->addChild(coin, kCoinZ);
    coin->setPosition(position);
    coin->setScale(0.4f);
    const Vec2 pile = boardTop->toLocal(nodePos2WorldPos(member("lnEntry")));
    coin->run(act::sequence(act::scaleTo(kCoinFlightSeconds / 2, 1), act::scaleTo(kCoinFlightSeconds / 2, 0.6f)));
    coin->run(act::sequence(act::easeIn(act::jumpTo(kCoinFlightSeconds, pile, kCoinJumpHeight, 1), 2),
                            act::call([this] { updateCoinLabel(); }), act::removeSelf()));
}
