// One jigsaw piece: its image, and the light, outline and shadows that its group draws in layers of their own.
#pragma once

#include "engine/scene/Sprite.h"

class CJigsawBoard;

class CPiece : public engine::Node {
public:
    CPiece(int id, const CJigsawBoard* board);

    int getPieceId() const { return _pieceId; }
    engine::Sprite* getPieceSprite() const { return _pieceSprite; }
    engine::Sprite* getPieceLight() const { return _pieceLight; }
    engine::Sprite* getPieceLine() const { return _pieceLine; }
    engine::Sprite* getPieceSLight1() const { return _pieceSLight1; }
    engine::Sprite* getPieceShadowUp() const { return _pieceShadowUp; }
    engine::Sprite* getPieceShadowDown() const { return _pieceShadowDown; }
    /// A second sprite of the image, for clipping to the piece's shape.
    engine::Sprite* getPieceStencil() const { return _pieceStencil; }

    /// Flattens the relief of the edges, so that a group reads as one picture.
    void softenEdges();
    /// A glow that fades.
    void playPieceHilight(bool bright);
    /// After `delay` seconds the piece flashes, and fades away for good.
    void playFlashHilight(float delay);
    /// Hides all but the glow and the shadows at once.
    void vanish();

private:
    const CJigsawBoard* _board;
    int _pieceId;
    engine::Ref<engine::Sprite> _pieceSprite;
    engine::Ref<engine::Sprite> _pieceLight;
    engine::Ref<engine::Sprite> _pieceLine;
    engine::Ref<engine::Sprite> _pieceSLight1;
    engine::Ref<engine::Sprite> _pieceShadowUp;
    engine::Ref<engine::Sprite> _pieceShadowDown;
    engine::Ref<engine::Sprite> _pieceStencil;
};
