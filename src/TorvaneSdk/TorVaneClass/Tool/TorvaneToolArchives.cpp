// Unpacking ZIP archives. They are downloaded, so neither their names nor their sizes are trusted.
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/ZipEntry.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

using engine::files;

namespace {

constexpr std::size_t kBufferBytes = 1024;
constexpr unsigned kEncipheredFlag = 1;

/// Whether an entry stays in the folder that it is unpacked into, and in its sub-folder `ownFolder` if one is named.
bool isSafeEntryName(std::string_view name, const std::string& ownFolder) {
    if (!ownFolder.empty() && !name.starts_with(ownFolder + "/"))
        return false;
    if (name.ends_with('/'))
        name.remove_suffix(1);
    return std::ranges::all_of(split1(name, "/"), [](const std::string& component) {
        return component == "." || engine::path::isPlainName(component);
    });
}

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

class Unpacker {
public:
    Unpacker(std::string path, std::string password, std::string ownFolder)
        : _path(std::move(path)), _password(std::move(password)), _ownFolder(std::move(ownFolder)),
          _archive(openRegularFile(_path)), _zip(_archive >= 0 ? unzOpen(_path.c_str()) : nullptr, unzClose) {}
    Unpacker(const Unpacker&) = delete;
    Unpacker& operator=(const Unpacker&) = delete;
    ~Unpacker() {
        if (_archive >= 0)
            ::close(_archive);
    }

    bool unpackAll() {
        if (!_zip)
            return fail("can not open downloaded zip file %s", _path.c_str());
        unz_global_info64 archive{};
        if (unzGetGlobalInfo64(_zip.get(), &archive) != UNZ_OK)
            return fail("can not read file global info of %s", _path.c_str());
        if (archive.number_entry > TorvaneTool::kMostArchiveEntries) {
            engine::logError("the archive %s is refused: it has %llu entries, more than %zu", _path.c_str(),
                             static_cast<unsigned long long>(archive.number_entry), TorvaneTool::kMostArchiveEntries);
            return false;
        }

        TorvaneTool::AdLog("start uncompressing");
        for (std::uint64_t index = 0; index < archive.number_entry; ++index) {
            if (index > 0 && unzGoToNextFile(_zip.get()) != UNZ_OK)
                return fail("%s", "can not read next file");
            if (!unpackEntry())
                return false;
        }
        TorvaneTool::AdLog("end uncompressing");
        return true;
    }

private:
    static bool fail(const char* logFormat, const char* subject) {
        TorvaneTool::AdLog(logFormat, subject);
        return false;
    }

    bool unpackEntry() {
        unz_file_info64 entry{};
        std::array<char, kBufferBytes> nameBuffer{};
        const int status = unzGetCurrentFileInfo64(_zip.get(), &entry, nameBuffer.data(), nameBuffer.size(),
                                                    _extraField.data(), _extraField.size(), nullptr, 0);
        if (status != UNZ_OK || entry.size_filename >= nameBuffer.size())
            return fail("%s", "can not read file info");
        const std::string name(nameBuffer.data(), entry.size_filename);
        if (!isSafeEntryName(name, _ownFolder))
            return fail("refused zip entry name %s", name.c_str());

        const std::string destination = engine::path::directory(_path) + name;
        if (name.ends_with('/'))
            return files().createDirectory(destination) || fail("can not create directory %s", destination.c_str());

        // The system's reader leaves sizes of 64 bits at 0xffffffff, which would pass for a size of 4 GB.
        const auto sizes =
            sdk::readZipSizes({.compressed = entry.compressed_size, .uncompressed = entry.uncompressed_size},
                              {_extraField.data(), std::min<std::size_t>(entry.size_file_extra, _extraField.size())});
        if (!sizes)
            return fail("can not read the sizes of %s", name.c_str());
        if (!fitsTheBounds(name, *sizes))
            return false;
        // Read whole before it is written, so that a damaged entry never replaces a good file.
        const auto bytes = readEntry(name, entry, *sizes);
        if (!bytes)
            return false;
        // Archivers need not list a folder before its files. The name was checked to stay inside, so its folders do.
        return (files().createDirectory(engine::path::directory(destination)) && files().write(destination, *bytes)) ||
               fail("can not open destination file %s", destination.c_str());
    }

