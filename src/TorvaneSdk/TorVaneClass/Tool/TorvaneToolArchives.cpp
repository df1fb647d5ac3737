// Unpacking ZIP archives. They are downloaded, so neither their names nor their sizes are trusted.
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/ZipArchive.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <vector>

using engine::files;

namespace {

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

/// Every entry is judged from the directory before the first is written: its name, and what it and all of them unpack
/// to. A refusal writes one line.
class Unpacker {
public:
    Unpacker(std::string path, std::string password, std::string ownFolder, std::size_t mostBytes)
        : _path(std::move(path)), _password(std::move(password)), _ownFolder(std::move(ownFolder)),
          _mostBytes(mostBytes) {}

    bool unpackAll() {
        std::string refusal;
        const auto archive = sdk::ZipArchive::open(_path, TorvaneTool::kMostArchiveEntries, refusal);
        if (!archive) {
            TorvaneTool::AdLog("can not open downloaded zip file %s", _path.c_str());
            return refuse(refusal);
        }
        if (!fitsTheBounds(archive->entries()))
            return false;
        TorvaneTool::AdLog("start uncompressing");
        for (const sdk::ZipDirectoryEntry& entry : archive->entries()) {
            if (!unpackEntry(*archive, entry))
                return false;
        }
        TorvaneTool::AdLog("end uncompressing");
        return true;
    }

private:
    bool refuse(const std::string& reason) const {
        engine::logError("the archive %s is refused: %s", _path.c_str(), reason.c_str());
        return false;
    }

    bool fitsTheBounds(const std::vector<sdk::ZipDirectoryEntry>& entries) const {
        std::uint64_t unpacked = 0;
        for (const sdk::ZipDirectoryEntry& entry : entries) {
            if (!isSafeEntryName(entry.name, _ownFolder)) {
                TorvaneTool::AdLog("refused zip entry name %s", entry.name.c_str());
                return refuse("its entry " + entry.name + " would lie outside its folder");
            }
            // A folder is made, never read.
            if (entry.name.ends_with('/'))
                continue;
            const std::uint64_t size = std::max(entry.sizes.compressed, entry.sizes.uncompressed);
            if (size > TorvaneTool::kLargestArchiveEntryBytes)
                return refuse("its entry " + entry.name + " holds " + std::to_string(size) + " bytes, more than the " +
                              std::to_string(TorvaneTool::kLargestArchiveEntryBytes) + " of an entry");
            if ((unpacked += size) > _mostBytes)
                return refuse("its entries hold more than the " + std::to_string(_mostBytes) + " bytes that it may");
        }
        return true;
    }

    bool unpackEntry(sdk::ZipArchive& archive, const sdk::ZipDirectoryEntry& entry) const {
        const std::string destination = engine::path::directory(_path) + entry.name;
        if (entry.name.ends_with('/')) {
            if (files().createDirectory(destination))
                return true;
            TorvaneTool::AdLog("can not create directory %s", destination.c_str());
            return refuse("the folder " + destination + " cannot be made");
        }
        // Read whole before it is written, so that a damaged entry never replaces a good file.
        const auto bytes = archive.read(entry, _password);
        if (!bytes) {
            TorvaneTool::AdLog("can not read zip file %s, error code is %d", entry.name.c_str(), UNZ_CRCERROR);
            return refuse("its entry " + entry.name + " does not read whole");
        }
        // Archivers need not list a folder before its files. The name was checked to stay inside, so its folders do.
        if (files().createDirectory(engine::path::directory(destination)) && files().write(destination, *bytes))
            return true;
        TorvaneTool::AdLog("can not open destination file %s", destination.c_str());
        return refuse("the file " + destination + " cannot be written");
    }

    std::string _path;
    std::string _password;
    std::string _ownFolder;
    std::size_t _mostBytes;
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

bool TorvaneTool::unCompress(const char* zipPath, const std::string& password, const std::string& ownFolder,
                             std::size_t mostBytes) const {
    if (!zipPath) {
        AdLog("unCompress() - invalid arguments");
        return false;
    }
    const std::string path = files().fullPath(zipPath);
    if (!Unpacker(path, password, ownFolder, mostBytes).unpackAll())
        return false;
    if (!files().removeFile(path))
        AdLog("can not remove downloaded zip file %s", path.c_str());
    return true;
}
