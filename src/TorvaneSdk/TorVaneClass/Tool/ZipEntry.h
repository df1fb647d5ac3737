// Turns the bytes of a ZIP entry, as they lie in the archive, into its content.
// Debian builds minizip without its cipher, so the SDK asks it for raw entries and does this step itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// What the archive's directory says about an entry.
struct ZipEntry {
    bool enciphered = false;
    bool deflated = false;
    std::size_t size = 0;
    std::uint32_t checksum = 0;
};

/// An entry's sizes as its directory record gives them. A size that stands at 0xffffffff there is one of 64 bits, kept
/// in the record's extra field; nothing when it is not to be found there.
struct ZipSizes {
    std::uint64_t compressed = 0;
    std::uint64_t uncompressed = 0;
};
std::optional<ZipSizes> readZipSizes(ZipSizes recorded, std::string_view extraField);

/// Nothing unless the content has the entry's size and checksum, which is also what tells a wrong password.
/// An enciphered entry needs the password; any other is read as it is, with or without one.
std::optional<std::string> decodeZipEntry(const ZipEntry& entry, std::string raw, std::string_view password);

} // namespace sdk
