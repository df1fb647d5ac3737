// Sheets arrive in downloaded archives: a property list of any shape must give frames inside their texture or none.
#include "Fuzz.h"

#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    static const auto texture = engine::make<engine::Texture>(64, 32);
    const std::string description = fuzz::text(data, size);
    engine::spriteFrames().addSheetFromText(description, texture.get());
    engine::spriteFrames().removeSheetFromText(description);
    // The same text as a sheet file, whose image is looked up by name and is missing.
    engine::spriteFrames().addSheet(test::writeFile("fuzz.plist", description));
    engine::spriteFrames().removeSheet(test::writeFile("fuzz.plist", description));
    return 0;
}
