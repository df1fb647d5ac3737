/*
 * Checks the helpers for screen fitting, sprites, labels, texture loading, node geometry and
 * touches, mostly on small nodes built in place. Helpers that animate or load need frames to be
 * run before their result can be read. Several tests swap one node for another and compare the
 * parent's children and the box before and after.
 */
#include "Stage.h"
#include "engine/render/Animation.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressNode.h"
#include "engine/text/TextLabel.h"
#include "engine/widget/EditBox.h"
#include "framework/DesignSize.h"
#include "framework/GameConfig.h"
#include "framework/TexturePreload.h"
#include "framework/VelmConfig.h"
#include "framework/util/Labels.h"
#include "framework/util/Nodes.h"
#include "framework/util/Sprites.h"
#include "framework/util/Touches.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace test;

namespace {

Ref<Label> labelShowing(const std::string& text) {
    const auto label = make<TextLabel>();
    label->setText(text);
    return putOnStage(label);
}

TEST(DesignSize, AlwaysContainsTheWholeDesign) {
    const struct {
        Size screen;
        int mode;
        Size size;
        Fit fit;
    } cases[] = {
        {{1280, 2272}, kFitByRatio, {640, 1136}, Fit::FixedHeight},
        {{1080, 1920}, kFitByRatio, {640, 1137.78}, Fit::FixedWidth},
        {{1536, 2048}, kFitByRatio, {852, 1136}, Fit::FixedHeight},
        {{1080, 2340}, kFitByRatio, {640, 1386.67}, Fit::FixedWidth},
        {{1080, 2340}, kFitHeight, {524.31, 1136}, Fit::FixedHeight},
        {{1536, 2048}, kFitWidth, {640, 853.33}, Fit::FixedWidth},
    };
    // By ratio, 1080x2340 keeps the width of 640: the scale is 1080 / 640 = 1.6875, and 2340 /
    // 1.6875 = 1386.67 is the height. For 1536x2048 the height of 1136 is kept and the width grows
    // to 852. The other two modes fix one side whatever the ratio.
    for (const auto& each : cases) {
        const DesignFit design = designFitFor(each.screen, g_gameCfg.designSize, each.mode);
        EXPECT_NEAR(design.size.width, each.size.width, 0.01);
        EXPECT_NEAR(design.size.height, each.size.height, 0.01);
        EXPECT_EQ(design.fit, each.fit);
    }
}

TEST(SpriteUtilities, ANameIsAFrameThenAFileThenTheEmptyPicture) {
    const SpriteFrame* frame = addFrame("icon.png");
    EXPECT_EQ(getSpriteFrameU("icon.png"), frame);
    EXPECT_EQ(getSpriteU("ui_logo.png")->size(), Size(400, 200));
    // A picture found as a file is not entered among the frames.
    EXPECT_EQ(spriteFrames().find("ui_logo.png"), nullptr);

    const auto sprite = getSpriteU("icon.png");
    // With no empty picture configured, an unknown name reports failure and leaves the sprite as
    // it was.
    EXPECT_FALSE(setSpriteU(sprite, "nowhere.png"));
    EXPECT_EQ(sprite->frame(), frame);
    VelmConfig::setDefaultEmptyPic("empty_for_crash.png");
    EXPECT_TRUE(setSpriteU(sprite, "nowhere.png"));
    EXPECT_EQ(sprite->texture(), textures().find("empty_for_crash.png"));
}

TEST(SpriteUtilities, SheetsAreCachedAndDroppedWithOrWithoutTheirExtension) {
    // The unknown sheet comes first to show that it does not stop the next one from loading.
    cachePlists({"nowhere", "new_ui0"}, false);
    EXPECT_NE(spriteFrames().find("ui_close.png"), nullptr);
    unCachePlists({"new_ui0.plist"}, true);
    EXPECT_EQ(spriteFrames().find("ui_close.png"), nullptr);
}

TEST(SpriteUtilities, AnAnimationWrapsRoundAndSkipsMissingFrames) {
    for (const char* name : {"f0", "f2", "f3"})
        addFrame(name);
    // Starting at 2 of 4 frames, the order is 2, 3, 0, 1; f1 does not exist and is left out.
    cacheAnimationAni("f%d", 4, 2, 0.1f, "spin", 1);
    std::string order;
    for (const auto& frame : animations().find("spin")->frames())
        order += frame->name();
    EXPECT_EQ(order, "f2f3f0");
}

TEST(SpriteUtilities, AProgressBarTakesItsSpritesPlace) {
    const auto parent = make<Node>();
    parent->addChild(make<Sprite>(addFrame("bar")));
    parent->children()[0]->setPosition(30, 40);
    const ProgressNode* bar = createProgressBar(parent->children()[0].as<Sprite>(), true);
    EXPECT_THAT(parent->children(), testing::ElementsAre(bar));
    EXPECT_EQ(bar->position(), Vec2(30, 40));
    // The true flag makes the bar grow vertically.
    EXPECT_EQ(bar->barAxes(), Vec2(0, 1));
}

TEST(LabelUtilities, AnEditBoxTakesItsPlaceholdersPlace) {
    addFrame("field");
    const auto parent = make<Node>();
    const auto placeholder = make<Node>();
    placeholder->setSize({200, 50});
    placeholder->setAnchor({1, 0.5});
    placeholder->setPosition(300, 100);
    parent->addChild(placeholder);
    // Taken before the call, because the edit box then replaces the placeholder in the parent. The
    // off-centre anchor would expose a box placed by position alone.
    const Rect place = placeholder->boxInParent();

    const EditBox* box = createEditBox(placeholder, "field", nullptr, "name");
    EXPECT_THAT(parent->children(), testing::ElementsAre(box));
    EXPECT_EQ(box->boxInParent(), place);
    EXPECT_EQ(box->text(), "name");
}

TEST(TexturePreload, CompletesOnceWhenEveryNameHasReported) {
    int completions = 0;
    // The repeated name and the unknown one must both be counted as reported, or the completion
    // would come twice or not at all.
    preloadMultiTexturesAsync(
        {"icon", "nowhere", "icon", "ui_logo"},
        [&] {
            ++completions;
            EXPECT_NE(textures().find("ui_logo.png"), nullptr);
        },
        ".png");
    EXPECT_EQ(completions, 0);
    runFrames(3);
    EXPECT_EQ(completions, 1);

    preloadMultiTexturesAsync(
        {}, [&] { ++completions; }, "");
    // Even with nothing to load, the completion waits for a later frame, so callers can rely on it
    // never running inside the call.
    EXPECT_EQ(completions, 1);
    runFrames(3);
    EXPECT_EQ(completions, 2) << "an empty list completes too";
}

TEST(NodeUtilities, MeasuresAndReanchorsAScaledNode) {
    const auto parent = make<Node>();
    parent->setPosition(1000, 2000);
    const auto node = make<Sprite>(addFrame("square"));
    node->setScale(2);
    parent->addChild(node);

    // The picture is 100 square and drawn at double size, so from its centre the point lies at (1
    // - 0.5) * 200 = 100 and (0.25 - 0.5) * 200 = -50. The true flag adds the parent's position.
    EXPECT_EQ(posAtNode(node, {1, 0.25}, false), Vec2(100, -50));
    EXPECT_EQ(posAtNode(node, {1, 0.25}, true), Vec2(1100, 1950));
    EXPECT_EQ(worldPos2NodeAnchor(node, {1100, 1950}), Vec2(1, 0.25));
    EXPECT_EQ(worldPos2NodeAnchor(parent, {5, 5}), Vec2());
    const Rect before = node->boxInWorld();
    adjustNodeAnchor(node, {0, 1});
    // Moving the anchor alone would shift the picture, so the helper has to correct the position
    // too.
    EXPECT_EQ(node->boxInWorld(), before);
}

TEST(Touches, ADisabledNodeSwallowsOnlyTheTouchesInsideIt) {
    const auto layer = putOnStage(make<Layer>());
    int heard = 0;
    addSwallowTouchToNode(layer, [&](const Touch&) { ++heard; });
    layer->setSize({100, 100});

    setNodeUserEnable(layer, false);
    // Disabling twice must not stack: the single enable below has to undo both.
    setNodeUserEnable(layer, false);
    tap({50, 50});
    EXPECT_EQ(heard, 0);
    tap({150, 50});
    EXPECT_EQ(heard, 1);
    setNodeUserEnable(layer, true);
    tap({50, 50});
    EXPECT_EQ(heard, 2);
}

TEST(CountingLabel, CountsFromItsTextToTheTarget) {
    const auto label = labelShowing("x1,200 pts");
    labelNumPulseAction(label, 1500, 0.3f, "x", " pts", "", true);
    std::vector<std::string> shown;
    // The count ends when its named timer is gone. Only changes of text are recorded, so a frame
    // that repeats a number adds nothing.
    while (label->hasTimer("labelPulse")) {
        runFrames();
        if (shown.empty() || shown.back() != label->text())
            shown.push_back(label->text());
    }
    ASSERT_EQ(shown.size(), 18U);
    // The start value 1,200 is read from the label's text, past the prefix and the comma.
    EXPECT_EQ(shown[1], "x1,217 pts");
    EXPECT_EQ(shown.back(), "x1,500 pts");
}

TEST(CountingLabel, ANewCountReplacesARunningOne) {
    const auto label = labelShowing("0");
    labelNumPulseAction(label, 100, 0.3f);
    runFor(0.15);
    // A float cannot hold 20,000,001 exactly, so a count that ended on a float would miss the last
    // digit.
    labelNumPulseAction(label, 20'000'001, 0.3f);
    runFor(1);
    EXPECT_EQ(label->text(), "20000001");

    labelNumPulseAction(label, 0, 0.3f);
    // This time is shorter than a frame, so the target shows at once, and the replaced count to 0
    // must not overwrite it later.
    labelNumPulseAction(label, 7, 0.01f);
    EXPECT_EQ(label->text(), "7");
    runFor(1);
    EXPECT_EQ(label->text(), "7");
}

TEST(FittingLabel, ShrinksButNeverGrows) {
    const auto label = labelShowing("short");
    const float width = label->size().width;
    // With -1 as width, the label's present width is the limit.
    setLabelAutoLayout(label, "a much longer text", {-1, 0});
    EXPECT_NEAR(label->boxInParent().size.width, width, 0.01);
    setLabelAutoLayout(label, "short", {1000, 1000});
    EXPECT_EQ(label->scale(), 1);
}

} // namespace
