// Scenes drawn by real OpenGL on a screen of 4 x 4 pixels.
#include "engine/file/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Backdrop.h"
#include "engine/scene/Clipping.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NinePatch.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/ShapeNode.h"
#include "support/Graphics.h"
#include "support/LogCapture.h"
#include "support/Pixels.h"
#include "support/Sandbox.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

// Adds a node and gives a plain pointer to it. The parent holds the reference, so the pointer is
// good for as long as the node stays there.
template <class T>
T* add(Node* parent, Ref<T> node) {
    parent->addChild(node);
    return node;
}

Ref<ColorLayer> patch(char letter, Rect rect = {0, 0, 4, 4}) {
    auto layer = make<ColorLayer>(colorOf(letter), rect.size);
    layer->setPosition(rect.origin);
    return layer;
}

// With the anchor at the lower left corner, a whole position puts the node's edges on pixel
// borders, and the sketches see unmixed colours.
template <class T>
Ref<T> cornered(Ref<T> node) {
    node->setAnchor({0, 0});
    return node;
}

Ref<Sprite> spriteOf(const Sketch& rows) {
    return cornered(make<Sprite>(textureOf(rows)));
}

// Starts each test with a new 4 x 4 stage and ends it with a look at glGetError(), which catches a
// wrong call that left the pixels right. Sketches list rows from the top, while y counts from the
// bottom, so the last row is y = 0.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        startGraphics({4, 4});
        scene = stage();
    }
    void TearDown() override { EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR}); }

    static Sketch screen() { return sketchOf(director().capture()); }
    // Draws a frame first, so the count belongs to the scene as it is now.
    static int drawCalls() {
        director().draw();
        return director().drawCalls();
    }

    Scene* scene = nullptr;
};

TEST_F(Drawing, PaintsByZOrderWithTheOverlayOnTop) {
    add(director().overlay(), patch('Y', {0, 0, 1, 1}));
    Node* parent = add(scene, patch('R', {0, 0, 3, 3}));
    parent->addChild(patch('G', {0, 0, 2, 2}));
    parent->addChild(patch('B', {0, 0, 4, 2}), -1);
    add(scene, patch('W'))->setVisible(false);
    // Blue with z order -1 lies behind its own parent and shows only where red ends, at x = 3. The
    // overlay was filled first and still covers the rest.
    EXPECT_EQ(screen(), (Sketch{"....", "RRR.", "GGRB", "YGRB"}));
}

TEST_F(Drawing, BlendsPremultipliedColours) {
    // Colours are premultiplied. In the second case opacity 128 halves the source to 100 and lets
    // half of the ground's 100 through: 100 + 50 = 150 in red, 50 elsewhere. In the third the
    // texel brings alpha 128 itself, with the same result. The last shows that without blending
    // even opacity 0 writes its pixels, as black.
    const struct {
        Blend blend;
        Color texel;
        int opacity;
        Color expected;
    } cases[] = {
        {Blend::normal(), {200, 0, 0, 255}, 255, {200, 0, 0}},
        {Blend::normal(), {200, 0, 0, 255}, 128, {150, 50, 50}},
        {Blend::normal(), {100, 0, 0, 128}, 255, {150, 50, 50}},
        {Blend::additive(), {100, 0, 0, 255}, 255, {200, 100, 100}},
        {Blend::multiply(), {128, 0, 255, 255}, 255, {50, 0, 100}},
        {Blend::off(), {100, 0, 0, 128}, 255, {100, 0, 0}},
        {Blend::off(), {100, 0, 0, 255}, 0, {0, 0, 0}},
    };
    for (const auto& [blend, texel, opacity, expected] : cases) {
        scene = stage(make<ColorLayer>(Color{100, 100, 100}));
        Sprite* sprite = add(scene, cornered(make<Sprite>(make<Texture>(Image(4, 4, texel)))));
        sprite->setBlend(blend);
        sprite->setOpacity(opacity);
        const Color seen = director().capture().pixel(1, 1);
        EXPECT_TRUE(isNear(seen, expected)) << "red " << +seen.r << ", expected " << +expected.r;
    }
}

