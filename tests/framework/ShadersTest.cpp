/*
 * Draws a 64 × 64 sprite on a screen of the same size and samples one pixel in the middle of each
 * half, which is why the test pictures differ between left and right. Each test puts an effect on
 * the fixture's sprite and compares the captured colour with a value worked out by hand. The
 * second fixture reuses that sprite but reads the numbers stored in its corners, which tell
 * exactly which part of a mask a tile is shaded by.
 */
#include "framework/Shaders.h"

#include "Stage.h"
#include "support/Graphics.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;

namespace {

constexpr Color kOrange{200, 100, 50, 255};

// Allows each channel to be off by 2, since blending and shaders round; alpha is not compared. The
// unary plus makes the listener print numbers instead of characters.
MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

/// An image of 64 × 64 pixels, with one colour in each half.
Image halves(Color left, Color right) {
    Image image(64, 64, left);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            image.setPixel(x, y, right);
    return image;
}

void addFrameOf(const std::string& name, Texture* sheet, Rect rect, Vec2 offset = {}) {
    spriteFrames().add(name, make<SpriteFrame>(sheet, FrameGeometry{rect, false, offset, rect.size}, name));
}

class ShaderEffects : public testing::Test {
protected:
    ShaderEffects() {
        startGraphics({64, 64});
        sprite->setPosition(32, 32);
        putOnStage(sprite);
    }

    static Color leftPixel() { return director().capture().pixel(16, 32); }
    static Color rightPixel() { return director().capture().pixel(48, 32); }

    // As a member it is built before the constructor's body, so the frame and its texture exist
    // before startGraphics() is called.
    Ref<Sprite> sprite = make<Sprite>(addFrame("orange", 64, kOrange));
};

TEST_F(ShaderEffects, GreyWeighsRedMost) {
    sprite->setShaderState(createGreyGLProgramState());
    // An even average of 200, 100 and 50 would be about 117; 158 is reached only if red counts for
    // more.
    EXPECT_THAT(leftPixel(), IsColor(158, 158, 158));
    // A new call must not hand out the state the sprite already holds, or two sprites would share
    // one.
    EXPECT_NE(createGreyGLProgramState(), sprite->shaderState());
}

TEST_F(ShaderEffects, ClipTakesTheMasksOutline) {
    // The mask is opaque blue on the left and clear on the right. The left pixel stays orange, so
    // only the mask's alpha matters and not its colour.
    addFrameOf("mask", make<Texture>(halves({0, 0, 255, 255}, kTransparent)), {0, 0, 64, 64});
    sprite->setShaderState(createClipGLProgramState("mask"));
    EXPECT_THAT(leftPixel(), IsColor(200, 100, 50));
    EXPECT_THAT(rightPixel(), IsColor(0, 0, 0));
}

TEST_F(ShaderEffects, LinearBurnDarkensByTheMaskAndIgnoresItsClearPart) {
    Image sheet(64, 128, kOrange);
    const Image mask = halves({155, 155, 155, 255}, kTransparent);
    // The mask has the sheet's width and half its height, so its bytes fill exactly the first 64
    // rows and leave the orange rows below for the sprite. Mask and picture thus share a texture.
    std::ranges::copy(mask.bytes(), sheet.bytes().begin());
    const auto texture = make<Texture>(std::move(sheet));
    addFrameOf("mask", texture, {0, 0, 64, 64});
    sprite->setFrame(make<SpriteFrame>(texture.get(), Rect{0, 64, 64, 64}));

    dealSpriteLinearBurn(sprite, "mask", 0.5f);
    // Burning adds the mask and takes off 255, stopping at 0: 200 + 155 - 255 = 100, and both
    // other channels end at 0. Strength 0.5 then goes halfway from the old colour: 150, 50 and 25.
    EXPECT_THAT(leftPixel(), IsColor(150, 50, 25));
    EXPECT_THAT(rightPixel(), IsColor(200, 100, 50));
    dealSpriteLinearBurn(sprite, "mask", 0);
    EXPECT_THAT(leftPixel(), IsColor(200, 100, 50));
}

TEST_F(ShaderEffects, SplitShadowMultipliesATileByItsWindowOfTheMask) {
    const auto texture = make<Texture>(halves(kOrange, {0, 0, 255, 255}));
    addFrameOf("mask", texture, {0, 0, 64, 64});
    addFrameOf("tile", texture, {0, 0, 8, 8});
    sprite->setTexture(texture);

    // In the first column the window lies right of the mask's middle, and mirrored it lies left of it.
    dealTileSplitShadow(sprite, "tile", {0, 3}, "mask", false, false, 0);
    // Colours are multiplied as fractions of 255: orange times pure blue leaves just the 50 in
    // blue. Mirrored, orange meets orange: 200 × 200 / 255 is 157, and likewise 39 and 10.
    EXPECT_THAT(leftPixel(), IsColor(0, 0, 50));
    dealTileSplitShadow(sprite, "tile", {0, 3}, "mask", true, false, 0);
    EXPECT_THAT(leftPixel(), IsColor(157, 39, 10));
    EXPECT_TRUE(getSplitShadowProgram(1)->isValid());
}

// Lays the five masks side by side on one sheet, 100 points wide and starting at x = 100, 200 and
// so on up to 500. As they do not overlap, a position on the sheet tells which mask was chosen.
class SplitShadow : public ShaderEffects {
protected:
    SplitShadow() {
        addFrameOf("tile", sheet, {0, 0, 40, 40}, {1, 2});
        int place = 0;
        for (const char* mask : kMasks)
            addFrameOf(mask, sheet, {100 * ++place, 100, 100, 100}, {4, 8});
    }

