// Skeletons and atlases are downloaded with picture packs; reading them must end softly.
#include "Fuzz.h"

#include "engine/skeleton/Skeleton.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const auto [skeleton, atlas] = fuzz::twoParts(fuzz::text(data, size));
    const std::string atlasFile = test::writeFile("fuzz.atlas", atlas);
    if (auto loaded = engine::Skeleton::load(test::writeFile("fuzz.skel", skeleton), atlasFile)) {
        // A skeleton that was read must also survive being run.
        loaded->update(0.5f);
        loaded->update(10.0f);
    }
    return 0;
}
