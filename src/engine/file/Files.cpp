/*
 * Finds, reads and writes the game's files. Names are looked up through an ordered list of search
 * paths, and results under kAssetRoot stay in that form until systemPath turns them into a real
 * place; an optional index can remap, cache and decode them. Writing takes absolute paths only.
 * Beneath the writable folder, folders are opened one by one without following links, and failed
 * writes are remembered in _unwritten until the file is written or removed. mount must come first,
 * as it sets the folders that the rest depends on.
 */
#include "engine/file/Files.h"

#include "engine/core/Log.h"
#include "engine/file/Path.h"
#include "engine/file/PropertyList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 256 MiB. readWhole gives nothing for a larger file, before any memory is set aside for it.
constexpr std::uintmax_t kLargestFile = 256 << 20;

// The system would stop reading the path at a zero byte, and act on another file.
bool isOnFileSystem(std::string_view path) {
    return path.starts_with('/') && path.find('\0') == std::string::npos;
}

bool isFullPath(std::string_view path) {
    return path.starts_with('/') || path.starts_with(Files::kAssetRoot);
}

// The closing slash makes prefix tests stop at whole names: "/a/b/" is no prefix of "/a/bc/".
std::string withSlash(std::string_view folder) {
    return std::string(folder).append(folder.ends_with('/') ? "" : "/");
}

// A path that is not full is taken as a folder among the assets.
std::string asSearchPath(std::string_view path) {
    return withSlash(isFullPath(path) ? std::string(path) : std::string(Files::kAssetRoot).append(path));
}

/// Without "." and "..", so that where a path leads can be told from its text.
std::string lexicallyNormal(const std::string& path) {
    // Works on the text alone: "/a/b/../c" becomes "/a/c" even where b is a link to somewhere
    // else.
    return fs::path(path).lexically_normal().string();
}

/// Closes a descriptor when it goes, keeping the error that came before.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        // Callers look at errno after their descriptors have closed, as failedToWrite does for its
        // message, and close may overwrite it.
        const int error = errno;
        if (number >= 0)
            ::close(number);
        errno = error;
    }
    // Hands the number to the caller, who must now close it; the destructor then sees -1 and does
    // nothing.
    int release() { return std::exchange(number, -1); }

    int number;
};

bool isRegularFile(int descriptor) {
    struct stat info {};
    return fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::string> readWhole(const std::string& path) {
    // Opened without waiting, so that a pipe put in place of the file is refused rather than waited on.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Asks about the open descriptor, not the path, so the answer holds for the very file that is
    // read.
    struct stat info {};
    if (file.number < 0 || fstat(file.number, &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode)) {
        logError("%s is not a regular file; it was not read", path.c_str());
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestFile)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(file.number, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        // The file has become shorter since its size was taken; the resize below cuts the result
        // to what was read.
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    return bytes;
}

// One write may take only part of the bytes, so it goes on with the rest. After a failure, the
// part already written stays in the file.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// Something that a read found in place of a file and did not take: a pipe, a device, a dangling link.
void reportOddFile(const std::string& path) {
    struct stat info {};
    // stat follows links and lstat does not, so a link that leads nowhere fails the first and
    // passes the second. When both fail there is nothing at the path, and nothing is logged.
    if (stat(path.c_str(), &info) == 0 ? !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)
                                       : lstat(path.c_str(), &info) == 0)
        logError("%s is not a regular file; it was not read", path.c_str());
}

// Always false, so that callers can return it directly. It reads errno, so nothing that may change
// errno should come between the failure and this call.
bool failedToWrite(const std::string& path) {
    logError("cannot write %s: %s", path.c_str(), isOnFileSystem(path) ? std::strerror(errno) : "not a writable path");
    return false;
}

} // namespace

