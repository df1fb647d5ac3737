// Downloaded layouts are hostile: the reader must fail softly, whatever the bytes.
#include "Fuzz.h"

#include "engine/layout/Layout.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Node.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    // The second part is a layout that the first may include as "inner.ccbi".
    const auto [outer, inner] = fuzz::twoParts(fuzz::text(data, size));
    test::writeFile("inner.ccbi", inner);
    static const auto classes = engine::make<engine::NodeLoaderLibrary>();
    if (auto root = engine::loadLayout(test::writeFile("fuzz.ccbi", outer), *classes))
        root->removeChildren();
    return 0;
}
