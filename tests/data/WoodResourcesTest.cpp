/*
 * Tests the drop animations and the effect pool that are cached together and released together.
 * The fixture writes the sheet, its image and the effect layout first, then sets the global pool
 * and fills the caches, so each test starts with everything loaded.
 */
#include "data/WoodResources.h"
#include "data/CEffectPool.h"
#include "engine/action/Action.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "support/OnStage.h"

#include <set>

using namespace engine;

namespace {

class WoodResources : public test::OnStage {
protected:
    WoodResources() {
        std::string frames;
        // All 60 frames share one 4 by 4 area of the image; the tests tell them apart by name
        // alone.
        for (int number = 0; number < 60; ++number) {
            frames += "<key>xiaochu_" + std::to_string(number) + ".png</key>" +
                      "<dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>";
        }
        test::writeFile("pTile3dDrop-0.plist",
                        "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
        writeImage("pTile3dDrop-0.png", 4, 4);
        test::writeFile(CEffectPool::kEffectLayout, "node\n");

        g_efxPool = CEffectPool::instance();
        dealCacheWoodRes();
    }
};

} // namespace

TEST_F(WoodResources, DropAnimationsStartAtTwoFramesAndNeverEnd) {
    // A round of all 60 frames that begins at 0 ends at 59, and one that begins at 30 wraps round
    // to end at 29. These neighbouring names lie on either side of that change.
    EXPECT_EQ(animations().find("xiaochu_30")->frames().back()->name(), "xiaochu_59.png");
    EXPECT_EQ(animations().find("xiaochu_31")->frames().back()->name(), "xiaochu_29.png");

    std::vector<Ref<Sprite>> tiles;
    for (int count = 0; count < 200; ++count) {
        tiles.push_back(show(make<Sprite>()));
        tiles.back()->run(getWoodDropAni());
    }
    test::runFor(3);
    std::set<std::string> frames;
    for (const Sprite* tile : tiles) {
        EXPECT_EQ(tile->actionCount(), 1);
        frames.insert(tile->shownImage());
    }
    // Two starting frames at one common pace would show two pictures at a time, so more than 20
    // means that the tiles run at differing paces.
    EXPECT_GT(frames.size(), 20u);
}

TEST_F(WoodResources, ThePoolIsFilledOnceAndGrowsOnlyWhenAllIsInUse) {
    // The fixture has filled the pool already; this second call must leave it at 50 entries, not
    // 100.
    dealCacheWoodRes();
    ASSERT_EQ(g_efxPool->entries.size(), 50u);
    std::set<Node*> effects;
    for (int count = 0; count < 51; ++count)
        effects.insert(g_efxPool->acquire());
    EXPECT_EQ(effects.size(), 51u);
    // The other 50 effects are still in use, so the one given back is the only one free and has to
    // come out again.
    g_efxPool->giveBack(*effects.begin());
    EXPECT_EQ(g_efxPool->acquire(), *effects.begin());
}

TEST_F(WoodResources, AReleaseGivesEverythingUp) {
    // Held weakly, so that the test itself does not keep the effect alive past the release.
    const Weak<Node> effect = g_efxPool->entries.at(0).node;
    dealRleaseWoodRes();
    test::runFor(0.1);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(animations().find("xiaochu_60"));
    EXPECT_FALSE(spriteFrames().find("xiaochu_0.png"));
}
