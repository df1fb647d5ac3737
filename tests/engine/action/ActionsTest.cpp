/*
 * Runs actions on nodes on the stage, frame by frame, and compares the state at chosen moments
 * with values worked out by hand. A frame lasts 1/60 s, so 30 frames are half of a one-second
 * action. Besides the motion itself, the tests cover how time passes from one action to the next
 * and what callbacks may do to the node that runs them.
 */
#include "engine/action/Actions.h"

#include "engine/render/Animation.h"
#include "engine/scene/Sprite.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;

namespace {

class Actions : public OnStage {
protected:
    Ref<Node> node = show(make<Node>());
};

TEST(Easing, CurvesJoinTheirEndsAndHaveTheirShape) {
    for (const std::string curve : {"sine", "cubic", "expo", "back", "elastic", "bounce"}) {
        for (const char* side : {"In", "Out", "InOut"}) {
            const Easing easing = Easing::named(curve + side).value();
            // Sampled just inside the ends, so a curve that is only right at exactly 0 and 1 would
            // show its jump here.
            EXPECT_NEAR(easing(0.0001f), 0, 0.01) << curve << side;
            EXPECT_NEAR(easing(0.9999f), 1, 0.01) << curve << side;
        }
    }
    EXPECT_FLOAT_EQ(Easing::named("in").value()(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::named("out").value()(0.5f), 0.75f);
    // About the highest point of the curve, where it overshoots its end by a tenth.
    EXPECT_NEAR(Easing::named("backOut").value()(0.58f), 1.1, 0.001);
    EXPECT_FALSE(Easing::named("back"));
}

TEST_F(Actions, SequenceCarriesLeftoverTimeAndEndsOnItsFrame) {
    int calls = 0;
    node->run(act::sequence(act::moveTo(0.11f, {110, 0}), act::moveTo(0.19f, {110, 190}), act::call([&] { ++calls; })));
    runFrames(12);
    // 12 frames are 0.2 s: 0.11 s for the first move leave 0.09 s of the second, and 190 * 0.09 /
    // 0.19 = 90. Dropping the leftover at the change would put the node lower.
    EXPECT_TRUE(near(node->position(), {110, 90}));
    runFrames(5);
    EXPECT_EQ(calls, 0);
    runFrames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->position(), Vec2(110, 190));
    EXPECT_EQ(node->actionCount(), 0);
}

TEST_F(Actions, TogetherLastsAsLongAsItsLongestAndEndsEachOnce) {
    int calls = 0;
    node->run(act::together(act::sequence(act::fadeOut(0.1f), act::call([&] { ++calls; })), act::scaleTo(1, 3),
                            act::easeIn(act::jumpTo(1, {400, 0}, 200, 1), 2)));
    runFrames(30);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_NEAR(node->scale(), 2, 0.001);
    // Half the time squared is a progress of 0.25, so x is 400 * 0.25 = 100 and the height of the
    // jump 4 * 200 * 0.25 * 0.75 = 150.
    EXPECT_TRUE(near(node->position(), {100, 150}));
    runFrames(30);
    EXPECT_EQ(node->position(), Vec2(400, 0));
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, RepeatsStartAnewWithoutDrift) {
    int rounds = 0;
    node->run(act::forever(act::sequence(act::moveBy(0.07f, {7, 0}), act::call([&] { ++rounds; }))));
    node->run(act::repeat(act::moveBy(0.5f, {0, 10}), 3));
    runFrames(420);
    // 420 frames are 7 s, or 100 rounds of 0.07 s. If each round were stretched to whole frames, 5
    // instead of 4.2, there would be only 84.
    EXPECT_EQ(rounds, 100);
    EXPECT_TRUE(near(node->position(), {700, 30}, 0.05f));
}

TEST_F(Actions, AnEndlessInstantRunsOnceAFrame) {
    int calls = 0;
    // The repeated action takes no time, so the repeat has to stop after one round and wait for
    // the next frame, or the first frame would never end.
    node->run(act::forever(act::call([&] { ++calls; })));
    runFrames(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, RotationTakesTheShorterWayAndBackEasingOvershoots) {
    node->setRotation(350);
    node->run(act::rotateTo(1, 10));
    node->run(act::easeBackOut(act::moveTo(1, {100, 0})));
    runFrames(30);
    // From 350 the shorter way to 10 passes 360 at half time; the longer way would be at 180. The
    // remainder accepts both 0 and 360.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
    EXPECT_GT(node->x(), 105);
}

TEST_F(Actions, ANodeOutlivesTheSequenceThatRemovesIt) {
    const Weak<Node> watched = node;
    bool aliveInCallback = false;
    node->run(act::sequence(act::removeSelf(), act::call([&] { aliveInCallback = watched != nullptr; })));
    // Leaves the stage as the holder of the node, so removeSelf would destroy it in mid-sequence
    // if the running action did not keep it.
    node.reset();
    runFrames(1);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_FALSE(watched);
}

TEST_F(Actions, ACallbackMayStopTheOthersAndStartNewOnes) {
    node->run(act::call([&] {
        // Also drops the hide below, which has not had its turn yet. The new action starts on the
        // next frame, hence the unchanged position after the first.
        node->stopActions();
        node->run(act::place({5, 5}));
    }));
    node->run(act::hide());
    runFrames(1);
    EXPECT_EQ(node->position(), Vec2());
    runFrames(1);
    EXPECT_EQ(node->position(), Vec2(5, 5));
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, AnAnimationWithANegativeLoopCountKeepsGoing) {
    const auto texture = make<Texture>(8, 8);
    const std::vector pictures{make<SpriteFrame>(texture), make<SpriteFrame>(texture), make<SpriteFrame>(texture)};
    const auto sprite = show(make<Sprite>());
    sprite->run(act::animate(make<Animation>(pictures, 0.1f, -2)));
    // Three pictures of 0.1 s make a round of 18 frames. After three rounds, 9 more frames are
    // 0.15 s, within the second picture.
    runFrames(3 * 18 + 9);
    EXPECT_EQ(sprite->frame(), pictures[1].get());
    EXPECT_EQ(sprite->actionCount(), 1);
}

} // namespace
