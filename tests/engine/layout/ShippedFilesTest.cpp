// Every layout and skeleton that ships must read without a mistake, also those that no other test opens.
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/Skeleton.h"
#include "support/OnStage.h"

#include <sstream>

using namespace engine;
using namespace test;

namespace {

using ShippedFiles = OnStage;

std::vector<std::string> shippedNames(std::string_view extension) {
    auto names = files().list(projectRoot() + "/build/assets");
    std::erase_if(names, [extension](const std::string& name) { return !name.ends_with(extension); });
    return names;
}

TEST_F(ShippedFiles, ReadWithoutMistakes) {
    const auto names = shippedNames(".ccbi");
    // The engine knows none of the game's classes, so a plain layer stands in for any word that a line starts with.
    const auto classes = make<NodeLoaderLibrary>();
    for (const std::string& name : names) {
        std::istringstream text(files().read(name).value());
        for (std::string word, rest; text >> word; std::getline(text, rest))
            classes->add(word, make<LoaderOf<Layer>>());
    }
    for (const std::string& name : names)
        EXPECT_TRUE(loadLayout(name, *classes)) << log.lines.back();

    const auto atlases = shippedNames(".atlas");
    ASSERT_FALSE(atlases.empty());
    for (const std::string& atlas : atlases)
        EXPECT_TRUE(Skeleton::loadNamed(path::withExtension(atlas, ""))) << log.lines.back();
}

} // namespace
