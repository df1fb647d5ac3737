// An archive from outside, read through the one descriptor that was checked to be a regular file: its directory is
// walked once, whole, before anything is unpacked or judged from it.
#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/ZipEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// One entry as the archive's directory gives it.
struct ZipDirectoryEntry {
    std::string name;
    ZipSizes sizes;
    ZipEntry content;
    /// Where minizip finds the entry again.
    std::uint64_t directoryPosition = 0;
    std::uint64_t entryNumber = 0;
};

class ZipArchive {
public:
    /// Nothing unless `path` is a regular file whose directory reads whole, within `mostEntries`; the reason goes into
    /// `refusal`.
    static std::unique_ptr<ZipArchive> open(const std::string& path, std::size_t mostEntries, std::string& refusal);
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    const std::vector<ZipDirectoryEntry>& entries() const { return _entries; }
    /// The content of a file entry, checked against its size and checksum; nothing for an entry that does not read.
    std::optional<std::string> read(const ZipDirectoryEntry& entry, std::string_view password);

private:
    struct Reader;
    explicit ZipArchive(int descriptor);
    bool readDirectory(std::size_t mostEntries, std::string& refusal);
    bool readStoredBytes(std::uint64_t start, std::string& bytes) const;

    int _descriptor;
    std::unique_ptr<Reader> _reader;
    std::vector<ZipDirectoryEntry> _entries;
};

} // namespace sdk
