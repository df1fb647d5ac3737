/*
 * Computes the wall's extent, scroll offsets and clock angles from its arguments alone, without
 * any state. Frame counts lead to section counts, and those to widths, which bound the scrolling.
 */
#include "jigsaw/wall/WallRules.h"

#include <algorithm>

namespace wall {

int shownFrameCount(int opened, int pictures, int framesPerSection, int lookahead) {
    // With 10 opened, a lookahead of 4 and 6 to a section, the last section starts at 12 and 17
    // pictures are shown, unless fewer exist.
    const int lastSectionStart = (std::min(opened, pictures) + lookahead) / framesPerSection * framesPerSection;
    return std::min(lastSectionStart + framesPerSection - 1, pictures);
}

int sectionCount(int frames, int framesPerSection) {
    return std::max((frames + framesPerSection - 1) / framesPerSection, 1);
}

float widthOfSections(std::span<const int> widths, int sections) {
    int sum = 0;
    for (int section = 0; section < sections; ++section)
        sum += widths[section % widths.size()];
    return static_cast<float>(sum);
}

float offsetToCenter(float x, float viewWidth, float wallWidth) {
    // Negative when the wall is wider than the view. For a view of 1000 and a wall of 5000,
    // offsets run from -4000 to 0, and x = 2000 gives -1500.
    const float slack = viewWidth - wallWidth;
    return std::clamp(viewWidth / 2 - x, std::min(slack, 0.f), std::max(slack, 0.f));
}

bool isInSkeletonWindow(float x, float offset, float viewWidth) {
    const float inView = x + offset;
    // The window reaches past the view on both sides: for a width of 1000, from about -667 to
    // 1333.
    return inView > -viewWidth * 2 / 3 && inView < viewWidth * 4 / 3;
}

ClockHands clockHands(int hour, int minute, int second) {
    // The hour hand moves on with the minutes: 15:30 puts it at 3.5 / 12 of a turn, which is 105
    // degrees.
    const float ofHour = static_cast<float>(minute) / 60;
    return {.hour = (static_cast<float>(hour % 12) + ofHour) / 12 * 360,
            .minute = ofHour * 360,
            .second = static_cast<float>(second) / 60 * 360};
}

} // namespace wall
