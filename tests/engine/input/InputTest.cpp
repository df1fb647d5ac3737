/*
 * Feeds touches and keys into the global input and checks who hears them and in what order.
 * Listeners write short marks into one shared string, and heard() returns and clears it, so each
 * expectation covers what happened since the last call. Nodes are added to a fresh scene before
 * the touch goes down, because the listeners that follow a touch are settled at that moment.
 */
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"
#include "support/Pixels.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class InputTest : public testing::Test {
protected:
    /// Notes its name and the phase, such as "a+" (began), "a~" (moved), "a-" (ended) and "ax" (cancelled).
    TouchHandlers noting(const std::string& name, bool claims = true, bool swallows = false) {
        const auto note = [this, name](const char* phase) {
            return [this, entry = name + phase + " "](const Touch&) { _heard += entry; };
        };
        // The comma notes the touch before returning the claim, so a listener that declines still
        // shows that it was asked.
        return {[began = note("+"), claims](const Touch& touch) { return began(touch), claims; }, note("~"), note("-"),
                note("x"), swallows};
    }

    static Node* addNode(Node* parent, int zOrder, TouchHandlers handlers) {
        const auto node = make<Node>();
        node->listenToTouches(std::move(handlers));
        parent->addChild(node, zOrder);
        // The parent keeps the node alive from here on; the pointer returned is good as long as
        // the node stays in the tree.
        return node;
    }

    std::string heard() { return std::exchange(_heard, ""); }

    Scene* scene = test::stage();

private:
    std::string _heard;
};

TEST_F(InputTest, AsksFromTheTopDownAlsoInvisibleNodes) {
    Node* parent = addNode(scene, 0, noting("parent"));
    addNode(parent, -1, noting("behind"));
    addNode(parent, 0, noting("child"))->setVisible(false);
    addNode(scene, 0, noting("later"));
    addNode(scene, -5, noting("lowest"));
    addNode(director().overlay(), 0, noting("overlay"));
    input().listenToTouches(noting("last"), 1);
    input().listenToTouches(noting("first"), -999);

    input().touchDown({1, 1});
    // The overlay comes first, then listeners with a negative priority, then the scene from top to
    // bottom, and positive priorities last. A child at order 0 lies above its parent and one at -1
    // behind it, and hiding "child" does not take away its turn.
    EXPECT_EQ(heard(), "overlay+ first+ later+ child+ parent+ behind+ lowest+ last+ ");
}

TEST_F(InputTest, OnlyClaimantsFollowATouchAndASwallowerEndsTheSearch) {
    // This one is set to swallow but does not claim, so the search goes on below it.
    addNode(scene, 4, noting("declines", false, true));
    addNode(scene, 3, noting("shares"));
    addNode(scene, 2, noting("swallows", true, true));
    addNode(scene, 1, noting("covered"));

    input().touchDown({1, 1});
    input().touchMove({2, 2});
    input().touchUp({2, 2});
    // The touch has ended, so this move reaches nobody.
    input().touchMove({3, 3});
    EXPECT_EQ(heard(), "declines+ shares+ swallows+ shares~ swallows~ shares- swallows- ");

    input().touchDown({1, 1});
    heard();
    input().cancelTouches();
    EXPECT_EQ(heard(), "sharesx swallowsx ");
}

TEST_F(InputTest, FollowsEachFingerOnItsOwn) {
    struct Pad : Layer {
        std::vector<Touch> moves;
        // Finger 2 is refused at the start, so its later move must not be recorded.
        bool onTouchBegan(const Touch& touch) override { return touch.finger != 2; }
        void onTouchMoved(const Touch& touch) override { moves.push_back(touch); }
    };
    const auto pad = make<Pad>();
    pad->setTouchEnabled(true);
    scene->addChild(pad);

    for (const int finger : {0, 1, 2})
        input().touchDown({100 * finger, 0}, finger);
    input().touchMove({105, 0}, 1);
    input().touchMove({0, 7}, 0);
    input().touchMove({0, 0}, 2);
    input().touchMove({108, 0}, 1);
    pad->setTouchEnabled(false);
    // Switching touches off drops even the fingers already being followed, which leaves three
    // moves.
    input().touchMove({0, 9}, 0);

    ASSERT_EQ(pad->moves.size(), 3u);
    EXPECT_TRUE(pad->moves[1].delta() == Vec2(0, 7));
    // Finger 1 went from 105 to 108, so its step is 3 although finger 0 moved in between, and its
    // start stays at 100.
    EXPECT_TRUE(pad->moves[2].delta() == Vec2(3, 0));
    EXPECT_TRUE(pad->moves[2].start == Vec2(100, 0));
}

TEST_F(InputTest, AListenerMayDestroyItsOwnNodeAndThoseBelow) {
    addNode(scene, 0, noting("below"));
    Weak<Node> top;
    bool outlivedRemoval = false;
    TouchHandlers handlers = noting("top");
    handlers.began = [&](const Touch&) {
        // This removes the node whose listener is running. The node must stay alive until the call
        // is over, or the closure would be destroyed while in use, and must be gone once the touch
        // has ended.
        scene->removeChildren();
        outlivedRemoval = top.get() != nullptr;
        return true;
    };
    top = addNode(scene, 1, handlers);

    input().touchDown({1, 1});
    input().touchUp({1, 1});
    EXPECT_TRUE(outlivedRemoval);
    EXPECT_EQ(top.get(), nullptr);
    EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, AConsumedKeyGoesNoFurther) {
    std::string story;
    const auto popup = make<Node>();
    scene->addChild(popup);
    scene->listenToKeys({.released = [&](KeyEvent&) { story += "scene "; }});
    popup->listenToKeys({.released = [&](KeyEvent& event) {
        story += "popup ";
        event.consumed = event.key == Key::Back;
    }});

    // Back is consumed by the popup, which lies above the scene and is asked first; Menu is not,
    // so it reaches both. Nobody listens for the press, only for the release.
    input().keyDown(Key::Back);
    input().keyUp(Key::Back);
    input().keyUp(Key::Menu);
    EXPECT_EQ(story, "popup popup scene ");
}

} // namespace
