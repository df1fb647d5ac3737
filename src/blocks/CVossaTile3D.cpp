/*
 * Builds a standing block, redraws it to match its neighbours, and plays its two endings: greying
 * in place or falling off the screen. Joins and shadow come from what the board's grid holds at
 * the moment of a redraw. The ground shadow is made by the first status change and hangs on the
 * game layer, not on the tile. A fall starts with a last redraw, then a timer hands the tile to
 * the board's top node, where a repeating step moves it until it is out of sight.
 */
#include "blocks/CVossaTile3D.h"

#include "blocks/CVossaBoard3D.h"
#include "blocks/CVossaGameLayer3D.h"
#include "blocks/Points.h"
#include "data/CEffectPool.h"
#include "data/WoodResources.h"
#include "engine/action/Actions.h"
#include "engine/core/Random.h"
#include "framework/util/Chance.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"

using namespace blocks;
using namespace engine;

namespace {

constexpr int kShadowZ = -10;
constexpr int kSmokeZ = -1;
constexpr int kGreyCoverZ = 10;
constexpr int kFallingZRise = 100;
constexpr int kForegroundZRise = 1000;

constexpr float kGreySeconds = 7.0f / 48;
constexpr float kGreyCoverOpacity = 204;

constexpr float kLongestHesitation = 0.1f;
constexpr float kFallingScale = 0.9f;
constexpr float kGravity = 1.5f;
constexpr float kOutOfSightY = -500;

/// Effects that went down with their scene before they had played out never reported their end.
void reclaimStrandedSmoke() {
    // An effect without a parent cannot be playing, so its entry is free again.
    for (CEffectPool::Entry& entry : g_efxPool->entries)
        if (entry.node && !entry.node->parent())
            entry.inUse = false;
}

} // namespace

// Draws the block without joins and without a ground shadow; both wait for the first `chgStatus`.
// A blocked cell gets a tile too, but an invisible one.
CVossaTile3D::CVossaTile3D(CVossaBoard3D& board, Cell cell, int value, eTileYinfuType coin)
    : _owner(&board), _boardTop(board.boardTop()), _saved{cell, value, coin} {
    setPosAndBoard(toPoint(cell), &board);
    setValue(value);
    setSpriteImg(board.images().getTileImg(cell, std::to_string(value)));
    setPosition(board.centreOf(cell));
    setVisible(value != kBlocked);
    if (coin != kCoinNone) {
        _coin = make<Sprite>();
        drawAmongBlocks(*_coin, getYinFuTile(coin));
        _coin->setPosition(board.images().topFaceOffset(cell));
        addChild(_coin);
    }
}

json11::Json CVossaTile3D::serialize() const {
    return toJson(_saved);
}

// Looks in the grid by cell, not by screen position, and needs a living board.
bool CVossaTile3D::hasNeighbour(eDir direction) const {
    return _owner->tileAtDir(toPoint(boardCell()), direction) != nullptr;
}

// Redraws this tile alone: when a neighbour comes or goes, the tiles beside it need their own
// call.
void CVossaTile3D::chgStatus(eTileStatus3D status) {
    _status = status;
    updateTileSplitShadow(*getSprite(), status == kTileLit ? SplitMode::Lit : SplitMode::Normal);
    updateTileShadow();
}

void CVossaTile3D::updateTileSplitShadow(Sprite& sprite, SplitMode mode) {
    const TileImages& images = _owner->images();
    const auto isJoined = [this](eDir direction) { return hasNeighbour(direction); };
    images.draw(sprite, images.getTileImg(boardCell(), std::to_string(getValue())), boardCell(), isJoined, mode);
}

void CVossaTile3D::updateTileShadow() {
    if (!_shadow) {
        _shadow = make<Sprite>();
        // Position and visibility are copied once, when the shadow is made; later calls change
        // only its picture.
        _shadow->setPosition(position());
        _shadow->setVisible(isVisible());
        _owner->gameLayer()->addChild(_shadow, kShadowZ);
    }
    const LowerNeighbours neighbours{hasNeighbour(kDirLeft), hasNeighbour(kDirDownLeft), hasNeighbour(kDirDown),
                                     hasNeighbour(kDirDownRight), hasNeighbour(kDirRight)};
    setSpriteU(_shadow, groundShadowImage(boardCell(), _owner->gridSize(), neighbours));
}

