#pragma once

namespace engine {

/// Tells the player, over whatever screen is up, that nothing of this run will be saved. It stays long enough to be
/// read, then fades; a tap on it puts it away at once.
void showSavingNotice();

} // namespace engine
