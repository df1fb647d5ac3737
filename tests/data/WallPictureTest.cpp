/*
 * Builds wall pictures from small files written for the test and looks at the nodes that come out.
 * The fixture describes one complete picture, and each test changes a few fields before building.
 * Most checks compare the list of child nodes, in order, for a given mode, locked state and open
 * state; the last follows the skeletons over time.
 */
#include "data/WallPicture.h"
#include "engine/scene/Clipping.h"
#include "engine/skeleton/Skeleton.h"
#include "support/OnStage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WallPicture : public test::OnStage {
protected:
    WallPicture() {
        for (const char* image : {"lock.png", "open.png", "rim.png", "mask.png", "page.png"})
            writeImage(image, 20, 30);
        test::writeFile("elk.atlas", "page page.png\n");
        test::writeFile("elk.skel", "slot page\nanimation 1\n  page x 0:0 1:10\n");

        picture.frameMode = kFrameStill;
        picture.lockImage = picture.spineLockImage = "lock.png";
        picture.unlockImage = "open.png";
        picture.overlayImage = picture.spineOverlay = "rim.png";
        picture.maskImage = picture.spineMask = "mask.png";
        picture.wallSpines = {"elk", "elk"};
        picture.wallSpineFitted = true;
    }

    /// The images of the picture's parts, or else their classes.
    std::vector<std::string> parts(bool locked, bool open) {
        // The root is held only within this call, so every call builds anew from the current
        // fields and no part outlives the list of names.
        const Ref<Node> root = createJigsawSceneLogoMap(picture, locked, open, 0);
        std::vector<std::string> names;
        for (const Node* part : root->children())
            names.push_back(part->shownImage().empty() ? part->className() : part->shownImage());
        return names;
    }

    jigsawLevelCfg picture;
};

} // namespace

TEST_F(WallPicture, ShowsWhatItsStateAndModeCallFor) {
    EXPECT_THAT(parts(false, true), ElementsAre("open.png", "rim.png"));
    EXPECT_THAT(parts(true, true), ElementsAre("lock.png", "rim.png"));
    picture.lockImage = "in-the-pack.png";
    EXPECT_THAT(parts(false, false), ElementsAre("lock_preDownload.jpg", "rim.png"));

    picture.frameMode = kFrameAnimated;
    // The animated mode takes its locked image from spineLockImage, so the missing lockImage set
    // above does not matter here.
    EXPECT_THAT(parts(true, true), ElementsAre("lock.png", "rim.png"));
    EXPECT_THAT(parts(false, false), ElementsAre("RectClip", "rim.png"));
    // The mask decides the kind of clip: mask.png gives a RectClip, this one a StencilClip. The
    // Skeleton at the end comes from the open state, and is absent when the picture is not open.
    picture.spineMask = "zhezhao_10_15.png";
    EXPECT_THAT(parts(false, true), ElementsAre("StencilClip", "rim.png", "Skeleton"));
}

TEST_F(WallPicture, SkipsWhateverIsMissing) {
    picture.unlockImage = picture.overlayImage = picture.spineOverlay = picture.spineMask = "nowhere.png";
    EXPECT_THAT(parts(false, true), IsEmpty());
    picture.frameMode = kFrameAnimated;
    picture.wallSpines = {"elk", "nowhere"};
    // Without a usable mask the first skeleton sits in a plain Node; the second skeleton and the
    // overlay are left out.
    EXPECT_THAT(parts(false, true), ElementsAre("Node"));
    test::runFrames(2); // The start of a skeleton that is gone.
}

TEST_F(WallPicture, StartsItsSkeletonsAfterTheDelay) {
    picture.frameMode = kFrameAnimated;
    const Ref<Node> root = show(createJigsawSceneLogoMap(picture, false, true, 1));
    const auto clip = root->children().front().as<RectClip>();
    const auto first = clip->children().front().as<Skeleton>();
    const auto second = root->children().back().as<Skeleton>();
    // The clip is as large as the 20 by 30 images and centred on the origin: -20 / 2 = -10 and -30
    // / 2 = -15.
    EXPECT_EQ(clip->region(), Rect(-10, -15, 20, 30));
    EXPECT_TRUE(test::near(first->position(), {-142.5, -190}));

    test::runFor(0.9);
    EXPECT_EQ(first->animationOn(1), "");
    EXPECT_FALSE(second->isVisible());
    // Now 1.75 s have passed in all, beyond the delay of 1 s that 0.9 s had not reached. The
    // second skeleton is then at about half of the full opacity of 255.
    test::runFor(0.85);
    EXPECT_EQ(first->animationOn(1), "1");
    EXPECT_TRUE(second->isVisible());
    EXPECT_NEAR(second->opacity(), 128, 8);
}