TEST_F(Drawing, RestoresTrimmedAndRotatedFramesAndFlipsThemInPlace) {
    // A turned frame of 3 x 2 takes 2 x 3 pixels of the sheet from x = 1; upright, its right
    // column R, G, B becomes the top row. In the source size of 4 x 4 it lies at x = (4 - 3) / 2 -
    // 0.5 = 0 and y = (4 - 2) / 2 + 1 = 2.
    const FrameGeometry geometry{{1, 0, 3, 2}, true, {-0.5f, 1}, {4, 4}};
    const auto frame = make<SpriteFrame>(textureOf({".WR", ".WG", ".YB"}), geometry, "piece");
    Sprite* sprite = add(scene, cornered(make<Sprite>(frame)));
    EXPECT_EQ(screen(), (Sketch{"RGB.", "WWY.", "....", "...."}));
    // Flipping mirrors within the 4 x 4 source, so the blank column changes sides as well.
    sprite->setFlippedX(true);
    EXPECT_EQ(screen(), (Sketch{".BGR", ".YWW", "....", "...."}));
    sprite->setFlippedY(true);
    EXPECT_EQ(screen(), (Sketch{"....", "....", ".YWW", ".BGR"}));
}

TEST_F(Drawing, SmoothsAPictureThatLiesBetweenPixels) {
    Sprite* sprite = add(scene, spriteOf({"RRGG"}));
    EXPECT_EQ(screen().back(), "RRGG");
    sprite->setX(0.4f);
    // The `?` pixel is a mix: its centre at 2.5 reads the picture at 2.1, between the red texel's
    // centre at 1.5 and the green one's at 2.5.
    EXPECT_EQ(screen().back(), "RR?G");
    sprite->setX(-2);
    sprite->setScaleX(2);
    EXPECT_EQ(screen().back(), "R??G");
}

TEST_F(Drawing, NinePatchKeepsItsCornersAndStretchesTheRest) {
    const auto texture = textureOf({"RWWWG", "WWWWW", "WWWWW", "WWWWW", "BWWWY"});
    NinePatch* panel = add(scene, cornered(make<NinePatch>()));
    panel->setSize({4, 3});
    panel->setFrame(make<SpriteFrame>(texture));
    panel->setInsets({1, 1, 1, 1});
    EXPECT_EQ(screen(), (Sketch{"....", "RWWG", "WWWW", "BWWY"}));
    // A size of 2 x 2 leaves no room between the insets, so just the four corners remain.
    panel->setSize({2, 2});
    EXPECT_EQ(screen(), (Sketch{"....", "....", "RG..", "BY.."}));
}

TEST_F(Drawing, ProgressSweepsClockwiseOrGrowsFromItsOrigin) {
    const Sketch picture{"RRGG", "RRGG", "BBYY", "BBYY"};
    ProgressNode* ring = add(scene, cornered(make<ProgressNode>(spriteOf(picture), ProgressNode::Kind::Radial)));
    // The sweep starts at the top; each 25 percent uncovers one more quadrant, and 140 counts as
    // 100.
    const std::pair<float, Sketch> stages[] = {
        {0, {"....", "....", "....", "...."}},
        {25, {"..GG", "..GG", "....", "...."}},
        {50, {"..GG", "..GG", "..YY", "..YY"}},
        {75, {"..GG", "..GG", "BBYY", "BBYY"}},
        {140, picture},
    };
    for (const auto& [percent, expected] : stages) {
        ring->setPercent(percent);
        EXPECT_EQ(screen(), expected) << percent;
    }

    ProgressNode* bar = add(stage(), cornered(make<ProgressNode>(spriteOf(picture), ProgressNode::Kind::Bar)));
    // The bar grows along y alone from the lower edge: 75% of four rows are three.
    bar->setOrigin({0, 0});
    bar->setBarAxes({0, 1});
    bar->setPercent(75);
    EXPECT_EQ(screen(), (Sketch{"....", "RRGG", "BBYY", "BBYY"}));
}

