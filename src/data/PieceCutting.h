// Cuts a picture into jigsaw pieces, all drawn into one texture that is laid out like the sheet of their masks.
//
// For each piece id n, a cut registers the sprite frames `framePrefix` + n + ".png" (the piece) and
// `framePrefix` + "_LinearBurn_" + n + ".png" (its edge shading). Id 1 is the bottom-left piece; ids run to the right,
// then upward. Every frame is centred on its piece's cell.
#pragma once

#include "data/jigsawLevelCfg.h"

namespace engine {
class Node;
class Shader;
} // namespace engine

/// Fills a sprite's own shape with the picture "u_texture", taken at the sprite's corner values.
engine::Shader* getJigsawClipProgram();

/// Cuts into 6 × 8 pieces, or 4 × 6 for `smallPieces`, and sets the record's `piecesPlist`. The node is not used.
void dealSplitJigsawPieces(jigsawLevelCfg& picture, engine::Node* parent = nullptr);

/// The same with the layout of the record's `sizeType`.
void dealSplitJigsawPieces1(jigsawLevelCfg& picture, engine::Node* parent = nullptr);

/// Shortly afterwards, drops the record's cut pieces, its image and its layout's sheets. Whatever a newer cut that
/// has not been released yet still needs is kept.
void dealRleaseJigsawPieces(jigsawLevelCfg picture);
