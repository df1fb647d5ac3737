#include "engine/layout/TextFormat.h"
#include "engine/skeleton/SkeletonData.h"
#include "fuzz/FuzzTarget.h"

// An atlas, a zero byte, and a skeleton.
FUZZ_TARGET(bytes) {
    const std::size_t split = bytes.find('\0');
    try {
        const engine::AtlasData atlas = engine::readAtlas(engine::format::parseOutline(bytes.substr(0, split)));
        if (split != std::string_view::npos)
            engine::readSkeleton(engine::format::parseOutline(bytes.substr(split + 1)), atlas);
    } catch (const engine::format::FormatError&) {
    }
}
