/*
 * Settles won pieces against what the picture still lacks and carries any surplus over.
 */
#include "data/PieceDelivery.h"

#include <algorithm>

PieceDelivery deliverPieces(int won, int had, int needed) {
    // With 45 of 48 held, winning 5 lets 3 fly and leaves 2.
    const int lacking = needed - had;
    const bool completes = lacking <= won;
    return {.won = won,
            .had = had,
            .needed = needed,
            .flying = completes ? std::max(lacking, 0) : won,
            .left = completes ? won - lacking : had + won,
            .completes = completes};
}
