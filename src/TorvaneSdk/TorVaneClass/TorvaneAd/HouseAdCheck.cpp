#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdCheck.h"

#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdDisk.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundHeader.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>

using engine::files;
using json11::Json;

namespace sdk {
namespace {

/// Beside the ad's files. No archive entry can keep this name: it is written after them.
constexpr const char* kFindingsFile = ".checked";

/// The screen decodes every image of an ad and holds them all at once; a real ad has 1.3 million pixels in all.
constexpr std::size_t kMostImagesOfTheLargestSize = 4;

AdCheck refuse(const std::string& name, const std::string& reason) {
    engine::logError("the house ad %s is refused: %s", name.c_str(), reason.c_str());
    return AdCheck::Refused;
}

AdCheck unreadable(const std::string& name, const std::string& what) {
    engine::logError("the house ad %s is not shown: %s cannot be read", name.c_str(), what.c_str());
    return AdCheck::Unreadable;
}

/// Of the bytes, not of their name: a file that changed since the check is no longer the one that was judged.
std::string fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016" PRIx64, bytes.size(), hash);
    return text;
}

bool isTopLevel(const std::string& path) {
    return path.find('/') == std::string::npos;
}

std::string suffixOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

/// An ad's folder comes first on the search paths while it shows. A layout in it that is named like one of the game's
/// would be read in its place, with all the game's classes at its disposal.
bool posesAsGameLayout(const std::string& name) {
    return name.ends_with(".ccbi") && name != kHouseAdLayout && !name.starts_with("TorvaneTableView") &&
           files().exists(std::string(engine::Files::kAssetRoot) + name);
}

/// Whether a file may be played as a sound. A layout's timeline plays one by any name, since the mixer knows a sound
/// by its bytes, so only the files that the screen reads as something else are left out: its images, by their bytes,
/// and its layouts, sheets and descriptions.
bool isReadAsText(const std::string& name) {
    static constexpr std::string_view kReadAsText[] = {".ccbi", ".plist", ".atlas", ".fnt", ".json"};
    return std::ranges::any_of(kReadAsText, [&name](std::string_view suffix) { return name.ends_with(suffix); });
}

/// The files that the screen loads before it opens, by kind, as bare names of the folder itself.
Json::array resourcesOf(const std::vector<FileBeneath>& held) {
    std::map<std::string, Json::array> bySuffix;
    for (const FileBeneath& file : held) {
        const std::string& name = file.path;
        const bool comesWithASheet = suffixOf(name) == "png" && contains(name, "moskAdPng");
        if (isTopLevel(name) && !contains(name, kHouseAdIconMark) && !comesWithASheet)
            bySuffix[suffixOf(name)].emplace_back(name);
    }
    return {bySuffix["plist"], bySuffix["jpg"], bySuffix["mp3"], bySuffix["png"]};
}

Json readFindings(const std::string& root) {
    const auto text = files().read(root + kFindingsFile);
    return text ? Json::parse(*text) : Json();
}

/// The files beneath the ad, its findings left out.
std::optional<std::vector<FileBeneath>> filesOfAd(const std::string& root) {
    auto held = filesBeneath(root);
    if (held)
        std::erase_if(*held, [](const FileBeneath& file) { return file.path == kFindingsFile; });
    return held;
}

/// Whether the files are those that were checked, byte for byte.
AdCheck compareWithFindings(const std::string& root, const std::string& name, const Json& findings) {
    const auto held = filesOfAd(root);
    if (!held)
        return AdCheck::Unreadable;
    const Json::object& checked = findings["files"].object_items();
    if (held->size() != checked.size())
        return refuse(name, "its files changed since it was checked");
    for (const FileBeneath& file : *held) {
        const auto found = checked.find(file.path);
        if (found == checked.end())
            return refuse(name, "its file " + file.path + " was not there when it was checked");
        const auto bytes = files().read(root + file.path);
        if (!bytes)
            return unreadable(name, file.path);
        if (fingerprintOf(*bytes) != found->second.string_value())
            return refuse(name, "its file " + file.path + " changed since it was checked");
    }
    return AdCheck::Kept;
}

std::vector<std::string> fullPaths(const std::string& folder, const Json& names) {
    std::vector<std::string> paths;
    for (const Json& name : names.array_items())
        paths.push_back(folder + "/" + name.string_value());
    return paths;
}

/// One check, alive until its last sound is judged.
class Check : public std::enable_shared_from_this<Check> {
public:
    Check(std::string folder, std::string name, std::function<void(AdCheck)> done)
        : _folder(std::move(folder)), _root(_folder + "/"), _name(std::move(name)), _done(std::move(done)) {}

