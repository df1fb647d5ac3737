#include "data/PictureFiles.h"

#include "data/PictureList.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/layout/TextFormat.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/BuildSwitches.h"
#include "framework/GameConfig.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

using engine::files;
using json11::Json;
namespace path = engine::path;

namespace {

/// Kept in a pack's folder: what its files were when they were checked.
constexpr const char* kFindingsFile = ".installed";
/// Set in the findings since sounds are weighed by what they decode to: findings without it were made when a sound
/// only had to read, or decode however long it played.
constexpr const char* kSoundsWeighed = "soundsWeighed";
/// Set in the findings since images are measured against their sheet and their use: a pack checked before may hold one
/// that decodes whole and yet shows broken, or files that another picture owns.
constexpr const char* kImagesMeasured = "imagesMeasured";

/// A picture fills the 756 x 1008 play area, and the build that uses paint resources has pictures of twice that each
/// way. The sheet of a picture is the picture.
constexpr std::size_t kLargestPicturePixels = 1512 * 2016;
/// A wall frame's lock, unlock, mask and overlay are shown inside the frame, never larger than the picture: the real
/// ones have at most 504 x 672. Every pack on the wall shows one of them at once.
constexpr std::size_t kLargestFrameImagePixels = 756 * 1008;
/// All images of a pack together, which a puzzle holds at once: the largest real pack has 3.3 million.
constexpr std::size_t kMostPackPixels = 4 * kLargestDownloadedImagePixels;

/// The names that a picture's record gives its files, and those that begin with its prefix, as its animations do.
bool claims(const jigsawLevelCfg& picture, const std::string& file) {
    if (file.empty())
        return false;
    if (!picture.framePrefix.empty() && file.starts_with(picture.framePrefix))
        return true;
    const std::string* const given[] = {&picture.picture,        &picture.lockImage,    &picture.unlockImage,
                                        &picture.maskImage,      &picture.overlayImage, &picture.music,
                                        &picture.spineLockImage, &picture.spineMask,    &picture.spineOverlay,
                                        &picture.spineBackImage};
    return std::ranges::any_of(given, [&file](const std::string* name) { return *name == file; }) ||
           std::ranges::find(picture.plists, file) != picture.plists.end() ||
           (file.starts_with(picture.name) && file.substr(picture.name.size()) == ".json");
}

/// A name that two pictures of the lists claim is neither's: it can only be shipped.
bool owns(const jigsawLevelCfg& picture, const std::string& file) {
    const auto claimsToo = [&](const jigsawLevelCfg& other) {
        return other.name != picture.name && claims(other, file);
    };
    return claims(picture, file) && std::ranges::none_of(g_levelsCfgArr, claimsToo);
}

/// Where the game ships a file among its assets; empty when it does not.
std::string shippedPath(const std::string& file) {
    for (const std::string& searchPath : files().searchPaths()) {
        if (searchPath.starts_with(engine::Files::kAssetRoot)) {
            if (std::string shipped = files().fullPath(searchPath + file); !shipped.empty())
                return shipped;
        }
    }
    return {};
}

/// Looks for a picture's files where the game finds them once its pack is installed: what the game ships, else in the
/// pack what the picture owns. Nothing else is ever taken from a pack, nor from another.
class PictureFolder {
public:
    PictureFolder(const std::string& packFolder, const jigsawLevelCfg& picture) : _picture(picture) {
        if (!packFolder.empty())
            _folders = {packFolder + "/", packFolder + "/" + picture.name + "/"};
    }

    /// Empty when it is nowhere.
    std::string find(const std::string& file) const {
        if (_folders.empty())
            return files().fullPath(file);
        if (std::string shipped = shippedPath(file); !shipped.empty() || !owns(_picture, path::fileName(file)))
            return shipped;
        for (const std::string& folder : _folders) {
            if (files().exists(folder + file))
                return folder + file;
        }
        return {};
    }

    /// The part of `file` inside the pack; empty when it lies elsewhere, as the shipped files do.
    std::string inPack(const std::string& file) const {
        return !_folders.empty() && file.starts_with(_folders[0]) ? file.substr(_folders[0].size()) : std::string();
    }

