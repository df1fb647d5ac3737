/*
 * Loads small layouts written on the spot and checks how screens receive arguments, how timelines
 * lock input and how a button reports clicks. A lock shows as a tagged child of the layer, put
 * there while a timeline started with the lock flag runs. Node loaders must be registered before a
 * layout naming their classes is loaded, which the fixture's constructor does for every test.
 */
#include "framework/QCoreLayer.h"

#include "Stage.h"
#include "engine/text/Label.h"
#include "framework/PzCoreButton.h"
#include "framework/util/Layouts.h"
#include "framework/util/Touches.h"
#include "support/Sandbox.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace test;

namespace {

class Screen : public QCoreLayer {
public:
    // Copies the argument into the label, so the title is right only if params was filled before
    // this ran.
    void _initUI() override { setPzLableStr("lbTitle", params["title"].string_value()); }
};

class CoreLayer : public testing::Test {
protected:
    CoreLayer() {
        registerNodeLoaderLibrary({{"Screen", make<LoaderOf<Screen>>()}, {"PzCoreButton", make<PzCoreButtonLoader>()}});
        writeFile("screen.ccbi",
                  "Screen\n  label \"\" @lbTitle\n  node @lnDoomed\ntimeline first 0.5\ntimeline second 0.5\n");
        writeFile("button.ccbi", "PzCoreButton tag=7\n  button size=100,100 at=50,50 tag=3 track=OnClickCCBButton\n"
                                 "timeline down 1\ntimeline up 1\n");
    }

    static bool isLocked(const Node* layer) { return layer->childTagged(kTouchBlockerTag) != nullptr; }
};

TEST_F(CoreLayer, AScreenGetsItsArgumentBeforeItIsBuilt) {
    ASSERT_TRUE(goToScene("screen.ccbi", json11::Json::object{{"title", "Hello"}}));
    // The new scene takes over when frames run, not inside goToScene.
    runFrames();
    const auto screen = director().scene()->children().at(0).as<Screen>();
    EXPECT_EQ(screen->member<Label>("lbTitle")->text(), "Hello");
    // Asking for a member as the wrong type gives null, as does asking for one that has been
    // removed.
    EXPECT_EQ(screen->member<Label>("lnDoomed"), nullptr);
    screen->member("lnDoomed")->removeFromParent();
    EXPECT_EQ(screen->member("lnDoomed"), nullptr);
}

TEST_F(CoreLayer, AMissingLayoutOrAWrongRootLeavesTheSceneAsItIs) {
    // The file loads, but its root is a bare node rather than a layer.
    writeFile("plain.ccbi", "node\n");
    const auto running = putOnStage(make<Node>());
    EXPECT_FALSE(goToScene("nowhere.ccbi"));
    EXPECT_FALSE(goToScene("plain.ccbi"));
    runFrames();
    EXPECT_TRUE(running->isOnStage());
}

TEST_F(CoreLayer, InputStaysLockedThroughChainedTimelines) {
    const auto screen = putOnStage(loadLayerFromCCB("screen.ccbi"));
    bool finished = false;
    screen->playAnimation(
        "first",
        [&] {
            // The second timeline starts inside the first one's callback, so ending the first must
            // not take away the new lock. At 0.75 s the second is halfway; by 1.25 s both are
            // done.
            screen->playAnimation(
                "second", [&] { finished = !isLocked(screen); }, true);
        },
        true);
    runFor(0.75);
    EXPECT_TRUE(isLocked(screen));
    runFor(0.5);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(screen->endCallbacks.empty());
}

TEST_F(CoreLayer, AReplacedTimelineGivesUpItsLock) {
    const auto screen = putOnStage(loadLayerFromCCB("screen.ccbi"));
    // A timeline replaced by itself must release its lock just as one replaced by another does.
    for (const char* replacement : {"first", "second"}) {
        screen->playAnimation(
            "first", [] { ADD_FAILURE() << "a replaced timeline does not complete"; }, true);
        screen->playAnimation(replacement);
        EXPECT_FALSE(isLocked(screen)) << replacement;
        runFor(1);
    }
}

TEST_F(CoreLayer, InputIsNotLockedWhenNoTimelineStarts) {
    const auto screen = putOnStage(loadLayerFromCCB("screen.ccbi"));
    // An unknown name, a layer without timelines and no layer at all each start nothing, so no end
    // would ever come to lift a lock.
    screen->playAnimation("unknown", {}, true);
    screen->playAnimationOther(make<QCoreLayer>(), "first", {}, true);
    screen->playAnimationOther(nullptr, "first", {}, true);
    EXPECT_FALSE(isLocked(screen));
}

TEST_F(CoreLayer, AButtonReportsOneClickUntilItIsArmedAgain) {
    const auto button = putOnStage(loadLayerFromCCB("button.ccbi"));
    std::vector<int> clicks;
    button->onClick = [&](QCoreLayer*, int tag) { clicks.push_back(tag); };

    input().touchDown({50, 50});
    EXPECT_EQ(button->animManager->runningName(), "down");
    input().touchUp({50, 50});
    EXPECT_EQ(button->animManager->runningName(), "up");
    EXPECT_TRUE(clicks.empty());
    runFor(0.1);
    tap({50, 50});
    runFor(0.1);
    // The second tap is ignored because the first click disarmed the button. The 7 is the layer's
    // own tag; the inner button's 3 goes to clickTag.
    EXPECT_EQ(clicks, std::vector{7});
    EXPECT_EQ(button->clickTag, 3);

    button->clickArmed = true;
    input().touchDown({50, 50});
    // Coming back to the button before lifting does not revive the click.
    for (const Vec2 point : {Vec2{300, 300}, {310, 310}, {50, 50}})
        input().touchMove(point);
    input().touchUp({50, 50});
    runFor(0.1);
    EXPECT_EQ(clicks.size(), 1U) << "a finger that has left the button does not click";

    // The abandoned press used up no click, so the button is still armed and this tap counts.
    tap({50, 50});
    runFor(0.1);
    EXPECT_EQ(clicks.size(), 2U);
}

} // namespace