TEST_F(Drawing, ShapesAreOutlinedAndFilled) {
    ShapeNode* shapes = add(scene, make<ShapeNode>(1.f));
    // Corners half a unit in let a line one unit wide fill the outermost pixels exactly.
    shapes->addRectOutline({0.5f, 0.5f}, {3.5f, 3.5f}, {1, 0, 0, 1});
    // Takes two corners, not a corner and a size: this is 1 wide and 2 high.
    shapes->fillRect({1, 1}, {2, 3}, {0, 1, 0, 1});
    EXPECT_EQ(screen(), (Sketch{"RRRR", "RG.R", "RG.R", "RRRR"}));
}

TEST_F(Drawing, StencilsNestInvertAndLeaveNoTrace) {
    StencilClip* outer = add(scene, make<StencilClip>(patch('W', {0, 0, 3, 3})));
    add(outer, patch('B'));
    // The inner stencil reaches from 2 to 4 but counts only inside the outer one, which ends at 3,
    // so one red pixel remains.
    StencilClip* inner = add(outer, make<StencilClip>(patch('W', {2, 2, 2, 2})));
    add(inner, patch('R'));
    // A stencil counts by its shape, even when it is transparent.
    add(add(scene, make<StencilClip>(patch('.', {3, 0, 1, 1}))), patch('G'));
    EXPECT_EQ(screen(), (Sketch{"....", "BBR.", "BBB.", "BBBG"}));

    inner->setInverted(true);
    EXPECT_EQ(screen(), (Sketch{"....", "RRB.", "RRR.", "RRRG"}));
    outer->setInverted(true);
    // Both inverted: the outer leaves the L outside 3 x 3, and red fills that except where the
    // inner stencil lies. Green, under a stencil of its own, is touched by neither.
    EXPECT_EQ(screen(), (Sketch{"RRBB", "...B", "...R", "...G"}));
}

TEST_F(Drawing, AlphaThresholdCutsAlongThePicture) {
    StencilClip* clip = add(scene, make<StencilClip>(spriteOf({"W.", ".W"})));
    add(clip, patch('R'));
    // Until a threshold is set, the sprite's whole 2 x 2 rectangle counts, transparent texels too.
    EXPECT_EQ(screen(), (Sketch{"....", "....", "RR..", "RR.."}));
    clip->setAlphaThreshold(0);
    EXPECT_EQ(screen(), (Sketch{"....", "....", "R...", ".R.."}));
}

TEST_F(Drawing, RectanglesClipUnderScaledTurnedAndClippingParents) {
    RectClip* outer = add(scene, make<RectClip>(Rect{0, 0, 4, 3}));
    Node* parent = add(outer, make<Node>());
    parent->setPosition(1, 0);
    parent->setScale(2);
    // Scaled by 2 and moved by 1, the region covers x from 1 to 3 and y from 1 to 11; the outer
    // clip cuts it at y = 3. Green lies above that and comes later, so it shows that the clip has
    // ended.
    RectClip* clip = add(parent, make<RectClip>(Rect{0, 0.5f, 1, 5}));
    add(clip, patch('R', {-9, -9, 20, 20}));
    add(scene, patch('G', {3, 3, 1, 1}));
    EXPECT_EQ(screen(), (Sketch{"...G", ".RR.", ".RR.", "...."}));

    parent->setPosition(2, 2);
    parent->setRotation(45);
    // A strip 0.8 pixels wide, turned by 45 degrees: its bounding box would let far more through
    // than the diagonal.
    clip->setRegion({-0.2f, -5, 0.4f, 10});
    EXPECT_EQ(screen(), (Sketch{"...G", "..R.", ".R..", "R..."}));
}

