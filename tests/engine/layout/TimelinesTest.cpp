/*
 * Plays short timelines on a small node tree at sixty frames a second and checks what the nodes,
 * the end callback and the sound journal show at chosen frames. Each test calls load(), which
 * writes the layout with its timelines, shows it and fills the pointers that the test then uses.
 * The end callback set there gathers names in `ended`; two tests replace it with one that acts on
 * the player or the tree.
 */
#include "engine/layout/Timelines.h"

#include "engine/core/Journal.h"
#include "engine/core/Options.h"
#include "engine/layout/Layout.h"
#include "support/OnStage.h"

using namespace engine;
using namespace test;
using Texts = std::vector<std::string>;

namespace {

class TimelinePlayer : public OnStage {
protected:
    void load(const std::string& timelines) {
        writeFile("main.ccbi", "node size=200,200\n  node #a at=10,20 scale=2\n  sprite #b\n" + timelines);
        root = show(loadLayout("main.ccbi", *make<NodeLoaderLibrary>()));
        ASSERT_TRUE(root) << log.lines.back();
        a = root->childNamed("a");
        b = root->childNamed("b");
        player = timelinesOf(*root);
        player->setEndCallback([this](const std::string& name) { ended.push_back(name); });
    }

    Ref<Node> root;
    Node* a = nullptr;
    Node* b = nullptr;
    Timelines* player = nullptr;
    Texts ended;
};

TEST_F(TimelinePlayer, KeysApplyAtOnceBlendAndThenLetGo) {
    writeImage("one.png", 4, 4);
    load(R"(
timeline in 1
  a offset 0:-50%,0 0.5:0,0
  a zoom 0.25:0 0.75:1~in
  a,b opacity 0:0 0.5:200 stagger=0.25
  b visible 0.5:no
  b image 0.5:one.png
)");
    player->play("in");
    // An offset counts from the layout's position, and its percentage from the parent's size: 10 -
    // 50% of 200 = -90.
    EXPECT_EQ(a->position(), Vec2(-90, 20));
    EXPECT_EQ(a->scale(), 0);
    EXPECT_TRUE(b->isVisible());

    runFrames(30);
    EXPECT_EQ(a->position(), Vec2(10, 20));
    EXPECT_NEAR(a->scale(), 0.5, 0.001);
    EXPECT_EQ(a->opacity(), 200);
    // The stagger starts b 0.25 s after a, so b is halfway to 200 when a arrives.
    EXPECT_EQ(b->opacity(), 100);
    EXPECT_FALSE(b->isVisible());
    EXPECT_EQ(b->shownImage(), "one.png");

    a->setX(77);
    runFrames(29);
    EXPECT_TRUE(ended.empty());
    runFrames(1);
    EXPECT_EQ(ended, Texts{"in"});
    // The last offset key lies at 0.5 s, so an x set by hand after it stays.
    EXPECT_EQ(a->x(), 77);
}

TEST_F(TimelinePlayer, AReplacedTimelineSettlesAndReportsNothing) {
    load("timeline slow\n  a x 0:0 9:90\ntimeline empty\ntimeline fresh reset\ntimeline after from=slow\n");
    player->play("slow");
    runFrames(5);
    EXPECT_FALSE(player->play("absent"));
    EXPECT_EQ(player->runningName(), "slow");

    player->play("empty");
    // Replacing a timeline jumps to its last keys, here 90 at 9 s, without a call for its end.
    EXPECT_EQ(a->x(), 90);
    EXPECT_TRUE(ended.empty());
    runFrames(600);
    EXPECT_EQ(ended, Texts{"empty"});

    player->play("fresh");
    EXPECT_EQ(a->x(), 10);
    player->play("after");
    EXPECT_EQ(a->x(), 90);
}

TEST_F(TimelinePlayer, ChainsUnlessTheCallbackPlaysAnother) {
    load("timeline in 0.1 autoplay next=idle\ntimeline idle 0.1 loop\ntimeline out 0.1\n");
    runFrames(18);
    // Six frames make 0.1 s, so in 18 frames `in` ends once and the loop twice.
    EXPECT_EQ(ended, (Texts{"in", "idle", "idle"}));
    player->setEndCallback([this](const std::string& name) {
        if (name == "idle")
            player->play("out");
    });
    runFrames(6);
    EXPECT_EQ(player->runningName(), "out");
}

TEST_F(TimelinePlayer, WaitsForTheStageAndEndsWithTheCleanUp) {
    load("timeline go\n  a x 0:0 1:60\n");
    root->removeFromParent();
    player->play("go");
    runFrames(10);
    show(root);
    runFrames(10);
    // Frames off the stage don't count: ten of sixty frames give 60 / 6 = 10.
    EXPECT_NEAR(a->x(), 10, 0.01);

    root->removeFromParent();
    show(root);
    runFrames(100);
    EXPECT_NEAR(a->x(), 10, 0.01);
    EXPECT_EQ(player->runningName(), "");
    EXPECT_TRUE(ended.empty());
}

TEST_F(TimelinePlayer, SurvivesTheLossOfItsNodesAndOfItsRoot) {
    load("timeline close loop\n  a x 0:0 0.1:60\n");
    // Emptying the member first lets the removal drop the tree, with the player in it, while the
    // player is still calling back.
    player->setEndCallback([this](const std::string&) { std::exchange(root, nullptr)->removeFromParent(); });
    const Weak<Node> watched = root;
    player->play("close");
    a->removeFromParent();
    runFrames(20);
    EXPECT_FALSE(watched);
}

TEST_F(TimelinePlayer, SoundKeysFollowTheOptions) {
    load("timeline ring\n  sound 0:one.mp3 0.1:two.mp3\n");
    options().timelineSoundPrefix = "soft_";
    player->play("ring");
    runFrames(3);
    // Switched off after frame 3, before the second key at frame 6.
    options().timelineSounds = false;
    runFrames(9);

    const std::string heard = json11::Json(journal().take()).dump();
    EXPECT_NE(heard.find("soft_one.mp3"), std::string::npos) << heard;
    EXPECT_EQ(heard.find("two.mp3"), std::string::npos) << heard;
}

} // namespace
