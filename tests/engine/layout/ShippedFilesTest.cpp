// Every layout that ships must read without a mistake, also those that no other test opens.
#include "engine/file/Files.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "support/OnStage.h"

#include <filesystem>
#include <sstream>

using namespace engine;
using namespace test;

namespace {

using ShippedFiles = OnStage;

std::vector<std::string> shippedNames(std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(projectRoot() + "/assets"))
        if (const std::string name = entry.path().filename(); name.ends_with(extension) && files().exists(name))
            names.push_back(name);
    return names;
}

TEST_F(ShippedFiles, LayoutsRead) {
    const auto names = shippedNames(".ccbi");
    // The engine knows none of the game's classes, so a plain layer stands in for any word that a line starts with.
    const auto classes = make<NodeLoaderLibrary>();
    for (const std::string& name : names) {
        std::istringstream text(files().read(name).value());
        for (std::string word, rest; text >> word; std::getline(text, rest))
            classes->add(word, make<LoaderOf<Layer>>());
    }
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_TRUE(loadLayout(name, *classes)) << log.lines.back();
}

} // namespace