TEST_F(Drawing, ClipsInPointsWhenTheViewportIsMovedAndScaled) {
    director().setDesignSize({2, 2}, Fit::FixedWidth);
    // Two points across fill two pixels from x = 2, and two points up fill four. The clip's point
    // at (0, 1) thus becomes the pixels from (2, 2), 1 wide and 2 high.
    director().setViewport({2, 0, 2, 4});
    add(add(scene, make<RectClip>(Rect{0, 1, 1, 1})), patch('R'));
    const auto window = make<RenderTexture>(4, 4);
    window->begin();
    director().draw();
    window->end();
    EXPECT_EQ(sketchOf(window->image()), (Sketch{"..R.", "..R.", "....", "...."}));
}

TEST_F(Drawing, RenderTextureIsUprightEverywhereButInItsRawTexture) {
    const Sketch picture{"RG", "B."};
    const auto canvas = cornered(make<RenderTexture>(2, 2));
    canvas->begin({0, 0, 0, 0});
    canvas->drawNode(spriteOf(picture));
    canvas->end();

    ASSERT_TRUE(canvas->save("picture.png"));
    const auto saved = Image::decode(files().read(files().writablePath() + "picture.png").value());
    EXPECT_EQ(sketchOf(saved.value()), picture);
    EXPECT_EQ(saved->pixel(1, 1).a, 0);

    scene->addChild(canvas);
    // Drawn by a plain sprite, the raw texture shows its rows upside down.
    add(scene, cornered(make<Sprite>(canvas->texture())))->setPosition(2, 2);
    EXPECT_EQ(screen(), (Sketch{"..B.", "..RG", "RG..", "B..."}));
}

TEST_F(Drawing, ABatchGivesSizesAtOnceAndPixelsBeforeAnythingIsDrawn) {
    // Downloads are read at once, so these lie beside the writable folder, as shipped images do.
    const std::string shipped = test::scratchFolder("shipped");
    files().addSearchPath(shipped, true);
    ASSERT_TRUE(imageOf({"RG", "B."}).save(shipped + "early.png"));
    ASSERT_TRUE(imageOf({"YY", "YY"}).save(shipped + "late.png"));
    const std::string whole = files().read(shipped + "late.png").value();
    ASSERT_TRUE(files().write(shipped + "broken.png", whole.substr(0, whole.size() / 2)));
    writeFile("downloaded.png", whole.substr(0, whole.size() / 2));
    LogCapture log;
    Ref<Texture> late, broken;
    {
        const TextureCache::Batch batch;
        // In a batch, load() can return with the size known and the pixels still to come.
        Texture* early = textures().load("early.png");
        ASSERT_TRUE(early);
        EXPECT_EQ(early->size(), Size(2, 2));

        // Drawing in the batch, as a scene does that cuts a picture while it is built, finds the pixels in place.
        const auto canvas = cornered(make<RenderTexture>(2, 2));
        canvas->begin();
        canvas->drawNode(cornered(make<Sprite>(early)));
        canvas->end();
        EXPECT_EQ(sketchOf(canvas->image()), (Sketch{"RG", "B."}));

        late = textures().load("late.png");
        ASSERT_TRUE(late);
        // Before the next load, which takes up the pixels that are ready by then.
        EXPECT_FALSE(late->isOpaque());
        // The first half of the file still tells the size, so the damage is not logged here but by
        // the time the batch has ended.
        broken = textures().load("broken.png");
        ASSERT_TRUE(broken);
        EXPECT_EQ(broken->size(), Size(2, 2));
        EXPECT_TRUE(log.lines.empty());

        // A damaged download still gives null, which its callers take for a picture that did not load.
        EXPECT_EQ(textures().load("downloaded.png"), nullptr);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("downloaded.png"), std::string::npos);
    }
    EXPECT_TRUE(late->isOpaque());
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("broken.png"), std::string::npos);
    add(scene, cornered(make<Sprite>(late)));
    // A broken picture keeps its size but draws nothing.
    add(scene, cornered(make<Sprite>(broken)))->setPosition(0, 2);
    EXPECT_EQ(screen(), (Sketch{"....", "....", "YY..", "YY.."}));
}