bool refusesWriting(int error) {
    // Tells a place that forbids writing or is full from other failures. mount lets the game go on
    // without saving for these alone.
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

// The result says whether the game may start, and _canWrite whether it can save: a read-only
// folder gives true with _canWrite false.
bool Files::mount(const std::string& assetFolder, const std::string& writableFolder) {
    _assetFolder = withSlash(assetFolder);
    _writable = withSlash(lexicallyNormal(writableFolder));
    // Without the closing slash, since with it a link would be followed and the check for a
    // dangling one below would miss it.
    const std::string folder = _writable.substr(0, _writable.size() - 1);
    std::error_code error;
    fs::create_directories(folder, error);
    // Kept now, because the checks that follow reuse `error`.
    const int failure = error.value();
    if (fs::is_directory(folder, error)) {
        _canWrite = access(folder.c_str(), W_OK | X_OK) == 0;
        if (!_canWrite)
            logError("cannot write to %s: %s; nothing will be saved in it", folder.c_str(), std::strerror(errno));
        return true;
    }
    _canWrite = false;
    // A file, a pipe or a link that leads nowhere would lose every board that is saved there.
    if (fs::exists(fs::symlink_status(folder, error))) {
        logError("%s is not a folder; move it away to play", folder.c_str());
        return false;
    }
    const bool mayPlayOn = refusesWriting(failure);
    logError(mayPlayOn ? "cannot create %s: %s; nothing will be saved in it"
                       : "cannot create %s: %s; the game cannot start without it",
             folder.c_str(), std::strerror(failure));
    return mayPlayOn;
}

// With `first`, a path already listed moves to the front: adding b to [a, b] gives [b, a].
// Otherwise a listed path keeps its place.
void Files::addSearchPath(std::string_view path, bool first) {
    const std::string folder = asSearchPath(path);
    if (first)
        std::erase(_searchPaths, folder);
    if (std::ranges::find(_searchPaths, folder) == _searchPaths.end())
        _searchPaths.insert(first ? _searchPaths.begin() : _searchPaths.end(), folder);
}

// Only the names in the set are found through this path; locate compares them with the whole name
// asked for, folders included. Calling again for the same path replaces the set.
void Files::addLendingSearchPath(std::string_view path, std::set<std::string> lentNames) {
    addSearchPath(path);
    _lentNames[asSearchPath(path)] = std::move(lentNames);
}

void Files::removeSearchPath(std::string_view path) {
    const std::string folder = asSearchPath(path);
    std::erase(_searchPaths, folder);
    // Left behind, the set would still restrict the same path if it were added again without one.
    _lentNames.erase(folder);
}

// The first search path that has the file wins. A full path skips the list and is only checked for
// existence. Empty when nothing is found, when the name is empty or when it holds a zero byte.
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
    if (path.empty()) {
        // A relative name that is not found stays quiet here; readRequired is the one that reports
        // it.
        if (isOnFileSystem(name))
            reportOddFile(std::string(name));
        return std::nullopt;
    }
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

// Fills a draft beside the file and then renames it over the old one, so a failure part-way leaves
// the old contents whole. The path is normalised first because _unwritten and isBeneathWritable go
// by its text.
bool Files::write(const std::string& given, std::string_view bytes) const {
    const std::string path = isOnFileSystem(given) ? lexicallyNormal(given) : given;
    const std::string draft = path + ".draft";
    std::FILE* file = createDraft(draft);
    // Writing one item of size zero would return 0 and look like a failure, so empty contents are
    // a case of their own.
    const bool filled = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1);
    // The stream is closed before `filled` is looked at, so it is closed either way. Closing also
    // flushes, and may be what brings a full disk to light; only then may the draft replace the
    // file.
    const bool written = file && std::fclose(file) == 0 && filled && std::rename(draft.c_str(), path.c_str()) == 0;
    if (written) {
        noteWritten(path, true);
        return true;
    }
    failedToWrite(path);
    noteWritten(path, false);
    // Without an open stream the draft is not ours to remove.
    if (file)
        removeFile(draft);
    return false;
}

// Files elsewhere are not tracked. A later success for the same path takes it out of the set.
void Files::noteWritten(const std::string& path, bool written) const {
    if (!isBeneathWritable(path))
        return;
    if (written)
        _unwritten.erase(path);
    else
        _unwritten.insert(path);
}

