#pragma once

namespace engine {

/// SIGTERM, SIGINT and SIGHUP (the terminal that runs the game was closed) ask the game to end as a closed window or
/// the end of script input does. The handler only takes note; the main thread looks between frames and between
/// commands, and then goes to the background and saves, so that a signal in the middle of a frame or of start-up cuts
/// nothing in two. A hang-up that was ignored when the game started stays ignored.
void catchEndSignals();

/// The signal that asked the game to end; 0 while none has.
int caughtEndSignal();

/// Becomes readable once an end signal is caught, so that a wait for input can end with it. -1 before
/// `catchEndSignals`.
int endSignalDescriptor();

} // namespace engine
