#pragma once

namespace engine {

class Runtime;

/// Plays the game in its window until that is closed. The mouse is the finger, Escape is the back key, and a
/// minimised window is the background. Gives the exit status.
int runInWindow(Runtime& runtime);

} // namespace engine
