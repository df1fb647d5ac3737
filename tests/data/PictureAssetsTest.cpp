/*
 * Checks that each skeleton in the shipped picture list starts out looking like the still picture
 * it replaces, and that it moves afterwards. Both are drawn onto canvases of one size and compared
 * pixel by pixel, first at the animation's start and again after it has been advanced.
 */
#include "data/JigsawSpines.h"
#include "data/PictureList.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "support/Graphics.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 756;
constexpr int kHeight = 1008;
constexpr float kBoardSkeletonScale = 1.5625f;

Image drawn(Node* node) {
    const auto canvas = make<RenderTexture>(kWidth, kHeight);
    canvas->begin(ColorF{0, 0, 0, 1});
    canvas->drawNode(node);
    canvas->end();
    return canvas->image();
}

/// Pixels whose green differs by more than lossy compression explains.
int changedPixels(const Image& first, const Image& second) {
    constexpr int kTolerance = 48;
    const std::uint8_t* before = first.bytes().data();
    const std::uint8_t* after = second.bytes().data();
    int count = 0;
    // The bytes hold four channels to a pixel, so starting at 1 and stepping by 4 visits one green
    // value per pixel.
    for (int green = 1; green < kWidth * kHeight * 4; green += 4)
        count += std::abs(before[green] - after[green]) > kTolerance;
    return count;
}

TEST(PictureAssets, EverySkeletonTakesOverFromItsStillPictureUnnoticedAndThenMoves) {
    test::startGraphics();
    int animated = 0;
    for (const jigsawLevelCfg& picture : createLvlsFromCfgFile("list-telm.json")) {
        for (const sceneSpineCfg& scene : picture.sceneSpines) {
            SCOPED_TRACE(scene.name);
            const auto still = Sprite::fromFile(picture.picture);
            still->setAnchor({0, 0});
            const auto skeleton = Skeleton::loadNamed(scene.name, kBoardSkeletonScale);
            ASSERT_TRUE(skeleton);
            playJigsawSpineAni(skeleton, static_cast<spineAniType>(scene.aniMode));

            const Image start = drawn(skeleton);
            EXPECT_LT(changedPixels(drawn(still), start), 20);
            skeleton->advance(1.45f);
            EXPECT_GT(changedPixels(start, drawn(skeleton)), 200);
            ++animated;
        }
    }
    // The loops above pass without a single check when the list yields no skeletons; this count
    // makes that a failure.
    EXPECT_GE(animated, 4);
}

} // namespace
