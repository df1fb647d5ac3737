// Whether the close that a house ad brings can be used, and the close button that the game puts up when it cannot.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <span>

namespace engine {
class ControlButton;
class Node;
class Sprite;
class SpriteFrame;
} // namespace engine

namespace sdk {

/// The least part of a close target, in points each way, that must lie on the window for a finger to find it.
inline constexpr float kFingertip = 60;
/// Below this opacity a picture or a text counts as faded out.
inline constexpr int kLeastSeenOpacity = 64;

/// Which part of each picture holds pixels that show: a picture drawn in transparent pixels shows nothing, whatever
/// its size. Read from the picture's file once for each frame, and kept for as long as the screen is up.
class OpaqueParts {
public:
    /// Of the sprite's own box, from its bottom left; empty when no pixel shows.
    engine::Rect of(const engine::Sprite& sprite);

private:
    std::map<engine::Ref<engine::SpriteFrame>, engine::Rect> _parts;
};

/// Whether a player can see `target` and put a finger on it: it is shown, it or a child draws a picture that was
/// found, of which enough opaque pixels show, or letters large enough to read, that are not faded out, a fingertip's worth of it lies on the window and
/// within the clips around it, what `screen` draws after it lets at least a faded close's worth of it show at the
/// middle of that, and a touch there reaches it before any other node of `screen`, which takes every touch that its
/// children leave.
bool canBeSeenAndTapped(const engine::Node& target, const engine::Node& screen, engine::Size window,
                        OpaqueParts& opaque);

struct PictureCount {
    int named = 0;
    int found = 0;
};

/// The pictures that the sprites under `root` were given, and those of the buttons for each of their states, leaving
/// out the trees of `except`, and how many of them were found. A picture that was not found shows as the empty
/// picture, if any.
PictureCount countPictures(const engine::Node& root, std::span<const engine::Node* const> except);

/// A close button that every player knows: a white cross in a dark disc, larger than a fingertip.
engine::Ref<engine::ControlButton> makeCloseButton(std::function<void()> onTap);

} // namespace sdk
