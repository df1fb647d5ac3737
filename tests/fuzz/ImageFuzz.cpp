#include "engine/render/Image.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(bytes) {
    if (const auto image = engine::Image::decode(bytes))
        FUZZ_EXPECT(image->width() > 0 && image->height() > 0 && image->width() <= engine::Image::kMaxSide);
}
