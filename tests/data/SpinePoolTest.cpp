/*
 * Drives the shared pool of picture nodes through requests whose callbacks record what they were
 * given. The records are weak, so a node that the pool drops turns null here unless the scene
 * still holds it. Eviction is read from those nulls and from the texture cache.
 */
#include "data/CSpinePoolSync2.h"

#include "data/PictureList.h"
#include "engine/render/TextureCache.h"
#include "support/OnStage.h"

using namespace engine;

namespace {

class SpinePool : public test::OnStage {
protected:
    void request(int index) {
        pool.shouldCreateSpine(pictures.at(index), false, true, 0, [this, index](Node* node) {
            ASSERT_TRUE(node);
            nodes[index] = node;
            ++answers;
        });
    }

    void load(std::initializer_list<int> indices) {
        for (const int index : indices) {
            request(index);
            // Lets this request be answered before the next is made, so the order of the indices
            // is also the order of use.
            test::runFrames(2);
        }
    }

    CSpinePoolSync2& pool = *CSpinePoolSync2::instance();
    const std::vector<jigsawLevelCfg> pictures = createLvlsFromCfgFile("list-telm.json");
    std::map<int, Weak<Node>> nodes;
    int answers = 0;
};

TEST_F(SpinePool, RequestsWaitForTheTexturesAndThenShareOneNode) {
    request(0);
    request(0);
    EXPECT_EQ(answers, 0);
    test::runFrames();
    EXPECT_EQ(answers, 2);

    const Ref<Node> first = nodes[0].lock();
    request(0);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(nodes[0].get(), first.get());
}

TEST_F(SpinePool, TheSixthPictureEvictsTheOneUsedLongestAgoThatNobodyShows) {
    // The second use of 0 leaves 1 as the oldest. The scene shows 1, so the sixth picture has to
    // push out 2 instead.
    load({0, 1, 2, 3, 4, 0});
    scene->addChild(nodes[1]);
    const std::string page = CSpinePoolSync2::getSpinePics(pictures[2]).at(0);
    ASSERT_TRUE(textures().find(page));

    load({5});
    for (const auto& [index, node] : nodes)
        EXPECT_EQ(node != nullptr, index != 2) << index;
    EXPECT_FALSE(textures().find(page));

    // Of the nodes not shown, 3 is now the oldest, as 0 was used again after it.
    load({2});
    EXPECT_TRUE(nodes[2]);
    EXPECT_FALSE(nodes[3]);
}

TEST_F(SpinePool, NothingIsEvictedWhileEveryNodeIsShown) {
    load({0, 1, 2, 3, 4});
    for (const auto& [index, node] : nodes)
        scene->addChild(node);
    load({5});
    // With the scene's references gone, only the pool can still keep the six nodes alive.
    scene->removeChildren();
    for (const auto& [index, node] : nodes)
        EXPECT_TRUE(node) << index;
}

} // namespace
