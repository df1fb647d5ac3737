#include "engine/layout/Layout.h"
#include "engine/layout/TextFormat.h"
#include "engine/scene/Layer.h"
#include "fuzz/FuzzTarget.h"
#include "support/Sandbox.h"

#include <cctype>

namespace {

/// Every class that the layout names and the engine lacks stands in as a plain layer, so that the reader goes on.
void standInForClasses(const std::vector<engine::format::Line>& lines, engine::NodeLoaderLibrary& classes) {
    for (const engine::format::Line& line : lines) {
        if (std::isupper(static_cast<unsigned char>(line.keyword().front())) && !classes.find(line.keyword()))
            classes.add(line.keyword(), engine::make<engine::LoaderOf<engine::Layer>>());
        standInForClasses(line.children, classes);
    }
}

} // namespace

// A layout that cannot be read gives no node, and never silently.
FUZZ_TARGET(bytes) {
    static const auto classes = engine::make<engine::NodeLoaderLibrary>();
    try {
        standInForClasses(engine::format::parseOutline(bytes), *classes);
    } catch (const engine::format::FormatError&) {
    }
    test::writeFile("fuzzed.ccbi", bytes);
    loggedLines.clear();
    const engine::Ref<engine::Node> root = engine::loadLayout("fuzzed.ccbi", *classes);
    FUZZ_EXPECT(root || (!loggedLines.empty() && loggedLines.back().starts_with("error: ")));
}
