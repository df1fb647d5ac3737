/*
 * Builds small node trees, changes them and compares what can be observed: order, position,
 * colour, calls and lifetime. Cases that need the stage put a tree there with stage and step time
 * with runFrames. Probe turns a node's hooks into callbacks that append to a local string, so one
 * comparison covers both which events came and in what order.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "support/Frames.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

using namespace engine;
using test::runFrames;
using test::stage;

namespace {

/// Runs the test's callbacks from its hooks.
struct Probe : Node {
    // The defaults do nothing rather than stay empty, because the hooks call them unchecked and an
    // empty std::function throws.
    std::function<void()> entered = [] {};
    std::function<void()> left = [] {};
    std::function<void()> updated = [] {};
    std::function<void()> destroyed = [] {};

    // Runs before the Node part is torn down, so the callback can still read the node's children.
    ~Probe() override { destroyed(); }
    void onEnterStage() override { entered(); }
    void onLeaveStage() override { left(); }
    void update(float) override { updated(); }
};

Node* addNamed(Node* parent, const std::string& name, int zOrder) {
    const auto child = make<Node>();
    child->setName(name);
    parent->addChild(child, zOrder);
    return child;
}

std::string namesIn(const Node* parent) {
    std::string names;
    for (const auto& child : parent->children())
        names += child->name();
    return names;
}

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(Node, OrdersChildrenByZThenByArrival) {
    const auto parent = make<Node>();
    Node* a = addNamed(parent, "a", 1);
    addNamed(parent, "b", 0);
    addNamed(parent, "c", 1);
    addNamed(parent, "d", -1);
    EXPECT_EQ(namesIn(parent), "dbac");

    // Setting the z it already has is not a new arrival, which would give "dbca". A real change is
    // one, so at -1 a lands behind d.
    a->setZOrder(1);
    EXPECT_EQ(namesIn(parent), "dbac");
    a->setZOrder(-1);
    EXPECT_EQ(namesIn(parent), "dabc");

    const auto other = make<Node>();
    other->addChild(a);
    EXPECT_EQ(namesIn(parent), "dbc");
    EXPECT_EQ(a->parent(), other.get());
}

TEST(Node, TurnsClockwiseAndScalesAboutItsAnchor) {
    const auto parent = make<Node>();
    parent->setPosition(100, 200);
    Node* node = addNamed(parent, "", 0);
    node->setSize({20, 10});
    node->setAnchor({0.5f, 0.5f});
    node->setScale(2);
    node->setRotation(90);

    // The anchor, local (10, 5), sits at world (100, 200). Local (20, 5) lies 10 to its right,
    // doubled to 20, and the clockwise quarter turn points that down: (100, 180).
    expectNear(node->toWorld({20, 5}), {100, 180});
    expectNear(node->toLocal({100, 180}), {20, 5});
    // The scaled 40 by 20 box stands 20 wide and 40 high around the node's place (0, 0) in its
    // parent. In the world it spans 90 to 110 by 180 to 220.
    expectNear(node->boxInParent().origin, {-10, -20});
    EXPECT_TRUE(node->containsWorldPoint({109, 219}));
    EXPECT_FALSE(node->containsWorldPoint({111, 200}));

    // The position now places the unscaled corner, so the anchor lands at (100 + 10, 200 + 5).
    node->setPlacedByCorner(true);
    expectNear(node->toWorld({10, 5}), {110, 205});
}

TEST(Node, CascadesOpacityAndColourOnlyWhereAsked) {
    const auto top = make<Node>();
    Node* middle = addNamed(top, "", 0);
    const Ref<Node> leaf = addNamed(middle, "", 0);
    top->setOpacity(102);
    top->setColor({255, 0, 0});
    leaf->setOpacity(100);
    EXPECT_EQ(middle->shownOpacity(), 255);

    top->setFadesChildren(true);
    EXPECT_EQ(middle->shownColor(), (Color{255, 255, 255, 102}));
    EXPECT_EQ(leaf->shownOpacity(), 100);
    // 102 of 255 is 0.4, and it reaches leaf only once middle passes it on as well: 100 * 0.4 =
    // 40.
    middle->setFadesChildren(true);
    EXPECT_EQ(leaf->shownOpacity(), 40);
    top->setTintsChildren(true);
    EXPECT_EQ(middle->shownColor(), (Color{255, 0, 0, 102}));

    leaf->removeFromParent();
    EXPECT_EQ(leaf->shownOpacity(), 100);
}

TEST(Node, ActionsTimersAndUpdatesWaitForTheStage) {
    const auto node = make<Probe>();
    std::string heard;
    const auto heardInAFrame = [&] {
        heard.clear();
        runFrames();
        return heard;
    };
    node->every("tick", 0, [&] { heard += "t"; });
    node->run(act::tween(10, 0, 1, [&](float) { heard += "a"; }));
    node->updated = [&] { heard += "u"; };
    node->setUpdating(true);
    EXPECT_EQ(heardInAFrame(), "");

    Scene* scene = stage(node);
    EXPECT_EQ(heardInAFrame(), "tau");
    node->setPaused(true);
    EXPECT_EQ(heardInAFrame(), "");
    node->removeFromParent(Cleanup::No);
    EXPECT_EQ(heardInAFrame(), "");
    // Cleanup::No kept the timer and the action. Nothing calls setPaused(false), yet they run
    // again, so entering the stage also lifts the pause.
    scene->addChild(node);
    EXPECT_EQ(heardInAFrame(), "tau");

    // A plain removal drops the timer and the action but leaves the updating flag set, hence the
    // lone "u".
    node->removeFromParent();
    scene->addChild(node);
    EXPECT_EQ(heardInAFrame(), "u");
}

TEST(Node, DiesWithItsLastHolderButOutlivesItsOwnCallback) {
    using Start = std::function<void(Probe*, std::function<void()>)>;
    const Start starts[] = {
        [](Probe* node, auto callback) { node->run(act::call(callback)); },
        [](Probe* node, auto callback) { node->once("key", 0, callback); },
        [](Probe* node, auto callback) {
            node->updated = callback;
            node->setUpdating(true);
        },
    };
    for (const Start& start : starts) {
        std::string story;
        auto made = make<Probe>();
        Probe* node = made;
        node->destroyed = [&] { story += "destroyed"; };
        // The exchange empties made, so the stage is the last holder and removeFromParent inside
        // the callback would free the node, with the running callback in it, unless the engine
        // keeps it until the callback returns.
        stage(std::exchange(made, nullptr));
        start(node, [&] {
            node->removeFromParent();
            story += "returned, ";
        });
        runFrames();
        EXPECT_EQ(story, "returned, destroyed");
    }
}

TEST(Node, StageHooksMayRearrangeTheTree) {
    const auto parent = make<Node>();
    const auto first = make<Probe>();
    const auto removed = make<Probe>();
    const auto added = make<Probe>();
    int addedEntries = 0;
    parent->addChild(first);
    parent->addChild(removed);
    // Changes the child list while the stage is still entering it: removed must not enter
    // afterwards, and added must enter once, not once from addChild and again from the walk.
    first->entered = [&] {
        removed->removeFromParent();
        parent->addChild(added);
    };
    first->left = [&] { first->removeFromParent(); };
    added->entered = [&] { ++addedEntries; };

    stage(parent);
    EXPECT_FALSE(removed->isOnStage());
    EXPECT_EQ(addedEntries, 1);
    parent->removeChild(first);
    EXPECT_EQ(parent->children().size(), 1u);
}

TEST(Director, SwapsScenesAtTheEndOfTheFrameAndFreesTheOldOneFirst) {
    stage();
    const int objectsBefore = Object::liveCount();
    std::string story;
    auto made = make<Probe>();
    Probe* old = made;
    old->addChild(make<Node>());
    old->left = [&] { story += "left, "; };
    old->destroyed = [&] { story += "destroyed with " + std::to_string(old->children().size()) + " child, "; };
    stage(std::exchange(made, nullptr));

    old->once("leave", 0, [&] {
        const auto next = make<Probe>();
        next->entered = [&] { story += "entered"; };
        // The later of two requests in a frame wins. Both wait until the timer's callback is over,
        // so "asked" comes before "left".
        director().replaceScene(make<Scene>());
        director().replaceScene(make<Scene>(next));
        story += "asked, ";
    });
    runFrames();
    EXPECT_EQ(story, "asked, left, destroyed with 1 child, entered");

    stage();
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Director, KeepsOneSideOfTheDesignSize) {
    director().setScreenSize({1080, 2160});
    // The width stays 640 and the height follows the screen: 2160 * 640 / 1080 = 1280. With the
    // height fixed, the width is 1080 * 1136 / 2160 = 568.
    director().setDesignSize({640, 1136}, Fit::FixedWidth);
    EXPECT_TRUE(make<Layer>()->size() == Size(640, 1280));
    director().setDesignSize({640, 1136}, Fit::FixedHeight);
    EXPECT_TRUE(director().windowSize() == Size(568, 1136));
    EXPECT_FLOAT_EQ(director().pixelsPerPoint(), 2160.f / 1136);
}

} // namespace
