/*
 * Lists, measures and prunes the files of house ads on disk. filesBeneath is the base of the rest:
 * it returns a complete list or nothing, so that no decision rests on half a folder.
 * removeUnusedFiles follows names from an ad's first layouts through the files they lead to, and
 * deletes what it never reaches. removeAdsOtherThan works a level higher, on whole ads and on the
 * leftovers of downloads, and hands each ad that stays to tidyInstalledAd.
 */
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdDisk.h"

#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdCheck.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <vector>

using engine::files;
namespace fs = std::filesystem;

namespace sdk {
namespace {

// Bytes from 0x80 up count as letters so that names in UTF-8 stay whole, and the slash counts so
// that a path stays one word.
bool isWordLetter(unsigned char letter) {
    return std::isalnum(letter) || letter >= 0x80 || letter == '.' || letter == '_' || letter == '-' || letter == '/';
}

/// Adds the runs of `text` that could name a file: an image, sheet, sound, font, skeleton or layout, and what it
/// quotes, since a quoted name may hold blanks.
void addWords(std::string_view text, std::set<std::string>& words) {
    std::size_t start = 0;
    // Runs one step past the end, so that a word that closes the text is added too.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && isWordLetter(text[at]))
            continue;
        // A quoted "my pic.png" is added whole here, and its parts my and pic.png follow as plain
        // words. Surplus words can only keep a file, not delete one.
        if (at < text.size() && text[at] == '"') {
            if (const std::size_t closing = text.find('"', at + 1); closing != std::string_view::npos)
                words.emplace(text.substr(at + 1, closing - at - 1));
        }
        if (at > start) {
            const std::string word(text.substr(start, at - start));
            words.insert(word);
            // The bare name goes in beside the path: img/a.png also gives a.png. Without a slash,
            // rfind returns npos, which plus one is 0, the whole word.
            words.insert(word.substr(word.rfind('/') + 1));
        }
        start = at + 1;
    }
}

std::string suffixOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

/// Whether a sheet has a frame that `words` names. Its frames are the keys of its property list.
bool namesAFrameOfSheet(const std::string& sheet, const std::set<std::string>& words) {
    static constexpr std::string_view kOpen = "<key>", kClose = "</key>";
    for (std::size_t at = sheet.find(kOpen); at != std::string::npos; at = sheet.find(kOpen, at)) {
        at += kOpen.size();
        const std::size_t end = sheet.find(kClose, at);
        if (end == std::string::npos)
            return false;
        if (words.contains(sheet.substr(at, end - at)))
            return true;
    }
    return false;
}

/// Of an ad's files, layouts name files and frames; sheets, atlases, fonts and skeletons name their pictures. The
/// rest are pictures, sounds and fonts.
bool namesFrames(const std::string& name) {
    return suffixOf(name) == "ccbi";
}

bool namesOtherFiles(const std::string& name) {
    static const std::set<std::string> kinds{"ccbi", "plist", "atlas", "fnt", "json"};
    return kinds.contains(suffixOf(name));
}

// The entry may be a folder or a file, so removal as a file is tried when removal as a folder
// reports failure.
void removeEntry(const std::string& path) {
    if (!files().removeDirectory(path))
        files().removeFile(path);
}

} // namespace

// Gives regular files at any depth, with paths relative to the folder. Links are neither listed
// nor followed. A folder that does not exist is a failure, not an empty list.
std::optional<std::vector<FileBeneath>> filesBeneath(const std::string& folder) {
    std::vector<FileBeneath> found;
    const auto failed = [&folder](const char* step, const std::error_code& error) {
        engine::logError("the house ads' folder %s cannot be %s: %s", folder.c_str(), step, error.message().c_str());
        return std::nullopt;
    };
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, error);
    if (error)
        return failed("listed", error);
    for (const fs::recursive_directory_iterator end; entry != end; entry.increment(error)) {
        if (error)
            return failed("listed", error);
        const fs::file_status status = entry->symlink_status(error);
        if (error)
            return failed("examined", error);
        if (status.type() != fs::file_type::regular)
            continue;
        // Two error codes, because the second call would clear an error left by the first before
        // it is looked at.
        std::error_code sizeError;
        std::error_code pathError;
        const std::uintmax_t bytes = entry->file_size(sizeError);
        std::string inside = fs::relative(entry->path(), folder, pathError).string();
        if (sizeError || pathError)
            return failed("measured", sizeError ? sizeError : pathError);
        found.push_back({std::move(inside), bytes});
    }
    // A failed increment turns the iterator into the end iterator, which leaves the loop at once;
    // without this test a listing cut short would pass for a whole one.
    if (error)
        return failed("listed", error);
    return found;
}

