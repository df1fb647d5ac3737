#include "engine/file/Files.h"

#include "engine/core/Log.h"
#include "engine/file/Path.h"
#include "engine/file/PropertyList.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestFile = 256 << 20;

// The system would stop reading the path at a zero byte, and act on another file.
bool isOnFileSystem(std::string_view path) {
    return path.starts_with('/') && path.find('\0') == std::string::npos;
}

bool isFullPath(std::string_view path) {
    return path.starts_with('/') || path.starts_with(Files::kAssetRoot);
}

std::string withSlash(std::string_view folder) {
    return std::string(folder).append(folder.ends_with('/') ? "" : "/");
}

std::string asSearchPath(std::string_view path) {
    return withSlash(isFullPath(path) ? std::string(path) : std::string(Files::kAssetRoot).append(path));
}

std::optional<std::string> readWhole(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > kLargestFile)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

bool writeWhole(const std::string& path, std::string_view bytes, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    return std::fclose(file) == 0 && written;
}

bool failedToWrite(const std::string& path) {
    logError("cannot write %s: %s", path.c_str(), isOnFileSystem(path) ? std::strerror(errno) : "not a writable path");
    return false;
}

} // namespace

void Files::mount(const std::string& assetFolder, const std::string& writableFolder) {
    _assetFolder = withSlash(assetFolder);
    _writable = withSlash(writableFolder);
    if (!createDirectory(_writable))
        logError("cannot create %s", _writable.c_str());
}

void Files::addSearchPath(std::string_view path, bool first) {
    const std::string folder = asSearchPath(path);
    if (first)
        std::erase(_searchPaths, folder);
    if (std::ranges::find(_searchPaths, folder) == _searchPaths.end())
        _searchPaths.insert(first ? _searchPaths.begin() : _searchPaths.end(), folder);
}

void Files::removeSearchPath(std::string_view path) {
    std::erase(_searchPaths, asSearchPath(path));
}

std::string Files::fullPath(std::string_view name) const {
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return {};
    if (isFullPath(name))
        return locate({}, name);
    for (const std::string& searchPath : _searchPaths)
        if (std::string found = locate(searchPath, name); !found.empty())
            return found;
    return {};
}

bool Files::isDirectory(std::string_view path) const {
    std::error_code error;
    return !path.empty() && fs::is_directory(systemPath(asSearchPath(path)), error);
}

std::optional<std::string> Files::read(std::string_view name) const {
    const std::string path = fullPath(name);
    if (path.empty())
        return std::nullopt;
    if (auto cached = _index ? _index->cached(path) : std::nullopt)
        return cached;
    auto bytes = readWhole(systemPath(path));
    if (bytes && _index)
        _index->decode(path, *bytes);
    return bytes;
}

std::optional<std::string> Files::readRequired(std::string_view name) const {
    auto bytes = read(name);
    if (!bytes)
        reportMissingAsset(name);
    return bytes;
}

json11::Json Files::readPropertyList(std::string_view name) const {
    const auto xml = readRequired(name);
    if (!xml)
        return nullptr;
    json11::Json list = parsePropertyList(*xml);
    if (list.is_null())
        logError("%s is not a property list", std::string(name).c_str());
    return list;
}

bool Files::write(const std::string& path, std::string_view bytes) const {
    if (!isOnFileSystem(path))
        return failedToWrite(path);
    const std::string draft = path + ".draft";
    if (writeWhole(draft, bytes, "wb") && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    failedToWrite(path);
    removeFile(draft);
    return false;
}

bool Files::append(const std::string& path, std::string_view bytes) const {
    return (isOnFileSystem(path) && writeWhole(path, bytes, "ab")) || failedToWrite(path);
}

bool Files::createDirectory(const std::string& path) const {
    if (!isOnFileSystem(path))
        return false;
    std::error_code error;
    fs::create_directories(path, error);
    return fs::is_directory(path, error);
}

bool Files::removeDirectory(const std::string& path) const {
    const auto normal = [](const std::string& folder) {
        return withSlash(fs::path(folder).lexically_normal().string());
    };
    if (!isOnFileSystem(path) || normal(_writable).starts_with(normal(path)))
        return false;
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool Files::removeFile(const std::string& path) const {
    std::error_code error;
    return isOnFileSystem(path) && !fs::is_directory(path, error) && fs::remove(path, error);
}

bool Files::rename(const std::string& from, const std::string& to) const {
    return isOnFileSystem(from) && isOnFileSystem(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

std::vector<std::string> Files::list(const std::string& path) const {
    std::vector<std::string> names;
    if (!isOnFileSystem(path))
        return names;
    std::error_code error;
    for (fs::directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename());
    std::ranges::sort(names);
    return names;
}

std::string Files::locate(std::string_view searchPath, std::string_view name) const {
    std::string directory = std::string(searchPath) + path::directory(name);
    std::string fileName = path::fileName(name);
    if (_index && directory.starts_with(kAssetRoot))
        _index->remap(directory, fileName);
    std::error_code error;
    const std::string candidate = directory + fileName;
    return fs::is_regular_file(systemPath(candidate), error) ? candidate : std::string();
}

std::string Files::systemPath(std::string_view fullPath) const {
    if (fullPath.starts_with(kAssetRoot))
        return _assetFolder + std::string(fullPath.substr(kAssetRoot.size()));
    return std::string(fullPath);
}

Files& files() {
    static auto& instance = *new Files;
    return instance;
}

} // namespace engine