    /// The pixel of the sheet that the tile's top-left corner is shaded by.
    Vec2 windowCorner() const {
        // The corner carries its position as a fraction of the sheet, whose sides are 1000;
        // rounding removes the float error before the exact comparisons.
        const auto& extra = sprite->quad().topLeft.extra;
        return {std::round(extra[0] * 1000), std::round(extra[1] * 1000)};
    }

    static constexpr const char* kMasks[] = {"mask_white.png", "mask_hor.png", "mask_ver.png", "mask_ver_hor.png",
                                             "mask_all.png"};
    Ref<Texture> sheet = make<Texture>(Image(1000, 1000));
};

TEST_F(SplitShadow, TheWindowFollowsTheOffsetsAndIsMirroredInsideTheMask) {
    dealTileSplitShadow(sprite, "tile", {0, -2}, "mask_white.png", false, false, 2);
    // From the mask's centre at 150, 150 the sum takes the mask's offset (4, 8), half a tile (20)
    // and the tile's offset (1, 2), with y counted downwards. The last terms, 8 and 16, belong to
    // the cell. The result is (135, 152).
    EXPECT_EQ(windowCorner(), Vec2(150 - 4 - 20 + 1 + 8, 150 + 8 - 20 - 2 + 16));
    EXPECT_EQ(sprite->quad().topLeft.extra[2], 2);
    dealTileSplitShadow(sprite, "tile", {0, -2}, "mask_white.png", true, true, 0);
    // The mask spans 100 to 200 both ways, so mirroring inside it turns a position p into 300 - p.
    EXPECT_EQ(windowCorner(), Vec2(300 - 135, 300 - 152));
    EXPECT_EQ(getSplitShdaowOffset({7, 9}, true), Vec2(15, -22));
    EXPECT_EQ(getSplitShdaowOffset({9, 30}, false), Vec2(8, -18));
}

// Cells 3 and 4 form a block of two by two, and each looks only towards its middle: column 3 to
// the right, column 4 to the left, row 3 down, row 4 up. In the first case cell (3, 3) is joined
// left, up and down-right, but neither right nor down, so it stays white. The diagonal counts only
// when both sides are joined too; without it the mask is mask_ver_hor.png.
TEST_F(SplitShadow, TheMaskSuitsTheNeighboursTowardsTheMiddle) {
    const struct {
        Vec2 cell;
        std::vector<eDir> joined;
        std::string mask;
    } cases[] = {
        {{3, 3}, {kDirLeft, kDirUp, kDirDownRight}, "mask_white.png"},
        {{3, 3}, {kDirDown}, "mask_hor.png"},
        {{3, 4}, {kDirRight}, "mask_ver.png"},
        {{4, 3}, {kDirLeft, kDirDown, kDirUpLeft}, "mask_ver_hor.png"},
        {{3, 3}, {kDirRight, kDirDown, kDirDownRight}, "mask_all.png"},
        {{4, 3}, {kDirLeft, kDirDown, kDirDownLeft}, "mask_all.png"},
        {{3, 4}, {kDirRight, kDirUp, kDirUpRight}, "mask_all.png"},
        {{4, 4}, {kDirLeft, kDirUp, kDirUpLeft}, "mask_all.png"},
    };
    for (const auto& each : cases) {
        updateSplitShadow(
            sprite, "tile", each.cell, [&](Vec2, eDir way) { return std::ranges::count(each.joined, way) > 0; }, 0);
        EXPECT_TRUE(spriteFrames().find(each.mask)->rect().contains(windowCorner())) << each.mask;
    }
}

} // namespace