    /// Reads each file once, in the order of the folder, and judges in processes of their own only the sounds that
    /// are kept.
    void start() {
        if (!files().exists(_root + kHouseAdLayout))
            return finish(refuse(_name, "it has no layout of its screen"));
        const auto held = filesOfAd(_root);
        if (!held)
            return finish(AdCheck::Unreadable);
        std::map<std::string, std::string> sounds;
        for (const FileBeneath& file : *held) {
            if (isTopLevel(file.path) && posesAsGameLayout(file.path))
                return finish(refuse(_name, "its layout " + file.path + " is named like one of the game's"));
            auto bytes = files().read(_root + file.path);
            if (!bytes)
                return finish(unreadable(_name, file.path));
            if (const auto size = engine::Image::sizeIn(*bytes)) {
                if (const AdCheck image = measure(file.path, *size); image != AdCheck::Kept)
                    return finish(image);
                _images.push_back(file.path);
            } else if (!isReadAsText(file.path) && !bytes->empty()) {
                // What the mixer would divide by is read here, from the header alone, before any decoder sees it:
                // a file that would end the game ends the ad, whether or not a layout names it.
                if (const auto unplayable = engine::unplayableHeader(*bytes))
                    return finish(refuse(_name, file.path + " " + *unplayable));
                sounds.emplace(file.path, std::move(*bytes));
            }
        }
        if (!removeUnusedFiles(_folder, _name))
            return finish(AdCheck::Unreadable);
        _kept = filesOfAd(_root);
        if (!_kept)
            return finish(AdCheck::Unreadable);
        std::erase_if(sounds, [this](const auto& sound) {
            return std::ranges::none_of(*_kept, [&](const FileBeneath& file) { return file.path == sound.first; });
        });
        _waiting = sounds.size();
        if (_waiting == 0)
            return conclude();
        for (auto& sound : sounds) {
            engine::judgeSoundLater(std::move(sound.second),
                                    [check = shared_from_this(), path = sound.first](engine::SoundJudgement judged) {
                                        check->judged(path, judged);
                                    });
        }
    }

private:
    /// The screen would decode each image whole, so an ad of a few kilobytes could cost gigabytes.
    AdCheck measure(const std::string& path, std::pair<int, int> size) {
        const std::size_t largest = engine::options().largestDownloadedImagePixels;
        if (largest == 0)
            return AdCheck::Kept;
        const std::size_t claimed = static_cast<std::size_t>(size.first) * size.second;
        if (claimed > largest)
            return refuse(_name, "its image " + path + " claims " + std::to_string(size.first) + " x " +
                                     std::to_string(size.second) + " pixels, more than the " + std::to_string(largest) +
                                     " that a download may have");
        if ((_pixels += claimed) > kMostImagesOfTheLargestSize * largest)
            return refuse(_name, "its images claim more than " + std::to_string(kMostImagesOfTheLargestSize * largest) +
                                     " pixels in all");
        return AdCheck::Kept;
    }

