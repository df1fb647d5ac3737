/*
 * Decodes one archive entry and widens directory sizes that overflow 32 bits. decodeZipEntry works
 * in a fixed order: decipher, drop the cipher's header, inflate unless the entry is stored, then
 * compare size and CRC-32. A step that fails yields an empty optional without a reason. Nothing is
 * kept between calls, since the cipher's keys live for one entry.
 */
#include "TorvaneSdk/TorVaneClass/Tool/ZipEntry.h"

#include "engine/core/ByteOrder.h"

#include <zlib.h>

namespace sdk {
namespace {

/// The random bytes with which every enciphered entry begins.
constexpr std::size_t kCipherHeaderBytes = 12;

/// The traditional stream cipher of the ZIP format; its numbers are the format's.
class ZipCipher {
public:
    explicit ZipCipher(std::string_view password) {
        for (const char character : password)
            absorb(character);
    }

    // Each plain byte feeds the keys for the next one, so the bytes must be taken in order from
    // the entry's start, by an object that has absorbed only the password.
    void decipher(std::string& bytes) {
        for (char& byte : bytes) {
            const std::uint32_t seed = (_third & 0xffff) | 2;
            byte ^= static_cast<char>(seed * (seed ^ 1) >> 8);
            absorb(byte);
        }
    }

private:
    void absorb(std::uint8_t plain) {
        // The order matters: the second key takes the low byte of the new first key, and the third
        // takes the top byte of the new second.
        _first = crcStep(_first, plain);
        _second = (_second + (_first & 0xff)) * 134775813 + 1;
        _third = crcStep(_third, _second >> 24);
    }

    std::uint32_t crcStep(std::uint32_t crc, std::uint8_t byte) const {
        return _crcTable[(crc ^ byte) & 0xff] ^ (crc >> 8);
    }

    const z_crc_t* _crcTable = get_crc_table();
    std::uint32_t _first = 0x12345678;
    std::uint32_t _second = 0x23456789;
    std::uint32_t _third = 0x34567890;
};

Bytef* bytesOf(std::string& text) {
    return reinterpret_cast<Bytef*>(text.data());
}

std::optional<std::string> inflateExactly(std::string& packed, std::size_t size) {
    z_stream stream{};
    // Negative window bits select bare deflate data, without zlib's header and trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    std::string content(size, '\0');
    stream.next_in = bytesOf(packed);
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytesOf(content);
    stream.avail_out = static_cast<uInt>(size);
    // The buffer has exactly the promised size, so content that is longer or shorter fails here.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? std::optional(std::move(content)) : std::nullopt;
}

/// The data of the extra block that holds sizes of 64 bits; nothing when there is none.
std::optional<std::string_view> wideSizesBlock(std::string_view extraField) {
    constexpr std::uint64_t kWideSizesId = 1;
    constexpr std::size_t kBlockHeaderBytes = 4;
    while (extraField.size() >= kBlockHeaderBytes) {
        // Both fields are little-endian: 01 00 10 00 opens block 1 with 16 bytes of data, room for
        // two sizes.
        const std::uint64_t id = engine::littleEndian(extraField, 0, 2);
        const std::size_t length = engine::littleEndian(extraField, 2, 2);
        extraField.remove_prefix(kBlockHeaderBytes);
        if (length > extraField.size())
            return std::nullopt;
        if (id == kWideSizesId)
            return extraField.substr(0, length);
        extraField.remove_prefix(length);
    }
    return std::nullopt;
}

} // namespace

std::optional<ZipSizes> readZipSizes(ZipSizes recorded, std::string_view extraField) {
    constexpr std::uint64_t kSaturated = 0xffffffff;
    constexpr std::size_t kWideBytes = 8;
    if (recorded.uncompressed != kSaturated && recorded.compressed != kSaturated)
        return recorded;
    auto block = wideSizesBlock(extraField);
    // The format puts the uncompressed size first, and each of the two only when its record's field is saturated.
    for (std::uint64_t* size : {&recorded.uncompressed, &recorded.compressed}) {
        // With uncompressed at 0xffffffff and compressed at 500, the block's first 8 bytes become
        // the uncompressed size and 500 stands.
        if (*size != kSaturated)
            continue;
        if (!block || block->size() < kWideBytes)
            return std::nullopt;
        *size = engine::littleEndian(*block, 0, kWideBytes);
        block->remove_prefix(kWideBytes);
    }
    return recorded;
}

std::optional<std::string> decodeZipEntry(const ZipEntry& entry, std::string raw, std::string_view password) {
    if (entry.enciphered && password.empty())
        return std::nullopt;
    if (entry.enciphered) {
        ZipCipher(password).decipher(raw);
        // The header is dropped only after deciphering, because its bytes advance the keys too.
        raw.erase(0, kCipherHeaderBytes);
    }
    auto content = entry.deflated ? inflateExactly(raw, entry.size) : std::move(raw);
    if (!content || content->size() != entry.size || crc32_z(0, bytesOf(*content), content->size()) != entry.checksum)
        return std::nullopt;
    return content;
}

} // namespace sdk
