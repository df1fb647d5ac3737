// Unpacking ZIP archives. They are downloaded, so neither their names nor their sizes are trusted.
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/ZipEntry.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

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

class Unpacker {
public:
    Unpacker(std::string path, std::string password, std::string ownFolder)
        : _path(std::move(path)), _password(std::move(password)), _ownFolder(std::move(ownFolder)),
          _zip(unzOpen(_path.c_str()), unzClose) {}

    bool unpackAll() {
        if (!_zip)
            return fail("can not open downloaded zip file %s", _path.c_str());
        unz_global_info archive{};
        if (unzGetGlobalInfo(_zip.get(), &archive) != UNZ_OK || archive.number_entry > TorvaneTool::kMostArchiveEntries)
            return fail("can not read file global info of %s", _path.c_str());

        TorvaneTool::AdLog("start uncompressing");
        for (std::size_t index = 0; index < archive.number_entry; ++index) {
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
        unz_file_info entry{};
        std::array<char, kBufferBytes> nameBuffer{};
        const int status =
            unzGetCurrentFileInfo(_zip.get(), &entry, nameBuffer.data(), nameBuffer.size(), nullptr, 0, nullptr, 0);
        if (status != UNZ_OK || entry.size_filename >= nameBuffer.size())
            return fail("%s", "can not read file info");
        const std::string name(nameBuffer.data(), entry.size_filename);
        if (!isSafeEntryName(name, _ownFolder))
            return fail("refused zip entry name %s", name.c_str());

        const std::string destination = engine::path::directory(_path) + name;
        if (name.ends_with('/'))
            return files().createDirectory(destination) || fail("can not create directory %s", destination.c_str());

        const std::size_t size = std::max(entry.compressed_size, entry.uncompressed_size);
        _unpackedBytes += size;
        if (size > TorvaneTool::kLargestArchiveEntryBytes || _unpackedBytes > TorvaneTool::kLargestUnpackedBytes)
            return fail("refused zip entry size of %s", name.c_str());
        // Read whole before it is written, so that a damaged entry never replaces a good file.
        const auto bytes = readEntry(name, entry);
        if (!bytes)
            return false;
        // Archivers need not list a folder before its files. The name was checked to stay inside, so its folders do.
        return (files().createDirectory(engine::path::directory(destination)) && files().write(destination, *bytes)) ||
               fail("can not open destination file %s", destination.c_str());
    }

    std::optional<std::string> readEntry(const std::string& name, const unz_file_info& info) {
        if (unzOpenCurrentFile2(_zip.get(), nullptr, nullptr, /*raw=*/1) != UNZ_OK) {
            fail("can not open file %s", name.c_str());
            return std::nullopt;
        }
        std::string raw;
        std::array<char, kBufferBytes> buffer{};
        int result = 0;
        while ((result = unzReadCurrentFile(_zip.get(), buffer.data(), buffer.size())) > 0)
            raw.append(buffer.data(), result);
        unzCloseCurrentFile(_zip.get());

        const sdk::ZipEntry entry{.enciphered = (info.flag & kEncipheredFlag) != 0,
                                  .deflated = info.compression_method == Z_DEFLATED,
                                  .size = info.uncompressed_size,
                                  .checksum = static_cast<std::uint32_t>(info.crc)};
        auto content = result < 0 ? std::nullopt : sdk::decodeZipEntry(entry, std::move(raw), _password);
        if (!content)
            TorvaneTool::AdLog("can not read zip file %s, error code is %d", name.c_str(),
                               result < 0 ? result : UNZ_CRCERROR);
        return content;
    }

    std::string _path;
    std::string _password;
    std::string _ownFolder;
    std::unique_ptr<std::remove_pointer_t<unzFile>, decltype(&unzClose)> _zip;
    std::size_t _unpackedBytes = 0;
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
