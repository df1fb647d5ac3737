#include "data/JigsawSpines.h"

#include "engine/skeleton/Skeleton.h"
#include "support/OnStage.h"

using namespace engine;

namespace {

class JigsawSpines : public test::OnStage {
protected:
    JigsawSpines() {
        writeImage("dot.png", 2, 2);
        test::writeFile("toy.atlas", "page dot.png");
        // The joint's x tells the animation and how far it has come.
        test::writeFile("toy.json", "slot dot\n"
                                    "animation 1\n  dot x 0:10 1:12\n"
                                    "animation 2\n  dot x 0:20 1:22\n"
                                    "animation 3\n  dot x 0:30 1:32\n"
                                    "animation animation\n  dot x 0:40 1:42\n");
    }
};

TEST_F(JigsawSpines, EachModePlaysItsAnimationsInOrder) {
    // Seen in the middle of each second: an odd number is a running animation, an even one the pose it ended in.
    const std::pair<int, std::vector<int>> cases[] = {
        {-1, {0, 0}},          {0, {11, 11}},     {1, {11, 12}},  {2, {11, 21, 21}}, {3, {11, 21, 31, 21, 31, 21}},
        {4, {11, 21, 31, 31}}, {5, {11, 21, 22}}, {6, {0, 0}},    {7, {11, 11}},     {8, {41, 42}},
        {9, {0, 0}},           {10, {41, 41}},    {11, {11, 12}}, {12, {0, 0}}};
    for (const auto& [mode, expected] : cases) {
        const Ref<Skeleton> toy = createJigsawSpine("toy", 1, static_cast<spineAniType>(mode));
        ASSERT_TRUE(toy);
        std::vector<int> seen;
        while (seen.size() < expected.size()) {
            toy->advance(0.5f);
            seen.push_back(static_cast<int>(std::lround(toy->jointPosition("dot")->x)));
            toy->advance(0.5f);
        }
        EXPECT_EQ(seen, expected) << "mode " << mode;
    }
}

TEST_F(JigsawSpines, MissingFilesGiveNoSkeleton) {
    EXPECT_FALSE(createJigsawSpine("absent", 1, kSpineLoop));
}

} // namespace
