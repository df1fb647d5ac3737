// How scrolled content answers a finger, shared by every view that scrolls, so that all of them feel alike.
#pragma once

namespace engine::scroll_feel {

/// How far a finger moves before a touch becomes a drag.
constexpr float kDragStartInches = 7.f / 160;
/// The share of a finger's move that content past its ends follows.
constexpr float kOverscrollFollow = 0.35f;
/// How far, in shares of the window, content may glide past its ends.
constexpr float kOverscrollShare = 0.2f;
/// What a glide keeps of its speed from one frame to the next.
constexpr float kGlideDecay = 0.95f;
/// In points per frame: a slower glide stops.
constexpr float kSlowestGlide = 1;

} // namespace engine::scroll_feel
