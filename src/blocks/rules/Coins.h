// Decides when a newly offered shape carries a coin.
#pragma once

#include "blocks/rules/Cell.h"
#include "blocks/rules/Score.h"

struct sScoreAlg;

namespace blocks {

/// What the coin rule remembers during one game. It is not saved.
struct CoinMarks {
    int freeCoins = 0;     ///< Owed without a look at the score.
    int lastCoinScore = 0; ///< 0 before the first coin.
};

/// Whether the next shape has earned a coin; a yes uses up a free coin or moves the score mark.
bool takeDueCoin(CoinMarks& marks, const sScoreAlg& rule, const Progress& progress, int secondsPlayedToday);

/// The coin's picture on a tile and on an offered shape.
const char* getYinFuTile(eTileYinfuType type);
const char* getYinFuShape(eTileYinfuType type);

} // namespace blocks
