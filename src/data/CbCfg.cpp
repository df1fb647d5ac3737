/*
 * Fills the game's constants from the SDK settings and computes the block game's scores.
 */
#include "data/CbCfg.h"

#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "data/CDataCenter.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int kGameModeCount = 5;
constexpr int kBoardTypeCount = 4;
constexpr int kFirstLevelScore = 80;

} // namespace

CbCfg* CbCfg::instance() {
    static CbCfg constants;
    return &constants;
}

CbCfg::CbCfg() {
    const sdk::Settings& settings = sdk::settings();
    privacyUrl = settings.privacyUrl;
    termsUrl = settings.termsUrl;
    feedbackMail = settings.feedbackMail;

    auto& leaderboards = leaderboardIds[settings.appId];
    // Five modes by four board types, all empty at first; only the normal mode on the 8-cell
    // listed board gets an identifier.
    leaderboards.assign(kGameModeCount, std::vector<std::string>(kBoardTypeCount));
    leaderboards[kModeNormal][kBoardListed8] = settings.leaderboardId;
}

int getLevelScore(int level) {
    if (level <= 0)
        return 0;
    // The level may come from a stored board, so the sum stops at the largest score.
    std::int64_t score = kFirstLevelScore;
    // Level 1 needs 80, level 2 adds 100 for 180, and level 3 adds 130 for 310. The tens digit
    // counts from level 10, which adds 40 + 300 + 40 = 380.
    for (int n = 2; n <= level && score < INT_MAX; ++n)
        score += 40 * (n / 10) + 30 * n + 40;
    return static_cast<int>(std::min<std::int64_t>(score, INT_MAX));
}

int getPerLineAddScoreByCnt(int lines) {
    return 5 * lines + 5;
}