std::FILE* Files::createDraft(const std::string& given) const {
    if (!isOnFileSystem(given))
        return nullptr;
    const std::string path = lexicallyNormal(given);
    // The calls below name the file relative to this open folder, so a folder swapped on the way
    // cannot lead them elsewhere.
    const Descriptor folder(openFolderOf(path));
    const std::string name = path::fileName(path);
    if (folder.number < 0 || name.empty() || name == "." || name == "..")
        return nullptr;
    // A stale draft goes first, and so does a link or a pipe left in its place: it is removed, never followed.
    if (unlinkat(folder.number, name.c_str(), 0) != 0 && errno != ENOENT)
        return nullptr;
    // O_EXCL fails if something has appeared under the name since the removal above.
    Descriptor file(openat(folder.number, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.number < 0)
        return nullptr;
    std::FILE* stream = fdopen(file.number, "wb");
    // The stream owns the descriptor only once fdopen succeeds; otherwise `file` still closes it.
    if (stream)
        file.release();
    return stream;
}

bool Files::append(const std::string& given, std::string_view bytes) const {
    if (!isOnFileSystem(given))
        return failedToWrite(given);
    const std::string path = lexicallyNormal(given);
    const Descriptor folder(openFolderOf(path));
    const std::string name = path::fileName(path);
    // Neither a link, which would add to a file elsewhere, nor a pipe, which could keep the game waiting.
    Descriptor file(folder.number < 0 || name.empty()
                        ? -1
                        : openat(folder.number, name.c_str(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    // A link is refused as a loop, and a pipe that nobody reads as a missing device.
    if ((file.number < 0 && (errno == ELOOP || errno == ENXIO)) || (file.number >= 0 && !isRegularFile(file.number))) {
        logError("cannot write %s: it is not a regular file", path.c_str());
        return false;
    }
    // Closing can report a late write error, so its result counts. The release keeps the
    // destructor from closing the number a second time.
    if (file.number >= 0 && writeAll(file.number, bytes) && ::close(file.release()) == 0)
        return true;
    return failedToWrite(path);
}

bool Files::createDirectory(const std::string& given) const {
    if (!isOnFileSystem(given))
        return false;
    const std::string path = lexicallyNormal(given);
    std::error_code error;
    if (!isBeneathWritable(path)) {
        fs::create_directories(path, error);
        return fs::is_directory(path, error);
    }
    // Beneath the writable folder, a link in place of a folder is never taken for one.
    fs::create_directories(_writable, error);
    Descriptor folder(::open(_writable.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    // The slash makes the last name count as a folder too: with "/w/" writable, "/w/a/b/" gives a
    // and then b.
    for (const std::string& name : foldersBeneathWritable(withSlash(path))) {
        if (folder.number < 0)
            return false;
        if (mkdirat(folder.number, name.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        Descriptor inner(openat(folder.number, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // `inner` now holds the outer folder and closes it. If the open failed, -1 moves into
        // `folder`, and the next round or the final return reports it.
        std::swap(folder.number, inner.number);
    }
    return folder.number >= 0;
}

bool Files::removeDirectory(const std::string& path) const {
    const auto normal = [](const std::string& folder) {
        return withSlash(fs::path(folder).lexically_normal().string());
    };
    // Refuses the writable folder and every folder above it: "/home/p/game/" starts with
    // "/home/p/", so neither may go, while "/home/p/game/old/" may.
    if (!isOnFileSystem(path) || normal(_writable).starts_with(normal(path)))
        return false;
    std::error_code error;
    fs::remove_all(path, error);
    if (error)
        return false;
    const std::string folder = normal(path);
    // Files in a folder that is gone are no longer waiting to be written.
    std::erase_if(_unwritten, [&folder](const std::string& file) { return file.starts_with(folder); });
    return true;
}

// Refuses folders, even empty ones. A link to a folder is removed as a link. False also when there
// was no such file, though that still clears it from _unwritten.
bool Files::removeFile(const std::string& path) const {
    std::error_code error;
    if (!isOnFileSystem(path) || fs::is_directory(fs::symlink_status(path, error)))
        return false;
    const bool removed = fs::remove(path, error);
    // Gone, so what it was last given is no longer wanted.
    if (!error)
        noteWritten(lexicallyNormal(path), true);
    return removed;
}

bool Files::rename(const std::string& from, const std::string& to) const {
    return isOnFileSystem(from) && isOnFileSystem(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

// Names without their folder, subfolders included, sorted because the system gives them in no
// fixed order. A folder that cannot be opened gives an empty list.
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
    if (const auto lent = _lentNames.find(searchPath);
        lent != _lentNames.end() && !lent->second.contains(std::string(name)))
        return {};
    std::string directory = std::string(searchPath) + path::directory(name);
    std::string fileName = path::fileName(name);
    if (_index && directory.starts_with(kAssetRoot))
        _index->remap(directory, fileName);
    std::error_code error;
    const std::string candidate = directory + fileName;
    // Returns the path in its asset form, which is also the key for the index's cache; only the
    // check uses the real place.
    return fs::is_regular_file(systemPath(candidate), error) ? candidate : std::string();
}

// Compares text, so the path must already be normalised. The writable folder does not count as
// beneath itself.
bool Files::isBeneathWritable(const std::string& path) const {
    return !_writable.empty() && path.size() > _writable.size() && path.starts_with(_writable);
}

// Needs a path beneath the writable folder. With "/w/", "/w/a/b/f.txt" leaves "a/b/f.txt", is cut
// after the last slash to "a/b/", and gives a and b; "/w/f.txt" gives none.
std::vector<std::string> Files::foldersBeneathWritable(const std::string& path) const {
    std::vector<std::string> names;
    std::string_view rest = std::string_view(path).substr(_writable.size());
    rest = rest.substr(0, rest.rfind('/') + 1);
    for (std::size_t slash = 0; (slash = rest.find('/')) != std::string_view::npos; rest.remove_prefix(slash + 1))
        if (slash > 0)
            names.emplace_back(rest.substr(0, slash));
    return names;
}

// The caller owns the descriptor it gets, or -1 on failure. O_PATH yields only a place to name
// files from, and needs no right to read the folder.
int Files::openFolderOf(const std::string& path) const {
    if (!isBeneathWritable(path))
        return ::open(path::directory(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // The writable folder is where the player put it; a link beneath it would lead writes out of it.
    Descriptor folder(::open(_writable.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const std::string& name : foldersBeneathWritable(path)) {
        if (folder.number < 0)
            return -1;
        Descriptor inner(openat(folder.number, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        std::swap(folder.number, inner.number);
    }
    return folder.release();
}

std::string Files::systemPath(std::string_view fullPath) const {
    if (fullPath.starts_with(kAssetRoot))
        return _assetFolder + std::string(fullPath.substr(kAssetRoot.size()));
    return std::string(fullPath);
}

// Never destroyed, so that it can still be used while other static objects are being torn down at
// exit.
Files& files() {
    static auto& instance = *new Files;
    return instance;
}

} // namespace engine
