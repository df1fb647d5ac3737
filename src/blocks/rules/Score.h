// Points, levels and the best score of a block game.
#pragma once

namespace blocks {

/// Where a game stands. The names are also the keys of the saved board.
struct Progress {
    int lvl = 1;
    int lastScore = 0; ///< The level target passed last.
    int score = 0;
    int armScore = 80; ///< A score above this raises the level.
    bool over = false; ///< No offered shape fits.
    bool newRecord = false;
    int step = 0;
    int coins = 0;
    int coins2 = 0;           ///< Story coins.
    bool isPlayMusic = false; ///< The sound-effect switch when the game was saved.

    friend bool operator==(const Progress&, const Progress&) = default;
};

struct HighScore {
    int score = 0;
    int level = 1;
};

struct ScoreChange {
    bool levelUp = false;
    int score = 0;
    bool fromLines = false;
};

/// Adds the points, gaining at most one level, and keeps the best score. Returns whether the level rose.
bool addPoints(Progress& progress, HighScore& best, int points);

/// Makes a score above the best the new best, and the game a record.
void keepBest(Progress& progress, HighScore& best);

/// What clearing `lines` lines of `cells` cells in all is worth under `CbCfg::scoreMode`.
int linePoints(int scoreMode, int lines, int cells);

/// The level that a game with this score is on.
int getHighLvlFromHighScore(int highScore);

/// How much of the way to the next level is done, in whole percent.
float getLvlUpProgress(const Progress& progress);

} // namespace blocks
