#pragma once

#include "engine/core/Json.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The three points at which an index of renamed and enciphered assets takes part in look-ups and reads.
class AssetIndex {
public:
    virtual ~AssetIndex() = default;

    /// May change where a name is looked for. `directory` ends in "/".
    virtual void remap(std::string& directory, std::string& fileName) = 0;
    /// The bytes of a file, when the index has them at hand and the read can be skipped.
    virtual std::optional<std::string> cached(const std::string& fullPath) = 0;
    /// May change the bytes of a file that was read whole.
    virtual void decode(const std::string& fullPath, std::string& bytes) = 0;
};

/// Whether a folder that cannot be created or written in refuses for want of rights or room, which the player can
/// mend, so that the game is played there without saving; any other error would lose the run.
bool refusesWriting(int error);

/// Finds, reads and writes files. A full path starts with "assets/" (the shipped assets) or with "/" (the file
/// system); any other name is looked for along the search paths. Bytes are kept in `std::string`.
class Files {
public:
    static constexpr std::string_view kAssetRoot = "assets/";

    /// Where "assets/" and the writable folder really are. The writable folder is created. False, with one log line,
    /// when something else is in its place or its path cannot be used; a folder that cannot be created or written to
    /// for want of rights or room is played in all the same, without saving.
    bool mount(const std::string& assetFolder, const std::string& writableFolder);
    /// Whether files can be written in the writable folder.
    bool canWrite() const { return _canWrite; }
    void setAssetIndex(AssetIndex* index) { _index = index; }

    /// Ends in "/".
    const std::string& writablePath() const { return _writable; }

    /// At first just "assets/". A relative path lies under it; a path is never there twice.
    void addSearchPath(std::string_view path, bool first = false);
    /// At the end, a folder that lends only the files of these names, relative to it, whatever else it holds. Given
    /// again, the names replace those it had.
    void addLendingSearchPath(std::string_view path, std::set<std::string> lentNames);
    void removeSearchPath(std::string_view path);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    /// Empty when no such file exists.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    bool isDirectory(std::string_view path) const;
    /// Nothing when the file is missing, unreadable or absurdly large. Logs only a file system path at which lies
    /// something other than a file: a pipe, a device or a dangling link.
    std::optional<std::string> read(std::string_view name) const;
    /// As `read`, but a failure is reported as a missing asset.
    std::optional<std::string> readRequired(std::string_view name) const;
    /// An XML property list as JSON; null, with one log line, when it is missing or damaged.
    json11::Json readPropertyList(std::string_view name) const;

    // The rest works on the file system only: any other path fails. Beneath the writable folder, no link is followed
    // for writing, and nothing waits on a pipe.

    /// Replaces the file whole or not at all, and logs a failure. Its folder must exist. A link at the path is
    /// replaced, not followed.
    bool write(const std::string& path, std::string_view bytes) const;
    /// False while a file beneath the writable folder whose last write failed has been neither written nor removed
    /// since: what the game gave it is lost when the game ends.
    bool holdsAllWritten() const { return _unwritten.empty(); }
    /// Refuses a link or anything else that is not a regular file, with one log line.
    bool append(const std::string& path, std::string_view bytes) const;
    /// A new empty file, for writing in parts before a rename puts it in place. Whatever lay at the path before, a
    /// stale draft, a link or a pipe, is removed first. Null on failure.
    std::FILE* createDraft(const std::string& path) const;
    /// With its parents; true also when it is there already.
    bool createDirectory(const std::string& path) const;
    /// With all that it holds; true when it is gone afterwards. Refuses the writable folder and those above it.
    bool removeDirectory(const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool rename(const std::string& from, const std::string& to) const;
    /// The names in a folder, sorted.
    std::vector<std::string> list(const std::string& path) const;

private:
    std::string locate(std::string_view searchPath, std::string_view name) const;
    bool isBeneathWritable(const std::string& path) const;
    /// The folders between the writable folder and the file that `path`, a normal path, names.
    std::vector<std::string> foldersBeneathWritable(const std::string& path) const;
    /// Gives a descriptor of the folder that holds `path`, or -1.
    int openFolderOf(const std::string& path) const;
    std::string systemPath(std::string_view fullPath) const;
    /// Keeps `holdsAllWritten` for a file beneath the writable folder.
    void noteWritten(const std::string& path, bool written) const;

    std::string _assetFolder;
    std::string _writable;
    std::vector<std::string> _searchPaths{std::string(kAssetRoot)};
    /// By search path, for those that lend only some of their files.
    std::map<std::string, std::set<std::string>, std::less<>> _lentNames;
    AssetIndex* _index = nullptr;
    bool _canWrite = false;
    /// Normal paths. As many as the files that the game saves, which its own names and lists bound.
    mutable std::set<std::string, std::less<>> _unwritten;
};

Files& files();

} // namespace engine
