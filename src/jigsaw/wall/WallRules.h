// The arithmetic of the picture wall: how far it reaches, where it scrolls to, and its clock.
#pragma once

#include <span>

namespace wall {

constexpr float kSectionHeight = 1388;

/// The wall runs `lookahead` pictures past the opened ones and on to the end of that section, whose last place stays
/// empty.
int shownFrameCount(int opened, int pictures, int framesPerSection, int lookahead);
int sectionCount(int frames, int framesPerSection);
/// The width of the first `sections` sections, which take their widths from `widths` in turn.
float widthOfSections(std::span<const int> widths, int sections);

/// The content offset that puts `x` in the middle of the view, as far as the wall's ends allow.
float offsetToCenter(float x, float viewWidth, float wallWidth);
/// Whether a picture at `x` is near enough to the view to be animated.
bool isInSkeletonWindow(float x, float offset, float viewWidth);

/// Degrees clockwise from twelve.
struct ClockHands {
    float hour = 0;
    float minute = 0;
    float second = 0;
};
ClockHands clockHands(int hour, int minute, int second);

} // namespace wall
