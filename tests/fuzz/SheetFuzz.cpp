// Sheets arrive in downloaded archives: a property list of any shape must give frames inside their texture or none,
// and one that a pack's check takes for a description of its image must load.
#include "Fuzz.h"

#include "engine/file/PropertyList.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    static const auto texture = engine::make<engine::Texture>(64, 32);
    const std::string description = fuzz::text(data, size);
    const bool describesTexture = engine::isSheetOfImage(engine::parsePropertyList(description), texture->size());
    // A pack's check takes a sheet for its image by the same rule as the cache.
    fuzz::check(engine::spriteFrames().addSheetFromText(description, texture.get()) || !describesTexture,
                "a sheet that describes its image loads");
    engine::spriteFrames().removeSheetFromText(description);
    // The same text as a sheet file, whose image is looked up by name and is missing.
    engine::spriteFrames().addSheet(test::writeFile("fuzz.plist", description));
    engine::spriteFrames().removeSheet(test::writeFile("fuzz.plist", description));
    return 0;
}
