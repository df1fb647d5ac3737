/*
 * Keeps score, level and record in step: addPoints raises the score, then the level, and then
 * calls keepBest, so that a new best carries the level just reached.
 */
#include "blocks/rules/Score.h"

#include "data/CbCfg.h"

namespace blocks {

bool addPoints(Progress& progress, HighScore& best, int points) {
    progress.score += points;
    // Reaching the target is not enough: with armScore 80, a score of 80 stays and 81 rises.
    const bool levelUp = progress.score > progress.armScore;
    if (levelUp) {
        progress.lastScore = progress.armScore;
        progress.armScore = getLevelScore(++progress.lvl);
    }
    keepBest(progress, best);
    return levelUp;
}

void keepBest(Progress& progress, HighScore& best) {
    if (best.score < progress.score) {
        best = {progress.score, progress.lvl};
        progress.newRecord = true;
    }
}

int linePoints(int scoreMode, int lines, int cells) {
    switch (scoreMode) {
    case 0:
        return getPerLineAddScoreByCnt(lines) * lines;
    case 1:
        return getPerLineAddScoreByCnt(lines) * cells;
    default:
        return 0;
    }
}

int getHighLvlFromHighScore(int highScore) {
    int level = 1;
    while (getLevelScore(level) <= highScore)
        ++level;
    return level;
}

float getLvlUpProgress(const Progress& progress) {
    const int span = progress.armScore - progress.lastScore;
    // Whole-number division rounds down: from 80 to 200, a score of 110 gives 3000 / 120 = 25.
    const int percent = span == 0 ? 0 : (progress.score - progress.lastScore) * 100 / span;
    return static_cast<float>(percent);
}

} // namespace blocks