    bool fitsTheBounds(const std::string& name, const sdk::ZipSizes& sizes) {
        const std::uint64_t size = std::max(sizes.compressed, sizes.uncompressed);
        if (size > TorvaneTool::kLargestArchiveEntryBytes) {
            engine::logError("the archive %s is refused: its entry %s holds %llu bytes, more than the %zu of an entry",
                             _path.c_str(), name.c_str(), static_cast<unsigned long long>(size),
                             TorvaneTool::kLargestArchiveEntryBytes);
            return false;
        }
        _unpackedBytes += size;
        if (_unpackedBytes > TorvaneTool::kLargestUnpackedBytes) {
            engine::logError("the archive %s is refused: its entries hold more than the %zu bytes of an archive",
                             _path.c_str(), TorvaneTool::kLargestUnpackedBytes);
            return false;
        }
        return true;
    }

    /// The entry's stored bytes are read from the archive itself, since the system's reader counts them down from a
    /// size that may be the saturated one.
    std::optional<std::string> readEntry(const std::string& name, const unz_file_info64& info,
                                         const sdk::ZipSizes& sizes) {
        if (unzOpenCurrentFile2(_zip.get(), nullptr, nullptr, /*raw=*/1) != UNZ_OK) {
            fail("can not open file %s", name.c_str());
            return std::nullopt;
        }
        const std::uint64_t start = unzGetCurrentFileZStreamPos64(_zip.get());
        unzCloseCurrentFile(_zip.get());
        std::string raw(sizes.compressed, '\0');
        const bool whole = readArchiveBytes(start, raw);

        const sdk::ZipEntry entry{.enciphered = (info.flag & kEncipheredFlag) != 0,
                                  .deflated = info.compression_method == Z_DEFLATED,
                                  .size = sizes.uncompressed,
                                  .checksum = static_cast<std::uint32_t>(info.crc)};
        auto content = whole ? sdk::decodeZipEntry(entry, std::move(raw), _password) : std::nullopt;
        if (!content)
            TorvaneTool::AdLog("can not read zip file %s, error code is %d", name.c_str(),
                               whole ? UNZ_CRCERROR : UNZ_ERRNO);
        return content;
    }

    bool readArchiveBytes(std::uint64_t start, std::string& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t count =
                ::pread(_archive, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            done += static_cast<std::size_t>(count);
        }
        return true;
    }

    std::string _path;
    std::string _password;
    std::string _ownFolder;
    int _archive;
    std::unique_ptr<std::remove_pointer_t<unzFile>, decltype(&unzClose)> _zip;
    /// The largest that an entry's extra field can be.
    std::vector<char> _extraField = std::vector<char>(0xffff);
    std::uint64_t _unpackedBytes = 0;
};

bool copyFromAssets(const std::string& name, const std::string& destination) {
    TorvaneTool::AdLog("strPath:%s", files().fullPath(name).c_str());
    const auto bytes = files().read(name);
    TorvaneTool::AdLog("file:%s, len:%zd", destination.c_str(), bytes ? bytes->size() : 0);
    if (bytes && files().write(destination, *bytes))
        return true;
    TorvaneTool::AdLog("file not found!");
    return false;
}

} // namespace

bool TorvaneTool::loadZIP(const std::string& name, const std::string& password, const std::string& ownFolder) const {
    if (!engine::path::isPlainName(name)) {
        AdLog("refused zip file name %s", name.c_str());
        return false;
    }
    const std::string path = files().writablePath() + name;
    return (files().exists(path) || copyFromAssets(name, path)) && unCompress(path.c_str(), password, ownFolder);
}

bool TorvaneTool::unCompress(const char* zipPath, const std::string& password, const std::string& ownFolder) const {
    if (!zipPath) {
        AdLog("unCompress() - invalid arguments");
        return false;
    }
    const std::string path = files().fullPath(zipPath);
    if (!Unpacker(path, password, ownFolder).unpackAll())
        return false;
    if (!files().removeFile(path))
        AdLog("can not remove downloaded zip file %s", path.c_str());
    return true;
}
