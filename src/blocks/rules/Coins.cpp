/*
 * Grants a coin once the score has climbed far enough beyond a mark. Free coins go first, then a
 * threshold for the first coin, then a step for each later one. The marks change only when the
 * answer is yes.
 */
#include "blocks/rules/Coins.h"

#include "framework/GameConfig.h"

#include <algorithm>
#include <cmath>

namespace blocks {

namespace {

constexpr int kIncrement = 50;
constexpr int kLargestFirstScore = 260;
constexpr int kLargestBaseStep = 165;
constexpr int kScaledStepNumber = 51;
constexpr float kLateMinutes = 50;
constexpr float kLateMinutesPerFactor = 5;

int scaled(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor);
}

int stepBetweenCoins(const sScoreAlg& rule, int coinsCollected) {
    // The cap comes before the coins' share, so a step can exceed 165: 165 plus 3 coins at 10
    // gives 195.
    const int step =
        std::min(rule.stepBase + kIncrement * rule.stepSteps, kLargestBaseStep) + coinsCollected * rule.stepPerCoin;
    return rule.scaleDivisor > 0 && kScaledStepNumber % rule.scaleDivisor == 0 ? scaled(step, rule.stepScale) : step;
}

/// Coins may grow rarer on a day with a lot of play.
float lateFactor(const sScoreAlg& rule, int secondsPlayedToday) {
    // After 62 minutes, 12 are late and hold two full fives, so a `lateFactor` of 0.5 gives 2. Up
    // to 55 minutes the factor stays 1.
    const float lateMinutes = static_cast<float>(secondsPlayedToday) / 60 - kLateMinutes;
    return lateMinutes > 0 ? rule.lateFactor * std::trunc(lateMinutes / kLateMinutesPerFactor) + 1 : 1;
}

} // namespace

bool takeDueCoin(CoinMarks& marks, const sScoreAlg& rule, const Progress& progress, int secondsPlayedToday) {
    if (marks.freeCoins > 0) {
        --marks.freeCoins;
        return true;
    }
    const float factor = lateFactor(rule, secondsPlayedToday);
    const int first = std::min(rule.firstBase + kIncrement * rule.firstSteps, kLargestFirstScore);
    if (progress.score <= scaled(first, factor))
        return false;
    if (marks.lastCoinScore == 0) {
        marks.lastCoinScore = progress.score;
        return true;
    }
    const int step = scaled(stepBetweenCoins(rule, progress.coins), factor) / (progress.newRecord ? 2 : 1);
    if (progress.score - marks.lastCoinScore <= step)
        return false;
    // Moves by the step, not to the score, so a surplus counts on: with mark 300, step 100 and
    // score 550, the mark becomes 400 and the next shape earns a coin too.
    marks.lastCoinScore += step;
    return true;
}

const char* getYinFuTile(eTileYinfuType type) {
    return type == kCoinNormal ? "coin_puzzle_normal1.png" : "coin_puzzle_story.png";
}

const char* getYinFuShape(eTileYinfuType type) {
    return getYinFuTile(type);
}

} // namespace blocks
