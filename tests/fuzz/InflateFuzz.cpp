#include "engine/core/Encoding.h"
#include "fuzz/FuzzTarget.h"

// Packed data never unpacks past its limit, and what the packer makes unpacks to what it was given.
FUZZ_TARGET(bytes) {
    constexpr std::size_t kLimit = 1 << 16;
    if (const auto unpacked = engine::inflateBytes(bytes, kLimit))
        FUZZ_EXPECT(unpacked->size() <= kLimit);
    for (const auto packing : {engine::Packing::Zlib, engine::Packing::Gzip})
        FUZZ_EXPECT(engine::inflateBytes(engine::deflateBytes(bytes, packing), bytes.size()) == bytes);
}
