#pragma once

namespace engine {

enum class Pace {
    /// Whatever is still loading is left for a later frame.
    Live,
    /// Texture loads, transfers and the judging of sounds finish first, so that the same input always gives the same
    /// frames.
    Repeatable,
};

/// Moves the whole engine on by one frame, without drawing.
void stepFrame(Pace pace);

/// Moves on only what goes on while the game is in the background: the clock and the transfers.
void stepBackground(Pace pace);

} // namespace engine
