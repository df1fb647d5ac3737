/*
 * Turns a plain sprite into a button with LunButton::replace and drives it with simulated touches.
 * The callbacks append words to one string, so a single comparison checks both which of them ran
 * and in what order. Each test adjusts the configuration before calling replace.
 */
#include "framework/LunButton.h"

#include "Stage.h"
#include "framework/util/Touches.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

class SpriteButton : public testing::Test {
protected:
    SpriteButton() {
        addFrame("down");
        sprite->setPosition(200, 200);
        parent->addChild(sprite);
        config.clickCallback = [this](LunButton*) { heard += "click "; };
        config.touchBeginCallback = [this](LunButton*) { heard += "begin "; };
        config.touchEndCallback = [this](LunButton*) { heard += "end "; };
    }

    std::string drag(Vec2 from, Vec2 to) {
        input().touchDown(from);
        input().touchMove(to);
        input().touchUp(to);
        // Returns what was heard and empties it, so each drag starts afresh.
        return std::exchange(heard, "");
    }

    Ref<Node> parent = putOnStage(make<Node>());
    Ref<Sprite> sprite = make<Sprite>(addFrame("up"));
    sLunBtnCfg config;
    std::string heard;
};

TEST_F(SpriteButton, LooksPressedUnderTheFingerAndLetsTheTouchThrough) {
    addSwallowTouchToNode(parent, [this](const Touch&) { heard += "beneath "; });
    config.normalFrame = "up";
    config.pressedFrame = "down";
    LunButton::replace(sprite, config);
    EXPECT_EQ(sprite->boxInWorld().center(), Vec2(200, 200));

    input().touchDown({200, 200});
    // The press scales the sprite over time, so the check waits for 1.1 to be reached.
    runFor(0.2);
    EXPECT_EQ(sprite->shownImage(), "down");
    EXPECT_FLOAT_EQ(sprite->scale(), 1.1f);
    input().touchUp({200, 200});
    runFor(0.2);
    EXPECT_EQ(sprite->shownImage(), "up");
    EXPECT_FLOAT_EQ(sprite->scale(), 1);
    EXPECT_EQ(heard, "begin beneath end click ");
}

TEST_F(SpriteButton, AMoveBeyondTheThresholdCancels) {
    config.moveCancels = true;
    LunButton::replace(sprite, config);
    // A move of exactly 10 still clicks; 10.01 does not.
    EXPECT_EQ(drag({200, 200}, {210, 200}), "begin end click ");
    EXPECT_EQ(drag({200, 200}, {210.01, 200}), "begin end ");
    // This moves only 5, but x = 253 lies past the sprite's right edge at 250.
    EXPECT_EQ(drag({248, 200}, {253, 200}), "begin end ") << "released outside";
    parent->setVisible(false);
    EXPECT_EQ(drag({200, 200}, {200, 200}), "");
}

TEST_F(SpriteButton, SurvivesBeingRemovedByItsOwnCallback) {
    config.touchEndCallback = [](LunButton* button) { button->removeFromParent(); };
    const Weak<LunButton> button = LunButton::replace(sprite, config);
    // Drops the fixture's own reference, so the button can really go. The click still arrives
    // after the removal.
    sprite.reset();
    EXPECT_EQ(drag({200, 200}, {200, 200}), "begin click ");
    EXPECT_EQ(button, nullptr);
}

} // namespace