TEST_F(Drawing, ShapesInWhiteTakeHalfTheMemoryAndTheirFramesGiveTheColour) {
    ASSERT_TRUE(imageOf({"WW", ".."}).save(writeFile("shapes.png", "")));
    const auto frame = [](const char* name, const char* extra) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>{{0,0},{2,1}}</string>" + extra +
               "</dict>";
    };
    writeFile("shapes.plist", "<plist><dict><key>frames</key><dict>" + frame("red.png", "<key>color</key>"
                              "<string>{255,0,0}</string>") + frame("white.png", "") + "</dict></dict></plist>");
    const std::size_t bytesBefore = Texture::totalBytes();
    ASSERT_TRUE(spriteFrames().addSheet("shapes.plist"));
    // Eight bytes for 2 x 2 pixels: two a pixel, against four in full colour.
    EXPECT_EQ(Texture::totalBytes() - bytesBefore, 2u * 2 * 2);

    add(scene, cornered(Sprite::fromFrameName("red.png")));
    add(scene, cornered(Sprite::fromFrameName("white.png")))->setPosition(2, 0);
    EXPECT_EQ(screen(), (Sketch{"....", "....", "....", "RRWW"}));
}

TEST_F(Drawing, JpegOfATransparentCanvasShowsItsClearColour) {
    const auto canvas = make<RenderTexture>(16, 16);
    // White with alpha 0: JPEG holds no alpha, so the colour beneath must survive, where
    // premultiplying would turn it black.
    canvas->begin({255, 255, 255, 0});
    canvas->end();
    ASSERT_TRUE(canvas->save("frame.jpg"));
    const std::string bytes = files().read(files().writablePath() + "frame.jpg").value();
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    EXPECT_TRUE(isNear(Image::decode(bytes).value().pixel(8, 8), kWhite));
}

// Passes each corner's extra values on: x and y say where to look up, z how strongly.
constexpr std::string_view kLookupVertexStage = R"(
    attribute vec4 a_position;
    attribute vec4 a_extra;
    uniform mat4 u_projection;
    varying vec4 v_extra;
    void main() { gl_Position = u_projection * a_position; v_extra = a_extra; })";
constexpr std::string_view kLookupFragmentStage = R"(
    uniform sampler2D u_texture;
    varying vec4 v_extra;
    void main() { gl_FragColor = texture2D(u_texture, v_extra.xy) * v_extra.z; })";

// Four sprites share one shader state and differ only in corner values and position, which travel
// with the corners. That is why a single draw call is enough; a uniform that differed between them
// would split the batch.
TEST_F(Drawing, CornerValuesReachTheShaderWithoutBreakingTheBatch) {
    const auto shader = make<Shader>(kLookupVertexStage, kLookupFragmentStage);
    shader->sharedState()->setTexture("u_texture", textureOf({"RG", "BY"}));
    const auto blank = textureOf({"WW", "WW"});
    const auto place = [&](Vec2 position, bool mirrorX, bool mirrorY, float strength) {
        Sprite* sprite = add(scene, cornered(make<Sprite>(blank)));
        sprite->setShaderState(shader->sharedState());
        sprite->setCornerValues({0, 0}, {1, 1}, mirrorX, mirrorY, strength);
        sprite->setPosition(position);
    };
    place({0, 2}, false, false, 1);
    place({2, 2}, true, false, 1);
    place({0, 0}, false, true, 1);
    place({2, 0}, false, false, 0);
    EXPECT_EQ(screen(), (Sketch{"RGGR", "BYYB", "BY..", "RG.."}));
    EXPECT_EQ(drawCalls(), 1);
}

TEST_F(Drawing, AUniformChangedBetweenDrawsLeavesTheEarlierOneAlone) {
    const auto shader = make<Shader>(Shader::kSpriteVertexStage, "uniform vec4 u; void main() { gl_FragColor = u; }");
    const auto sprite = spriteOf({"W"});
    sprite->setShaderState(shader->sharedState());
    const auto canvas = make<RenderTexture>(2, 1);
    canvas->begin();
    shader->sharedState()->setVec4("u", {1, 0, 0, 1});
    canvas->drawNode(sprite);
    // The first draw must keep its red even if it has not been sent by now.
    shader->sharedState()->setVec4("u", {0, 1, 0, 1});
    sprite->setX(1);
    canvas->drawNode(sprite);
    canvas->end();
    EXPECT_EQ(sketchOf(canvas->image()), Sketch{"RG"});
}

