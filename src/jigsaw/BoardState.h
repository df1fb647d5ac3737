// A jigsaw board as its state file holds it: the pieces on their cells, the dealing so far and the counters.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <optional>
#include <utility>
#include <vector>

struct JigsawBoardState {
    bool over = false;
    /// Piece id and cell, topmost group first.
    std::vector<std::pair<int, engine::Vec2>> pieces;
    std::vector<engine::Vec2> appearOrder;
    int pieceAppearWaveIdx = 0;
    int pieceAppearOrderIdx = 0;
    int mergedCnt = 0;
    int guideStepLeft = 0;
    int videoLooked = 0;
    bool guideSMBP = false;
    std::vector<int> piecesInTray;

    friend bool operator==(const JigsawBoardState&, const JigsawBoardState&) = default;
};

/// What the board that reads a file can hold.
struct JigsawBoardShape {
    int pieceCount = 0;
    int waveCount = 0;
    /// -1 where the board has no guide.
    int guideSteps = -1;
};

json11::Json toJson(const JigsawBoardState& state);

/// Nothing when the pieces are not each a piece of this board, once, near the picture, or when a cell of the appear
/// order lies far from it. Counters beyond what the board
/// can reach are brought back to its nearest end, so that no later step can overflow them.
std::optional<JigsawBoardState> readBoardState(const json11::Json& file, const JigsawBoardShape& shape);
