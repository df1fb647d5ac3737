#pragma once

#include <cstddef>
#include <string>

namespace engine {

/// How the engine treats layouts, particles, sounds and missing pictures. The game sets these at launch.
struct Options {
    /// Sound keys of timelines are played, as `timelineSoundPrefix` + their file name.
    bool timelineSounds = true;
    std::string timelineSoundPrefix;
    /// Layouts look frames up by their bare name, whatever sheet they name.
    bool layoutIgnoresSheets = false;
    /// Every node of a layout hands its opacity down to its children.
    bool layoutCascadesOpacity = false;

    /// Hiding a particle system stops its emission, and showing it starts it anew.
    bool particlesRestartWhenShown = false;
    /// Particles darken with the opacity they are displayed at, and turn additive below 100.
    bool particlesFollowOpacity = false;
    /// Setting a system's total count leaves its emission rate alone.
    bool particlesKeepEmissionRate = false;
    bool hiddenParticlesRest = false;

    /// A frame name that no sheet has is loaded as an image, and kept as a frame.
    bool imagesBecomeFrames = false;
    /// A picture that is missing is looked for as ".webp".
    bool webpFallback = false;
    /// Loaded in place of a missing picture; none when empty.
    std::string emptyPicture;
    /// An image in the writable folder came from outside, and its header may claim gigabytes in a few bytes: one that
    /// claims more pixels than this is refused before it is decoded. 0 leaves only the codecs' own bound.
    std::size_t largestDownloadedImagePixels = 0;

    /// A sound's ".ogg" twin is played when there is one.
    bool preferOgg = false;
};

Options& options();

} // namespace engine
