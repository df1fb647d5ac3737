#pragma once

namespace engine {

/// Tells the player, over whatever screen is up, that what is played now is not being saved: from the start, when
/// the data folder cannot be written to, in which case it stays long enough to be read, then fades; and whenever saves
/// begin to fail in play, until one succeeds again. A tap on it puts it away at once.
void showSavingNotice();

/// After each save: whether everything that the game gave the stores is on the disk.
void noteSaves(bool allSaved);

} // namespace engine