TEST_F(Drawing, ABrokenShaderIsLoggedOnceAndTheSpriteStillShows) {
    const LogCapture log;
    // Empty sources make no working shader; the sprite is then drawn as if it had none, and two
    // frames log one line.
    add(scene, spriteOf({"RGBY"}))->setShaderState(make<Shader>("", "")->sharedState());
    screen();
    EXPECT_EQ(screen().back(), "RGBY");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(Drawing, UnseenNodesCostNoDrawCallAndHugeBatchesSplit) {
    const auto sheet = textureOf({"R"});
    for (int i = 0; i < 2000; ++i) {
        add(scene, cornered(make<Sprite>(sheet)));
        // Lies between the sprites in drawing order. Odd patches stand off screen and even ones
        // have opacity 0, so neither may interrupt the sprites' one batch.
        add(scene, patch('B', i % 2 ? Rect{5, 0, 1, 1} : Rect{0, 0, 1, 1}))->setOpacity(i % 2 ? 255 : 0);
    }
    EXPECT_EQ(drawCalls(), 1);

    // With the 2,000 before, 17,000 sprites have 68,000 corners, more than the 65,536 that 16-bit
    // indices reach. The last one stands at x = 3, so the screen shows that the second part
    // arrives too.
    for (int i = 0; i < 15'000; ++i)
        add(scene, cornered(make<Sprite>(sheet)))->setX(i < 14'999 ? 0 : 3);
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(screen().back(), "R..R");
}

TEST_F(Drawing, AChildThatCoversTheWindowHidesOnlyWhatLiesBehindIt) {
    struct Cover : ColorLayer {
        Cover() : ColorLayer(colorOf('G'), {4, 4}) { setAnchor({0, 0}); }
        bool coversWindow(const Affine&) const override { return covers; }
        bool covers = true;
    };
    Node* behind = add(scene, patch('R'));
    behind->addChild(spriteOf({"B"}));
    Cover* cover = add(scene, make<Cover>());
    add(scene, patch('B', {0, 0, 1, 1}));
    // Red and its blue child are skipped; the cover and the patch after it go out together.
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(screen().front(), "GGGG");
    EXPECT_EQ(screen().back(), "BGGG");

    // A hidden cover hides nothing, though it still claims to.
    cover->setVisible(false);
    EXPECT_EQ(screen().front(), "RRRR");
    cover->setVisible(true);
    cover->covers = false;
    // Without the claim the nodes behind are drawn again, although they can't be seen.
    EXPECT_GT(drawCalls(), 1);
}

TEST_F(Drawing, ABackdropIsPaintedOnceAndAgainWhenItMoves) {
    Node* backdrop = add(scene, make<Backdrop>());
    add(backdrop, patch('R'));
    add(backdrop, spriteOf({"G", "B"}));
    EXPECT_EQ(screen(), (Sketch{"RRRR", "RRRR", "GRRR", "BRRR"}));
    // The draw above painted both children into the backdrop's picture; this one just shows it.
    EXPECT_EQ(drawCalls(), 1);

    backdrop->setY(1);
    // A move must paint anew: green goes from y = 1 to y = 2, the second row from the top.
    EXPECT_EQ(screen()[1], "GRRR");
}

TEST_F(Drawing, ACustomCommandRunsInOrderAndClipped) {
    struct Flood : Node {
        void draw(Renderer& renderer, const Affine&) override {
            // glClear knows no shapes, but it respects the scissor, so the clip around this node
            // limits it to 2 x 2. Run too early it would vanish under the red, and too late it
            // would cover the blue.
            renderer.drawCustom([] {
                glClearColor(0, 1, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            });
        }
    };
    add(scene, patch('R'));
    add(add(scene, make<RectClip>(Rect{0, 0, 2, 2})), make<Flood>());
    add(scene, patch('B', {0, 0, 1, 1}));
    EXPECT_EQ(screen(), (Sketch{"RRRR", "RRRR", "GGRR", "BGRR"}));
}

} // namespace

TEST_F(Drawing, PixelsSentABandAtATimeShowWholeAlsoWhenDrawnHalfWay) {
    // The texture starts with its size and a function that yields the pixels. The function may run
    // after this returns, so it holds a copy of the image.
    const auto later = [](Sketch rows) {
        const Image image = imageOf(rows);
        return make<Texture>(image.width(), image.height(), [image] { return std::optional(image); }, "");
    };
    const Ref<Texture> colours = later({"R", "G", "B"});
    // Grey rows of three pixels take six bytes each, which is no multiple of four.
    const Ref<Texture> grey = later({"W.W", ".W.", "WWW"});
    // A budget of 1 byte still sends a whole row of 4, so the upload can't stall. The other two
    // rows are left for the drawing below to send.
    EXPECT_EQ(colours->uploadPart(1), 4u);
    int bands = 0;
    // Six bytes pay for one row, and 0 says that nothing is left.
    while (grey->uploadPart(6) > 0)
        ++bands;
    EXPECT_EQ(bands, 3);
    add(scene, cornered(make<Sprite>(colours)));
    add(scene, cornered(make<Sprite>(grey)))->setPosition(1, 0);
    EXPECT_EQ(screen(), (Sketch{"....", "RW.W", "G.W.", "BWWW"}));
}

TEST_F(Drawing, APreloadIsCachedOnceReadAndKeptUntilSomethingElseHoldsIt) {
    const std::string shipped = test::scratchFolder("preloaded");
    files().addSearchPath(shipped, true);
    ASSERT_TRUE(imageOf({"RG", "BY"}).save(shipped + "first.png"));
    ASSERT_TRUE(imageOf({"YY", "YY"}).save(shipped + "second.png"));
    textures().preload({"first.png", "missing.png", "second.png"});
    EXPECT_EQ(textures().find("first.png"), nullptr);
    textures().advancePreloads(1);
    ASSERT_TRUE(textures().find("first.png"));
    EXPECT_EQ(textures().find("second.png"), nullptr);
    // One at a time: the next file is read only once the pixels before it are sent.
    textures().finishLoads();
    textures().advancePreloads(1);
    EXPECT_EQ(textures().find("second.png"), nullptr);

    // Something that draws with one before it has been sent finds it whole.
    add(scene, cornered(make<Sprite>(textures().find("first.png"))));
    EXPECT_EQ(screen(), (Sketch{"....", "....", "RG..", "BY.."}));
    scene->removeChildren();
    // Runs until nothing is left to preload; the bound keeps a preload that makes no progress from
    // looping for ever.
    for (int calls = 0; textures().advancePreloads(1); ++calls) {
        ASSERT_LT(calls, 20);
        textures().finishLoads();
    }
    EXPECT_EQ(textures().find("missing.png"), nullptr);

    // Kept while the cache alone holds it, for a screen opened later.
    textures().removeUnused();
    // Nothing has used the second picture yet, so it stays; the first was held by the sprite above
    // and has lost that protection.
    ASSERT_TRUE(textures().find("second.png"));
    EXPECT_EQ(textures().find("first.png"), nullptr);
    {
        const Ref<Texture> second = textures().find("second.png");
        add(scene, cornered(make<Sprite>(second.get())));
        EXPECT_EQ(screen(), (Sketch{"....", "....", "YY..", "YY.."}));
        // The preloads are done by now, so nothing advances them any more: the frame's poll sees it held.
        textures().poll();
        scene->removeChildren();
    }
    // Then it goes as any other texture does.
    textures().removeUnused();
    EXPECT_EQ(textures().find("second.png"), nullptr);
}
