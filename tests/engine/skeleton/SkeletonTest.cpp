/*
 * Loads small skeletons from text written to disk and checks joints, animation tracks,
 * completions, drawing and load errors. The fixture supplies the page image, load writes the
 * skeleton and its atlas and reads them back by name, and show puts the result on stage, where
 * runFrames moves its tracks on by a sixtieth of a second per frame.
 */
#include "engine/skeleton/Skeleton.h"

#include "support/Graphics.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;

namespace {

// The animations differ in length on purpose: 1 lasts one second, 2 half a second, 3 a quarter
// with no keys, and still has no length at all.
constexpr std::string_view kArm = R"(
bone shoulder at=100,100
  bone hand at=40,0
    slot skin

animation 1
  shoulder turn 0:0 1:90
animation 2
  hand offset 0:0,0 0.5:10,0
animation 3 0.25
animation still
)";

class Skeletons : public OnStage {
protected:
    Skeletons() { writeImage("arm0.png", 20, 10); }

    static Ref<Skeleton> load(std::string_view skeleton, std::string_view atlas = "page arm0.png\n  skin 0,0,10,10",
                              float scale = 1) {
        writeFile("arm.json", skeleton);
        writeFile("arm.atlas", atlas);
        return Skeleton::loadNamed("arm", scale);
    }
};

TEST_F(Skeletons, JointsFollowTheirParentsTracksAndTheLoadScale) {
    const auto arm = load(kArm, "page arm0.png\n  skin 0,0,10,10", 2);
    ASSERT_TRUE(arm);
    EXPECT_TRUE(near(arm->jointPosition("hand").value(), {280, 200}));
    arm->play(0, "1", false);
    arm->play(1, "2", false);
    // Five seconds pass both ends, and the last keys hold. The hand is (40 + 10) * 2 = 100 from
    // the shoulder at (200, 200), and the clockwise turn from the other track points it down to
    // (200, 100).
    arm->advance(5);
    EXPECT_TRUE(near(arm->jointPosition("hand").value(), {200, 100}));
}

TEST_F(Skeletons, ACompletionMayQueueTheNextRound) {
    const auto arm = show(load(kArm));
    // The lambda refers to round itself, so that variable has to outlive the frames in which
    // completions run.
    const std::function<void()> round = [&] {
        arm->queue(1, "2", false);
        arm->queue(1, "3", false, round);
    };
    arm->play(1, "1", false);
    round();

    std::string played;
    // Each step samples the track and then runs a quarter of a second: four of 1, then two of 2
    // and one of 3, over and over.
    for (int quarter = 0; quarter < 11; ++quarter) {
        played += arm->animationOn(1);
        runFrames(15);
    }
    EXPECT_EQ(played, "11112232232");
}

TEST_F(Skeletons, LoopsCompleteEveryRoundAndGoOnAfterACleanUp) {
    const auto arm = show(load(kArm));
    int rounds = 0;
    arm->play(1, "2", true, [&] { ++rounds; });
    EXPECT_FALSE(arm->play(1, "absent", false));
    runFrames(60);
    // Two half-second rounds are done by now. Off stage the track stands still but is not dropped,
    // so 30 frames after the return complete the third.
    arm->removeFromParent();
    runFrames(60);
    EXPECT_EQ(rounds, 2);
    show(arm);
    runFrames(30);
    EXPECT_EQ(rounds, 3);

    // A loop without length completes once in a frame instead of spinning for ever within it.
    arm->play(1, "still", true, [&] { ++rounds; });
    runFrames(1);
    EXPECT_EQ(rounds, 4);
}

TEST_F(Skeletons, ACompletionMayDestroyTheSkeleton) {
    const Weak<Skeleton> arm = show(load(kArm));
    arm->play(1, "3", false, [&] { arm->removeFromParent(); });
    runFrames(15);
    EXPECT_FALSE(arm);
}

TEST_F(Skeletons, DrawTheirRegionsUprightAndInOrder) {
    startGraphics({100, 100});
    Image page(40, 40, kWhite);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            page.setPixel(x, y, Color::hex(0xff0000));
    page.save(writeFile("arm0.png", ""));
    const auto arm = show(load(R"(
bone base at=50,50
  slot dot color=#00f z=1
  slot flag anchor=bottom-left
animation 1
  base turn 0:90
  dot image 0:none
)",
                               "page arm0.png\n  flag 0,0,40,40\n  dot 0,30,10,10"));

    // The flag covers columns 50 to 90 and rows 10 to 50, its upper half red. The dot is listed
    // first, but z=1 draws it over the flag; its white region is tinted blue.
    const Image upright = director().capture();
    EXPECT_EQ(upright.pixel(70, 15), Color::hex(0xff0000));
    EXPECT_EQ(upright.pixel(70, 45), kWhite);
    EXPECT_EQ(upright.pixel(52, 48), Color::hex(0x0000ff));

    // Turned about (50, 50), the flag hangs below it with the red half on the right. The dot's
    // image is now none, so the flag's white shows at (52, 52).
    arm->play(1, "1", false);
    const Image turned = director().capture();
    EXPECT_EQ(turned.pixel(85, 70), Color::hex(0xff0000));
    EXPECT_EQ(turned.pixel(52, 52), kWhite);
}

TEST_F(Skeletons, AMistakeGivesOneLine) {
    // Each row has one mistake, in the skeleton or in the atlas, so that a second line in the log
    // can only be a fault in the reporting.
    const std::array<const char*, 3> cases[] = {
        {"bone a", "page ../arm0.png", "arm.atlas:1: expected a relative file name"},
        {"bone a", "page absent.png", "arm.atlas:1: no such image"},
        {"bone a", "page arm0.png\n  skin 15,0,10,10", "arm.atlas:2: the region lies outside"},
        {"bone a", "page arm0.png\npage arm0.png", "arm.atlas:2: name used twice"},
        {"", "page arm0.png", "arm.json: the skeleton has no joints"},
        {"{\"bones\":[]}", "page arm0.png", "arm.json:1:"},
        {"bone a\n  slot b", "page arm0.png", "arm.json:2: the atlas has no such region"},
        {"bone a\nbone a", "page arm0.png", "arm.json:2: name used twice"},
        {"bone a\nanimation 1\n  b turn 0:0", "page arm0.png", "arm.json:3: no such joint"},
        {"bone a\nanimation 1\n  a image 0:arm0", "page arm0.png", "arm.json:3: not a property"},
    };
    for (const auto& [skeleton, atlas, complaint] : cases) {
        EXPECT_FALSE(load(skeleton, atlas)) << complaint;
        EXPECT_TRUE(loggedOnly(complaint));
    }
}

} // namespace