    const jigsawLevelCfg& picture() const { return _picture; }

private:
    /// Its names, which are all that ownership looks at.
    jigsawLevelCfg _picture;
    std::vector<std::string> _folders;
};

struct Skeleton {
    std::string file;
    std::string atlas;
    /// By page, in the atlas's order.
    std::vector<std::string> pages;
};

/// Where each file that a picture needs was found.
struct NeededFiles {
    /// With the most pixels that the largest of its uses can show.
    std::map<std::string, std::size_t> images;
    /// Sounds, sheets, atlases and skeletons: they need only read, or are checked as texts.
    std::set<std::string> others;
    /// Among the others, decoded as they would be played.
    std::set<std::string> sounds;
    std::vector<Skeleton> skeletons;

    struct Sheet {
        std::string file;
        Json description;
        std::string image;
    };
    std::vector<Sheet> sheets;
    std::string wholePicture;
    /// Images that must measure what another does: a frame's pictures, as much as the mask that clips them.
    std::vector<std::pair<std::string, std::string>> sameSizes;

    void addImage(const std::string& file, std::size_t largestPixels) {
        std::size_t& largest = images[file];
        largest = std::max(largest, largestPixels);
    }
};

bool addSheet(const PictureFolder& folder, const std::string& sheet, NeededFiles& needed) {
    const std::string file = folder.find(sheet);
    if (file.empty())
        return false;
    const json11::Json description = files().readPropertyList(file);
    const std::string image = path::fileName(description["metadata"]["textureFileName"].string_value());
    const std::string imageFile = folder.find(image.empty() ? path::withExtension(sheet, ".png") : image);
    needed.others.insert(file);
    needed.addImage(imageFile, kLargestPicturePixels);
    needed.sheets.push_back({file, description, imageFile});
    return description.is_object() && !imageFile.empty();
}

bool addSkeleton(const PictureFolder& folder, const std::string& name, NeededFiles& needed) {
    // As the engine loads one: its binary form when there is one.
    Skeleton skeleton{folder.find(name + ".skel"), folder.find(name + ".atlas"), {}};
    if (skeleton.file.empty())
        skeleton.file = folder.find(name + ".json");
    if (skeleton.atlas.empty() || skeleton.file.empty())
        return false;
    try {
        const engine::AtlasData atlas = engine::readAtlas(engine::format::readOutline(skeleton.atlas));
        for (const engine::AtlasData::Page& page : atlas.pages) {
            // As the engine finds a page: along the search paths, since the atlas is named without a folder.
            std::string image = folder.find(page.file.text);
            if (image.empty() && engine::options().webpFallback)
                image = folder.find(path::withExtension(page.file.text, ".webp"));
            if (image.empty())
                return false;
            skeleton.pages.push_back(image);
        }
    } catch (const engine::format::FormatError&) {
        return false;
    }
    for (const std::string& page : skeleton.pages)
        needed.addImage(page, kLargestDownloadedImagePixels);
    needed.others.insert({skeleton.file, skeleton.atlas});
    needed.skeletons.push_back(std::move(skeleton));
    return true;
}

/// Nothing when one of them is missing, or a sheet or an atlas does not read.
std::optional<NeededFiles> findNeededFiles(jigsawLevelCfg picture, const PictureFolder& folder) {
    if (const std::string spineFile = folder.find(picture.name + ".json"); !spineFile.empty())
        picture.dealSpineJsonFile(spineFile);

    // The wall frame shows a still copy of every record, and an animated picture's own frame besides.
    std::vector<std::pair<std::string, std::size_t>> images{{picture.picture, kLargestPicturePixels},
                                                            {picture.lockImage, kLargestFrameImagePixels},
                                                            {picture.unlockImage, kLargestFrameImagePixels},
                                                            {picture.maskImage, kLargestFrameImagePixels},
                                                            {picture.overlayImage, kLargestFrameImagePixels}};
    std::set<std::string> skeletons(picture.spineAniFiles.begin(), picture.spineAniFiles.end());
    for (const sceneSpineCfg& spine : picture.sceneSpines)
        skeletons.insert(spine.name);
    if (picture.frameMode != kFrameStill) {
        images.insert(images.end(), {{picture.spineLockImage, kLargestFrameImagePixels},
                                     {picture.spineMask, kLargestFrameImagePixels},
                                     {picture.spineOverlay, kLargestFrameImagePixels},
                                     {picture.spineBackImage, kLargestPicturePixels}});
        skeletons.insert(picture.wallSpines.begin(), picture.wallSpines.end());
    }
    std::erase_if(images, [](const auto& image) { return image.first.empty(); });

    NeededFiles needed;
    const auto addImage = [&](const auto& image) {
        const std::string file = folder.find(image.first);
        needed.addImage(file, image.second);
        return !file.empty();
    };
    const auto addSound = [&](const std::string& name) {
        const std::string file = folder.find(name);
        needed.others.insert(file);
        needed.sounds.insert(file);
        return !file.empty();
    };
    needed.wholePicture = folder.find(picture.picture);
    std::vector<std::pair<std::string, std::string>> framed{{picture.lockImage, picture.maskImage},
                                                            {picture.unlockImage, picture.maskImage}};
    if (picture.frameMode != kFrameStill)
        framed.emplace_back(picture.spineLockImage, picture.spineMask);
    for (const auto& [image, mask] : framed) {
        if (!image.empty() && !mask.empty())
            needed.sameSizes.emplace_back(folder.find(image), folder.find(mask));
    }
    const bool found =
        std::ranges::all_of(images, addImage) && (picture.music.empty() || addSound(picture.music)) &&
        std::ranges::all_of(picture.plists, [&](const auto& sheet) { return addSheet(folder, sheet, needed); }) &&
        std::ranges::all_of(skeletons, [&](const auto& name) { return addSkeleton(folder, name, needed); });
    return found ? std::optional(std::move(needed)) : std::nullopt;
}

/// Why the pack's images claim more pixels than they may, by their headers alone, before any is decoded; empty when
/// they do not.
std::string excessOfPixels(const NeededFiles& needed, const PictureFolder& pack) {
    std::size_t packPixels = 0;
    for (const auto& [file, largest] : needed.images) {
        const std::string name = pack.inPack(file);
        const auto claimed = name.empty() ? std::nullopt : engine::Image::sizeIn(files().read(file).value_or(""));
        if (!claimed)
            continue;
        const std::size_t pixels = static_cast<std::size_t>(claimed->first) * claimed->second;
        if (pixels > largest)
            return name + " claims " + std::to_string(claimed->first) + " x " + std::to_string(claimed->second) +
                   " pixels, more than its use can show";
        if ((packPixels += pixels) > kMostPackPixels)
            return "its images claim more than " + std::to_string(kMostPackPixels) + " pixels in all";
    }
    return {};
}

/// The width and height of an image that decodes whole to what its header claims.
std::optional<engine::Size> wholeImageSize(std::string_view bytes) {
    const auto claimed = engine::Image::sizeIn(bytes);
    const auto image = claimed ? engine::Image::decode(bytes) : std::nullopt;
    if (!image || image->width() != claimed->first || image->height() != claimed->second)
        return std::nullopt;
    return engine::Size{static_cast<float>(image->width()), static_cast<float>(image->height())};
}

std::string sizeText(engine::Size size) {
    return std::to_string(static_cast<long>(size.width)) + " x " + std::to_string(static_cast<long>(size.height));
}

/// The size of the play area, which the whole picture fills pixel for pixel, or twice that each way in the build that
/// uses paint resources.
engine::Size wholePictureSize() {
    const float scale = g_isUsePaintResource ? 2 : 1;
    return {kJigsawAreaWidth * scale, kJigsawAreaHeight * scale};
}

/// Why an image of the pack does not measure what its sheet or its use requires, or why a sheet of the pack names
/// frames that are not its picture's; empty when all is as it should be. `decoded` has the pack's images.
std::string misfitOf(const NeededFiles& needed, const PictureFolder& pack,
                     const std::map<std::string, engine::Size>& decoded) {
    const auto sizeOf = [&decoded](const std::string& file) -> std::optional<engine::Size> {
        if (const auto image = decoded.find(file); image != decoded.end())
            return image->second;
        const auto claimed = engine::Image::sizeIn(files().read(file).value_or(""));
        return claimed ? std::optional(
                             engine::Size{static_cast<float>(claimed->first), static_cast<float>(claimed->second)})
                       : std::nullopt;
    };
    const auto named = [&](const std::string& file) {
        return pack.inPack(file).empty() ? path::fileName(file) : pack.inPack(file);
    };
    const auto inPack = [&pack](const std::string& file) { return !pack.inPack(file).empty(); };

    if (const auto size = sizeOf(needed.wholePicture); inPack(needed.wholePicture) && size != wholePictureSize())
        return named(needed.wholePicture) + " is " + sizeText(size.value_or(engine::Size{})) +
               " pixels; a whole picture has " + sizeText(wholePictureSize());
    for (const NeededFiles::Sheet& sheet : needed.sheets) {
        if (!inPack(sheet.file) && !inPack(sheet.image))
            continue;
        for (const auto& frame : sheet.description["frames"].object_items()) {
            // Frames are known by name alone, so another's would take that one's place wherever it is shown.
            if (inPack(sheet.file) && !owns(pack.picture(), frame.first))
                return named(sheet.file) + " names a frame that is not its picture's: " + frame.first;
        }
        if (const auto size = sizeOf(sheet.image); !size || !engine::isSheetOfImage(sheet.description, *size))
            return named(sheet.file) + " does not describe its image " + named(sheet.image) + " of " +
                   sizeText(size.value_or(engine::Size{})) + " pixels";
    }
    for (const auto& [image, measure] : needed.sameSizes) {
        if (const auto size = sizeOf(image); inPack(image) && size != sizeOf(measure))
            return named(image) + " is " + sizeText(size.value_or(engine::Size{})) + " pixels; the mask " +
                   named(measure) + " of its frame has " + sizeText(sizeOf(measure).value_or(engine::Size{}));
    }
    return {};
}

/// Whether the skeleton reads, and each of its regions lies inside its page.
bool readsWhole(const Skeleton& skeleton, const std::map<std::string, engine::Size>& imageSizes) {
    try {
        const engine::AtlasData atlas = engine::readAtlas(engine::format::readOutline(skeleton.atlas));
        for (const engine::AtlasData::Region& region : atlas.regions) {
            const auto page = imageSizes.find(skeleton.pages.at(region.page));
            if (region.pixels && page != imageSizes.end() &&
                (region.pixels->maxX() > page->second.width || region.pixels->maxY() > page->second.height))
                return false;
        }
        engine::readSkeleton(engine::format::readOutline(skeleton.file), atlas);
    } catch (const engine::format::FormatError&) {
        return false;
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

/// Also kept, so that a folder that fails is not decoded again at every start.
bool refuse(const std::string& folder, const std::string& reason) {
    engine::logError("The pack %s is refused: %s", folder.c_str(), reason.c_str());
    if (files().isDirectory(folder))
        files().write(folder + "/" + kFindingsFile, Json(Json::object{{"whole", false}}).dump());
    return false;
}

/// Every file that the picture needs, its record among them.
std::set<std::string> allOf(const NeededFiles& needed, const std::string& record) {
    std::set<std::string> all(needed.others);
    for (const auto& image : needed.images)
        all.insert(image.first);
    all.insert(record);
    return all;
}

Json readFindings(const std::string& folder) {
    return Json::parse(files().read(folder + "/" + kFindingsFile).value_or(""));
}

} // namespace

std::string fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016" PRIx64, bytes.size(), hash);
    return text;
}

bool hasAllPictureFiles(jigsawLevelCfg picture, const std::string& packFolder) {
    const PictureFolder folder(packFolder, picture);
    return findNeededFiles(std::move(picture), folder).has_value();
}

bool checkUnpackedPack(const jigsawLevelCfg& picture, const std::string& folder) {
    const PictureFolder pack(folder, picture);
    // The record gives the animations: without it, a finished picture would stand still.
    const std::string record = pack.find(picture.name + ".json");
    if (pack.inPack(record).empty() || !Json::parse(files().read(record).value_or("")).is_object())
        return refuse(folder, "it has no record of its picture");
    const auto needed = findNeededFiles(picture, pack);
    if (!needed)
        return refuse(folder, "a file of its picture is missing");
    if (const std::string excess = excessOfPixels(*needed, pack); !excess.empty())
        return refuse(folder, excess);

    Json::object findings;
    std::map<std::string, engine::Size> imageSizes;
    for (const std::string& file : allOf(*needed, record)) {
        const std::string name = pack.inPack(file);
        if (name.empty())
            continue;
        const auto bytes = files().read(file);
        if (!bytes || bytes->empty())
            return refuse(folder, name + " is empty or cannot be read");
        if (needed->images.contains(file)) {
            const auto size = wholeImageSize(*bytes);
            if (!size)
                return refuse(folder, name + " is damaged");
            imageSizes.emplace(file, *size);
        }
        if (needed->sounds.contains(file)) {
            const engine::SoundJudgement judged = engine::judgeSoundBytes(*bytes);
            // A judging that never ended tells nothing of the music: the pack is checked again when next asked for,
            // and is not marked as one that falls short.
            if (!judged.settled) {
                engine::logError("The pack %s is not checked yet: %s %s", folder.c_str(), name.c_str(),
                                 judged.finding.c_str());
                return false;
            }
            if (!judged.plays())
                return refuse(folder, name + " " + judged.finding);
        }
        findings.emplace(name, fingerprintOf(*bytes));
    }
    for (const Skeleton& skeleton : needed->skeletons) {
        if (!readsWhole(skeleton, imageSizes))
            return refuse(folder, "the skeleton " + skeleton.file + " is damaged");
    }
    if (const std::string misfit = misfitOf(*needed, pack, imageSizes); !misfit.empty())
        return refuse(folder, misfit);
    const Json whole =
        Json::object{{"whole", true}, {"files", findings}, {kSoundsWeighed, true}, {kImagesMeasured, true}};
    return files().write(folder + "/" + kFindingsFile, whole.dump());
}

bool isPackWhole(const jigsawLevelCfg& picture, const std::string& folder) {
    if (!files().isDirectory(folder))
        return false;
    const Json findings = readFindings(folder);
    if (!findings.is_object())
        return checkUnpackedPack(picture, folder);
    const PictureFolder pack(folder, picture);
    const std::string record = pack.find(picture.name + ".json");
    const auto needed = findNeededFiles(picture, pack);
    if (!findings["whole"].bool_value() || pack.inPack(record).empty() || !needed)
        return false;
    const auto inPack = [&pack](const std::string& file) { return !pack.inPack(file).empty(); };
    if (!findings[kSoundsWeighed].bool_value() && std::ranges::any_of(needed->sounds, inPack))
        return checkUnpackedPack(picture, folder);
    if (!findings[kImagesMeasured].bool_value())
        return checkUnpackedPack(picture, folder);

    // Read, not decoded: a file that changed or went since it was checked no longer counts.
    const Json::object& checked = findings["files"].object_items();
    const auto unchanged = [&folder](const auto& finding) {
        return finding.second.string_value() == fingerprintOf(files().read(folder + "/" + finding.first).value_or(""));
    };
    const auto wasChecked = [&](const std::string& file) {
        const std::string name = pack.inPack(file);
        return name.empty() || checked.contains(name);
    };
    return std::ranges::all_of(checked, unchanged) && std::ranges::all_of(allOf(*needed, record), wasChecked);
}

std::set<std::string> packFilesOf(const jigsawLevelCfg& picture, const std::string& folder) {
    std::set<std::string> lent;
    const Json findings = readFindings(folder);
    for (const auto& [name, fingerprint] : findings["files"].object_items()) {
        if (owns(picture, path::fileName(name)))
            lent.insert(name);
    }
    return lent;
}
