// A download's header is read before it is decoded, to refuse one that claims more pixels than it may have: it must
// read within the file, and agree with what decoding gives, since textures are laid out by it before their pixels come.
#include "Fuzz.h"

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::world();
    const std::string bytes = fuzz::text(data, size);
    const auto claimed = engine::Image::sizeIn(bytes);
    if (claimed)
        fuzz::check(claimed->first > 0 && claimed->second > 0 && claimed->first <= engine::Image::kMaxSide &&
                        claimed->second <= engine::Image::kMaxSide,
                    "a claimed size within the codecs' bound");
    // Small claims only: decoding what the header allows costs up to a quarter of a gigabyte.
    constexpr long kLargestDecoded = 1 << 20;
    if (claimed && static_cast<long>(claimed->first) * claimed->second > kLargestDecoded)
        return 0;
    if (const auto image = engine::Image::decode(bytes))
        fuzz::check(claimed && image->width() == claimed->first && image->height() == claimed->second,
                    "a decoded image has the size that its header claims");
    return 0;
}