// The shadow is not a child of the tile, so it would stay on the board if the tile alone were
// removed.
void CVossaTile3D::removeWithShadow() {
    if (_shadow)
        _shadow->removeFromParent();
    removeFromParent();
}

void CVossaTile3D::playDieAni() {
    // The blocks' own shader greys the cover, since another would cost two draw calls for each tile.
    const auto cover = make<Sprite>();
    // The cover gets the same picture and joins as the block, so that the two coincide.
    updateTileSplitShadow(*cover, SplitMode::Grey);
    cover->setOpacity(0);
    addNode2Center(getSprite(), cover, kGreyCoverZ);
    cover->run(act::fadeTo(kGreySeconds, kGreyCoverOpacity));
    if (_coin)
        once("greyCoin", kGreySeconds / 2,
             [this] { drawAmongBlocks(*_coin, getYinFuTile(coinType()), SplitMode::Grey); });
}

void CVossaTile3D::dropAndRemoveAni(float delay, std::function<void()> onGone, eDir side) {
    const bool toRight = side == kDirNone ? !happen(50, 2) : side == kDirRight;
    // Takes off the lit look, and makes sure that `_shadow` exists for the next line.
    chgStatus(kTileNormal);
    _shadow->removeFromParent();
    // The random extra keeps tiles with the same delay from falling in step: a delay of 0.2 starts
    // the fall between 0.2 and 0.3 seconds.
    once("startFall", delay + rng().real(0, kLongestHesitation),
         [this, toRight, onGone = std::move(onGone)] { startFall(toRight ? -1 : 1, onGone); });
    playSmoke();
}

void CVossaTile3D::startFall(int tilt, std::function<void()> onGone) {
    // Falling tiles all gain the same rise, so they keep their order among themselves.
    _boardTop->addChild(this, zOrder() + kFallingZRise);
    // Done before the first step, while the position is still the one where the block stood.
    releaseCoin();

    Sprite* sprite = getSprite();
    adjustNodeAnchor(sprite, {0.5f, 0.5f});
    // The split shading belongs to joined neighbours, which a falling block has left.
    sprite->setShaderState(nullptr);
    sprite->setScale(kFallingScale);
    sprite->run(getWoodDropAni());

    // The sign of `tilt` picks the side. Speeds run from 12.8 to 24 against a gravity of 1.5 per
    // step, so a block climbs for roughly 8 to 16 steps before it sinks.
    const auto angle = kUpward + static_cast<float>(tilt * rng().between(10, 20));
    const auto speed = static_cast<float>(rng().between(8, 15)) * 1.6f;
    _fall = {{angle, speed}, {kDownward, kGravity}};
    every("dropUpdate", 0, [this, onGone = std::move(onGone)] {
        setPosition(position() + _fall.step());
        if (y() >= kOutOfSightY)
            return;
        if (onGone)
            onGone();
        // Comes last, since removal may release the tile and this closure with it.
        removeFromParent();
    });

    // Some blocks fly toward the player, which gives the shower depth.
    if (happen(30, 2)) {
        const float seconds = rng().real(0.1f, 0.3f);
        // This scales the tile, while 0.9 stays on its sprite: 1.2 shows the block at 1.08 of its
        // size, and 1.0 leaves it at 0.9.
        run(act::scaleTo(seconds, happen(50, 2) ? 1.2f : 1.0f));
        setZOrder(zOrder() + kForegroundZRise);
    }
}

void CVossaTile3D::releaseCoin() {
    if (!_coin)
        return;
    _coin->setShaderState(nullptr);
    // The board may be gone by now; the coin then just disappears.
    if (coinFlies && _owner)
        _owner->scene().playCoinDropAni(_coin, position(), coinType());
    else
        _coin->setVisible(false);
}

void CVossaTile3D::playSmoke() {
    reclaimStrandedSmoke();
    Node* smoke = g_efxPool->acquire();
    if (!smoke)
        return;
    smoke->setPosition(position());
    _boardTop->addChild(smoke, kSmokeZ);
    Timelines* timelines = timelinesOf(*smoke);
    // Captures the smoke but not the tile, which may be gone before the smoke ends.
    timelines->setEndCallback([smoke](const std::string&) { efxAnimationCb2(smoke); });
    timelines->play("smoke");
}

void CVossaTile3D::efxAnimationCb2(Node* smoke) {
    g_efxPool->giveBack(smoke);
    smoke->removeFromParent();
}
