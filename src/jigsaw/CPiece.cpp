/*
 * Loads the sprites of one piece by names from the board and plays the piece's light effects. Only
 * the image becomes a child here; the other sprites are held by reference, and CPieceContainer
 * hangs all but the stencil in its own layers. An effect on the whole piece therefore has to
 * address those sprites one by one.
 */
#include "jigsaw/CPiece.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/Shaders.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "jigsaw/CJigsawBoard.h"

using namespace engine;

namespace {

constexpr float kLoneBurn = 1;
constexpr float kJoinedBurn = 0.5f;
constexpr int kJoinedSheenOpacity = 127;

constexpr int kBrightGlow = 178;
constexpr int kDimGlow = 102;
/// Outside normal play nobody has moved a piece, so both sides of a seam glow alike.
constexpr int kEvenGlow = 128;
constexpr float kGlowSeconds = 0.8f;

constexpr float kFlashInSeconds = 0.3f;
constexpr float kFlashOutSeconds = 0.7f;

} // namespace

CPiece::CPiece(int id, const CJigsawBoard* board) : _board(board), _pieceId(id) {
    const char* prefix = board->pieceLayout().prefix.c_str();
    _pieceSprite = getSpriteU(board->getPieceName(id));
    _pieceStencil = getSpriteU(board->getPieceName(id));
    _pieceLight = getSpriteU(board->getPieceLightName(id));
    _pieceLine = getSpriteU(board->getPieceLineName(id));
    _pieceSLight1 = getSpriteU(formatText("%spiece_light1_%d.png", prefix, id));
    _pieceShadowUp = getSpriteU(formatText("%spiece_shadow_up_%d.png", prefix, id));
    _pieceShadowDown = getSpriteU(formatText("%spiece_shadow_down_%d.png", prefix, id));

    addChild(_pieceSprite);
    dealSpriteLinearBurn(_pieceSprite, board->getPieceLinearBurnName(id), kLoneBurn);
    _pieceLight->setBlend(Blend::additive());
    _pieceLight->setVisible(false);
}

void CPiece::softenEdges() {
    dealSpriteLinearBurn(_pieceSprite, _board->getPieceLinearBurnName(_pieceId), kJoinedBurn);
    _pieceSLight1->setOpacity(kJoinedSheenOpacity);
}

// In kJigsawNormal mode a bright glow starts at 178 and a dim one at 102; in other modes both
// start at 128. It has to be made visible each time, because the previous run ended by hiding it.
void CPiece::playPieceHilight(bool bright) {
    const int inPlay = bright ? kBrightGlow : kDimGlow;
    _pieceLight->setVisible(true);
    _pieceLight->setOpacity(_board->mode() == kJigsawNormal ? inPlay : kEvenGlow);
    runActionNew(_pieceLight, act::sequence(act::fadeOut(kGlowSeconds), act::hide()));
}

// The timings interlock: the glow rises for 0.3 s, and then image, outline and sheen fade together
// with it for 0.7 s, so the piece is gone 1 s after the delay.
void CPiece::playFlashHilight(float delay) {
    once("flashHilight", delay, [this] {
        _pieceLight->setVisible(true);
        _pieceLight->setOpacity(0);
        runActionNew(_pieceLight, act::sequence(act::fadeIn(kFlashInSeconds), act::fadeOut(kFlashOutSeconds)));
        for (Sprite* sprite : {_pieceSprite, _pieceLine, _pieceSLight1})
            sprite->run(act::sequence(act::delay(kFlashInSeconds), act::fadeOut(kFlashOutSeconds)));
    });
}

// Hiding this node hides the image, its child. The outline and the sheen hang in the group's
// layers, out of its reach.
void CPiece::vanish() {
    setVisible(false);
    _pieceLine->setVisible(false);
    _pieceSLight1->setVisible(false);
}
