// Packed replies are inflated within a limit, and what the packer makes unpacks to what it was given.
#include "Fuzz.h"

#include "engine/core/Encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLimit = 1 << 16;
    const std::string bytes = fuzz::text(data, size);
    if (const auto unpacked = engine::inflateBytes(bytes, kLimit))
        fuzz::check(unpacked->size() <= kLimit, "inflated within its limit");
    for (const auto packing : {engine::Packing::Zlib, engine::Packing::Gzip})
        fuzz::check(engine::inflateBytes(engine::deflateBytes(bytes, packing), bytes.size()) == bytes,
                    "inflate(deflate(bytes)) == bytes");
    return 0;
}