    /// One that is no sound at all only stays silent; one that would end its decoder would end the game.
    void judged(const std::string& path, const engine::SoundJudgement& judged) {
        if (_ended)
            return;
        // A judging that never ended tells nothing of the sound: the ad waits for a later check, and loses nothing.
        if (!judged.settled) {
            engine::logError("the house ad %s is not shown yet: %s %s", _name.c_str(), path.c_str(),
                             judged.finding.c_str());
            return finish(AdCheck::Unreadable);
        }
        switch (judged.verdict) {
        case engine::SoundVerdict::Plays:
            _sounds.push_back(path);
            break;
        case engine::SoundVerdict::NotASound:
            break;
        case engine::SoundVerdict::TooLong:
        case engine::SoundVerdict::EndsItsDecoder:
            return finish(refuse(_name, path + " " + judged.finding));
        }
        if (--_waiting == 0)
            conclude();
    }

    void conclude() {
        const std::vector<FileBeneath>& kept = *_kept;
        Json::object fingerprints;
        std::set<std::string> left;
        for (const FileBeneath& file : kept) {
            const auto bytes = files().read(_root + file.path);
            if (!bytes)
                return finish(unreadable(_name, file.path));
            fingerprints.emplace(file.path, fingerprintOf(*bytes));
            left.insert(file.path);
        }
        const auto stillThere = [&left](const std::vector<std::string>& paths) {
            Json::array names;
            for (const std::string& path : paths)
                if (left.contains(path))
                    names.emplace_back(path);
            return names;
        };
        const Json findings = Json::object{{"files", fingerprints},
                                           {"resources", resourcesOf(kept)},
                                           {"sounds", stillThere(_sounds)},
                                           {"images", stillThere(_images)}};
        if (!files().write(_root + kFindingsFile, findings.dump()))
            return finish(unreadable(_name, "the record of its check"));
        finish(AdCheck::Kept);
    }

    void finish(AdCheck result) {
        _ended = true;
        if (const auto done = std::exchange(_done, nullptr))
            done(result);
    }

    std::string _folder;
    std::string _root;
    std::string _name;
    std::function<void(AdCheck)> _done;
    std::optional<std::vector<FileBeneath>> _kept;
    std::vector<std::string> _images;
    std::vector<std::string> _sounds;
    std::size_t _pixels = 0;
    std::size_t _waiting = 0;
    bool _ended = false;
};

/// The installed ads whose check runs where they lie, by their paths.
std::set<std::string>& adsBeingChecked() {
    static std::set<std::string> paths;
    return paths;
}

void checkInPlace(const HouseAdFolder& folder) {
    if (!adsBeingChecked().insert(folder.path()).second)
        return;
    checkUnpackedAd(folder.path(), folder.name(), [folder](AdCheck result) {
        adsBeingChecked().erase(folder.path());
        if (result == AdCheck::Refused)
            folder.remove();
    });
}

} // namespace

void checkUnpackedAd(const std::string& folder, const std::string& name, std::function<void(AdCheck)> done) {
    std::make_shared<Check>(folder, name, std::move(done))->start();
}

json11::Json checkedResources(const HouseAdFolder& folder, AdCheck& result) {
    const std::string root = folder.path() + "/";
    const Json findings = readFindings(root);
    if (!findings.is_object()) {
        checkInPlace(folder);
        result = AdCheck::Pending;
        return {};
    }
    if (result = compareWithFindings(root, folder.name(), findings); result != AdCheck::Kept)
        return {};
    const Json& resources = findings["resources"];
    return Json::array{folder.path(), resources[0], resources[1], resources[2], resources[3]};
}

void tidyInstalledAd(const HouseAdFolder& folder) {
    const std::string root = folder.path() + "/";
    const Json findings = readFindings(root);
    if (!findings.is_object())
        return checkInPlace(folder);
    const auto held = filesOfAd(root);
    if (!held)
        return;
    for (const FileBeneath& file : *held) {
        if (!findings["files"].object_items().contains(file.path))
            files().removeFile(root + file.path);
    }
}

std::vector<std::string> imagesOfAd(const std::string& folderPath) {
    return fullPaths(folderPath, readFindings(folderPath + "/")["images"]);
}

} // namespace sdk
