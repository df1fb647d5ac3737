// Pictures come from packs and house ads: a damaged one decodes to nothing, never out of bounds.
#include "Fuzz.h"

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    if (const auto image = engine::Image::decode(fuzz::text(data, size)))
        fuzz::check(image->width() > 0 && image->height() > 0 && image->width() <= engine::Image::kMaxSide &&
                        image->height() <= engine::Image::kMaxSide,
                    "decoded image size");
    return 0;
}