std::optional<std::size_t> bytesOfAllAds() {
    std::size_t bytes = 0;
    for (const std::string& name : files().list(HouseAdFolder::allAdsPath())) {
        const std::string path = HouseAdFolder::allAdsPath() + name;
        if (path + "/" == HouseAdFolder::stagingPath())
            continue;
        const auto held = filesBeneath(path);
        // One ad that cannot be listed voids the total, which would otherwise come out too small.
        if (!held)
            return std::nullopt;
        for (const FileBeneath& file : *held)
            bytes += file.bytes;
    }
    return bytes;
}

// The ad's findings file gets no exemption here, so this has to run before the findings are
// written, as the check does.
bool removeUnusedFiles(const std::string& folder, const std::string& name) {
    const std::string root = folder + "/";
    const auto held = filesBeneath(root);
    if (!held)
        return false;
    const std::set<std::string> readFirst{kHouseAdLayout, name + kHouseAdIconMark + ".ccbi",
                                          name + kHouseAdIconMark + ".plist", "TorvaneTableViewLayer.ccbi",
                                          "TorvaneTableViewCell.ccbi"};
    std::map<std::string, bool> used;
    for (const FileBeneath& file : *held)
        used[file.path] = readFirst.contains(file.path);

    // Frames are named by layouts alone: the keys of a sheet also name its own parts.
    std::set<std::string> words;
    std::set<std::string> frames;
    std::set<std::string> read;
    // Repeats until a round reaches no new file. If a layout names a.plist and that sheet names
    // a.png, the first round marks the sheet, the second the picture, and the third marks nothing
    // and ends the loop. A mark is never taken back, so the loop must end.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [path, isUsed] : used) {
            if (!isUsed || !namesOtherFiles(path) || !read.insert(path).second)
                continue;
            const std::string text = files().read(root + path).value_or("");
            addWords(text, words);
            if (namesFrames(path))
                addWords(text, frames);
        }
        for (auto& [path, isUsed] : used) {
            if (isUsed)
                continue;
            const std::string bare = path.substr(path.rfind('/') + 1);
            const std::string stem = bare.substr(0, bare.rfind('.'));
            // For img/bg.jpg, any of the words img/bg.jpg, bg.jpg or bg is enough. A sheet that no
            // word names is still kept when a layout uses one of its frames; that test comes last
            // because it reads the file.
            isUsed = words.contains(path) || words.contains(bare) || words.contains(stem) ||
                     (suffixOf(bare) == "plist" && namesAFrameOfSheet(files().read(root + path).value_or(""), frames));
            grown = grown || isUsed;
        }
    }
    std::size_t removed = 0;
    for (const auto& [path, isUsed] : used)
        removed += !isUsed && files().removeFile(root + path);
    // Folders that are left empty; one that cannot be listed is kept.
    for (const std::string& entry : files().list(root)) {
        if (!files().isDirectory(root + entry))
            continue;
        // Only regular files count, so a folder that holds nothing but empty sub-folders is also
        // taken as empty.
        if (const auto left = filesBeneath(root + entry); left && left->empty())
            files().removeDirectory(root + entry);
    }
    if (removed > 0)
        engine::logInfo("%zu files of the house ad %s that it never shows were not kept", removed, name.c_str());
    return true;
}

void removeAdsOtherThan(const std::set<std::string>& listed, const std::set<std::string>& fetching) {
    const std::string staging = HouseAdFolder::stagingPath();
    for (const std::string& entry : files().list(staging)) {
        std::string ad = entry;
        // The suffixes come off in this order, so x.zip.download, x.zip and x.download all lead
        // back to the ad x, whose fetch may still be running.
        for (const std::string_view suffix : {".download", ".zip"}) {
            if (ad.ends_with(suffix))
                ad.resize(ad.size() - suffix.size());
        }
        if (!fetching.contains(ad))
            removeEntry(staging + entry);
    }
    std::size_t removed = 0;
    for (const std::string& entry : files().list(HouseAdFolder::allAdsPath())) {
        const std::string path = HouseAdFolder::allAdsPath() + entry;
        // The staging folder lies among the ads but is not one; the loop above has already dealt
        // with its entries.
        if (path + "/" == staging)
            continue;
        if (!listed.contains(entry)) {
            removeEntry(path);
            ++removed;
        } else if (const auto folder = HouseAdFolder::named(entry)) {
            // For an ad without findings this starts a check that may end on a later frame, so the
            // ad can still be refused and removed after this function has returned.
            tidyInstalledAd(*folder);
        }
    }
    if (removed > 0)
        engine::logInfo("%zu house ads that no list names any more were removed", removed);
}

} // namespace sdk
