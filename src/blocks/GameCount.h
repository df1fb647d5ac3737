// What the saved progress and the user group say about the block game.
#pragma once

namespace blocks {

/// Whether this install never sees the picture wall, and so has no use for coins.
bool playsOnlyBlocks();

/// The number of the game in hand on the current board type and mode, from 1. Where the guide is switched off, the
/// first game counts as the one after the guide's.
int currentGameNumber();
/// Also saves the progress.
void setGameNumber(int number);
/// In the progress alone, for a caller that saves it together with more.
void holdGameNumber(int number);

} // namespace blocks
