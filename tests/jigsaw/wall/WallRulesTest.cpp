/*
 * Checks the pure arithmetic behind the picture wall: how many frames and sections it shows, where
 * it scrolls to, which pictures are animated and how the clock hands stand.
 */
#include "jigsaw/wall/WallRules.h"

#include <gtest/gtest.h>

namespace {

TEST(WallRules, TheWallReachesOneSectionPastThePictureBeingCollected) {
    const struct {
        int opened, pictures, frames, sections;
    } cases[] = {{0, 20, 11, 2}, {5, 20, 11, 2}, {6, 20, 17, 3}, {12, 20, 20, 4}, {1, 6, 6, 1}, {0, 0, 0, 1}};
    for (const auto& [opened, pictures, frames, sections] : cases) {
        EXPECT_EQ(wall::shownFrameCount(opened, pictures, 6, 6), frames) << opened << " of " << pictures;
        EXPECT_EQ(wall::sectionCount(frames, 6), sections) << frames;
    }
    const int widths[] = {100, 20, 3};
    // The widths repeat: 100 + 20 + 3 + 100 + 20.
    EXPECT_EQ(wall::widthOfSections(widths, 5), 243);
}

TEST(WallRules, CentringStopsAtTheEndsOfTheWall) {
    EXPECT_EQ(wall::offsetToCenter(100, 640, 3000), 0);
    EXPECT_EQ(wall::offsetToCenter(1000, 640, 3000), -680);
    // Centring would need 320 - 2900 = -2580, but the wall ends at 640 - 3000.
    EXPECT_EQ(wall::offsetToCenter(2900, 640, 3000), -2360);
    EXPECT_EQ(wall::offsetToCenter(50, 640, 500), 140) << "a wall narrower than the view";
}

TEST(WallRules, PicturesAreAnimatedFromTwoThirdsOfAScreenBeforeTheViewToAThirdAfterIt) {
    // The view spans 1000 to 1600, widened by 400 before and 200 after. Both limits are outside.
    for (const auto& [x, inside] : {std::pair{600.f, false}, {601.f, true}, {1799.f, true}, {1800.f, false}})
        EXPECT_EQ(wall::isInSkeletonWindow(x, -1000, 600), inside) << x;
}

TEST(WallRules, TheHourHandMovesWithTheMinutes) {
    const wall::ClockHands hands = wall::clockHands(15, 30, 45);
    // Half past three is 3.5 × 30 degrees.
    EXPECT_FLOAT_EQ(hands.hour, 105);
    EXPECT_FLOAT_EQ(hands.minute, 180);
    EXPECT_FLOAT_EQ(hands.second, 270);
}

} // namespace
