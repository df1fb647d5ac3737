#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Node;
}

/// The SDK's tool box: logs, random values, time marks, path functions, the request codec and archives.
class TorvaneTool {
public:
    static TorvaneTool* getInstance();

    static void SetLogMode(bool on);
    static bool IsLogMode();
    /// Written only in log mode. Text from outside belongs in the arguments, never in the format.
    [[gnu::format(printf, 1, 2)]] static void Log(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static void AdLog(const char* format, ...);

    /// Reverses `encrypt`; empty for anything that does not decode.
    std::string decrypt(const std::string& text) const;
    /// The gateways' keyless scrambled form of `text` up to its first zero byte. It obscures; it does not protect.
    std::string encrypt(const std::string& text) const;
    std::string decompress(const std::string& text) const;
    /// zlib, then URL-safe base64.
    std::string compress(const std::string& text) const;

    // A picture pack holds about ten files and half a megabyte, a house ad the same; the largest file that the game
    // ships is 1.6 MB. These leave room for far richer packs, but not for an archive that would fill a phone.
    static constexpr std::size_t kMostArchiveEntries = 256;
    static constexpr std::size_t kLargestArchiveEntryBytes = 8 << 20;
    static constexpr std::size_t kLargestUnpackedBytes = 32 << 20;
    /// The largest archive file that can unpack within those: its entries, and room for its names and records.
    static constexpr std::size_t kLargestArchiveFileBytes = kLargestUnpackedBytes + (4 << 20);

    /// Unpacks the archive `name` of the writable folder, or else of the assets, into the writable folder.
    /// `name` must be one plain path component; an empty password means none. With an `ownFolder`, an entry
    /// that lies outside the writable folder's sub-folder of that name makes the archive fail.
    bool loadZIP(const std::string& name, const std::string& password, const std::string& ownFolder = {}) const;
    /// Unpacks an archive beside itself and deletes it. A failure keeps the archive and the entries already written;
    /// one whose directory names an entry out of its folder or more than `mostBytes` in all writes none.
    bool unCompress(const char* zipPath, const std::string& password, const std::string& ownFolder = {},
                    std::size_t mostBytes = kLargestUnpackedBytes) const;

    /// From `low` to `high`, both included.
    int randomInt(int low, int high) const;
    float randomFloat(float low, float high) const;
    /// Of a-z and 0-9.
    std::string randomString(int length) const;

    /// Draws and stores a value during the first launch; gives the stored one in later launches.
    int getABTestForFirstLaunchRandom(const std::string& key, int low, int high) const;
    int getABCTestForFirstLaunchRandom(const std::string& key, const int* values, int count) const;

    std::int64_t getCurTimeSec() const;
    int getIntervalSecForFirstLaunch() const;
    int getIntervalMinForFirstLaunch() const;
    /// 1 during the first 24 hours.
    int getIntervalDayForFirstLaunch() const;

    void setStartTime(const std::string& mark);
    void resetStartTime(const std::string& mark);
    /// Seconds since the mark was set; 0 for one that is not.
    int getIntervalTimeForStart(const std::string& mark);
    /// These two count milliseconds of processor time, not of the wall clock.
    void setStartTimeMsec(const std::string& mark);
    int getIntervalTimeMsecForStart(const std::string& mark);

    std::string getCurrentLanguageCode() const;
    /// Keeps every touch from whatever is drawn under `node`.
    void swallowTouches(engine::Node* node) const;
    /// Shrinks `node` on a screen that is less tall than the design size.
    void smartScaleHeightNoContentSize(engine::Node* node) const;
    void openTorvaneSiteUrl() const;

    bool isPath(const std::string& text) const;
    std::string getFileNameForPath(const std::string& path) const;
    std::string getFileNameNoSuffix(const std::string& name) const;
    /// The whole name when it has no dot.
    std::string getSuffix(const std::string& name) const;
    /// The names of the regular files directly in `folder`, unsorted.
    std::vector<std::string> getFilePathVector(const std::string& folder) const;

private:
    TorvaneTool() = default;

    /// Unix seconds, or milliseconds of processor time; 0 for a mark that is not set.
    std::map<std::string, std::int64_t> _marks;
};
