#include "TorvaneSdk/TorVaneClass/Tool/ZipArchive.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace sdk {
namespace {

/// The longest name that an entry may have.
constexpr std::size_t kNameBytes = 1024;
/// The largest that an entry's extra field can be: its length is a field of 16 bits.
constexpr std::size_t kLargestExtraField = 0xffff;
constexpr unsigned kEncipheredFlag = 1;

/// Opened without waiting, so that a pipe in place of the archive is refused rather than waited on. -1 for anything
/// but a regular file.
int openRegularFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (descriptor >= 0 && fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode))
        return descriptor;
    if (descriptor >= 0)
        ::close(descriptor);
    return -1;
}

} // namespace

/// Gives minizip the checked descriptor in place of a file of its own opening, so that what was checked is what is
/// read.
struct ZipArchive::Reader {
    int descriptor;
    std::uint64_t position = 0;
    bool failed = false;
    zlib_filefunc64_def functions{};
    unzFile zip = nullptr;

    explicit Reader(int opened) : descriptor(opened) {
        functions.opaque = this;
        functions.zopen64_file = [](voidpf opaque, const void*, int) -> voidpf { return opaque; };
        functions.zread_file = [](voidpf, voidpf stream, void* buffer, uLong size) -> uLong {
            auto& reader = *static_cast<Reader*>(stream);
            std::size_t done = 0;
            while (done < size) {
                const ssize_t count = ::pread(reader.descriptor, static_cast<char*>(buffer) + done, size - done,
                                              static_cast<off_t>(reader.position + done));
                if (count < 0 && errno == EINTR)
                    continue;
                if (count < 0)
                    reader.failed = true;
                if (count <= 0)
                    break;
                done += static_cast<std::size_t>(count);
            }
            reader.position += done;
            return done;
        };
        functions.zwrite_file = [](voidpf, voidpf, const void*, uLong) -> uLong { return 0; };
        functions.ztell64_file = [](voidpf, voidpf stream) -> ZPOS64_T { return static_cast<Reader*>(stream)->position; };
        functions.zseek64_file = [](voidpf, voidpf stream, ZPOS64_T offset, int origin) -> long {
            auto& reader = *static_cast<Reader*>(stream);
            std::uint64_t base = 0;
            if (origin == ZLIB_FILEFUNC_SEEK_CUR) {
                base = reader.position;
            } else if (origin == ZLIB_FILEFUNC_SEEK_END) {
                struct stat info {};
                if (fstat(reader.descriptor, &info) != 0)
                    return -1;
                base = static_cast<std::uint64_t>(info.st_size);
            }
            reader.position = base + offset;
            return 0;
        };
        functions.zclose_file = [](voidpf, voidpf) { return 0; };
        functions.zerror_file = [](voidpf, voidpf stream) { return static_cast<Reader*>(stream)->failed ? 1 : 0; };
        zip = unzOpen2_64("", &functions);
    }
    ~Reader() {
        if (zip)
            unzClose(zip);
    }
};

std::unique_ptr<ZipArchive> ZipArchive::open(const std::string& path, std::size_t mostEntries, std::string& refusal) {
    const int descriptor = openRegularFile(path);
    if (descriptor < 0) {
        refusal = "it is no regular file that can be read";
        return nullptr;
    }
    std::unique_ptr<ZipArchive> archive(new ZipArchive(descriptor));
    if (!archive->readDirectory(mostEntries, refusal))
        return nullptr;
    return archive;
}

ZipArchive::ZipArchive(int descriptor) : _descriptor(descriptor), _reader(std::make_unique<Reader>(descriptor)) {}

ZipArchive::~ZipArchive() {
    _reader.reset();
    ::close(_descriptor);
}

bool ZipArchive::readDirectory(std::size_t mostEntries, std::string& refusal) {
    unzFile zip = _reader->zip;
    unz_global_info64 global{};
    if (!zip || unzGetGlobalInfo64(zip, &global) != UNZ_OK) {
        refusal = "its directory cannot be read";
        return false;
    }
    if (global.number_entry > mostEntries) {
        refusal = "it has " + std::to_string(global.number_entry) + " entries, more than " + std::to_string(mostEntries);
        return false;
    }
    std::vector<char> extraField(kLargestExtraField);
    for (std::uint64_t number = 0; number < global.number_entry; ++number) {
        if (number > 0 && unzGoToNextFile(zip) != UNZ_OK) {
            refusal = "its directory breaks off after " + std::to_string(number) + " entries";
            return false;
        }
        unz_file_info64 info{};
        std::array<char, kNameBytes> name{};
        unz64_file_pos position{};
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), name.size(), extraField.data(), extraField.size(),
                                    nullptr, 0) != UNZ_OK ||
            info.size_filename >= name.size() || unzGetFilePos64(zip, &position) != UNZ_OK) {
            refusal = "the record of its entry " + std::to_string(number) + " cannot be read";
            return false;
        }
        // The system's reader leaves sizes of 64 bits at 0xffffffff, which would pass for a size of 4 GB.
        const auto sizes =
            readZipSizes({.compressed = info.compressed_size, .uncompressed = info.uncompressed_size},
                         {extraField.data(), std::min<std::size_t>(info.size_file_extra, extraField.size())});
        std::string entryName(name.data(), info.size_filename);
        if (!sizes) {
            refusal = "the sizes of its entry " + entryName + " cannot be read";
            return false;
        }
        _entries.push_back({.name = std::move(entryName),
                            .sizes = *sizes,
                            .content = {.enciphered = (info.flag & kEncipheredFlag) != 0,
                                        .deflated = info.compression_method == Z_DEFLATED,
                                        .size = sizes->uncompressed,
                                        .checksum = static_cast<std::uint32_t>(info.crc)},
                            .directoryPosition = position.pos_in_zip_directory,
                            .entryNumber = position.num_of_file});
    }
    return true;
}

// The stored bytes are read from the archive itself, since the system's reader counts them down from a size that may
// be the saturated one.
std::optional<std::string> ZipArchive::read(const ZipDirectoryEntry& entry, std::string_view password) {
    unzFile zip = _reader->zip;
    const unz64_file_pos position{.pos_in_zip_directory = entry.directoryPosition, .num_of_file = entry.entryNumber};
    if (unzGoToFilePos64(zip, &position) != UNZ_OK || unzOpenCurrentFile2(zip, nullptr, nullptr, /*raw=*/1) != UNZ_OK)
        return std::nullopt;
    const std::uint64_t start = unzGetCurrentFileZStreamPos64(zip);
    unzCloseCurrentFile(zip);
    std::string raw(entry.sizes.compressed, '\0');
    if (!readStoredBytes(start, raw))
        return std::nullopt;
    return decodeZipEntry(entry.content, std::move(raw), password);
}

bool ZipArchive::readStoredBytes(std::uint64_t start, std::string& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count =
            ::pread(_descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace sdk
