#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cctype>

using engine::files;

namespace sdk {
namespace {

constexpr const char* kArchiveSuffix = ".zip";

std::string adsFolder() {
    return files().writablePath() + "houseAds/";
}

/// Archives are fetched and unpacked here, out of the ads' way. No ad can have this name.
std::string stagingFolder() {
    return adsFolder() + ".staging/";
}

bool isWebAddress(std::string url) {
    std::ranges::transform(url, url.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The screen decodes every image of an ad and holds them all at once; a real ad has 1.3 million pixels in all.
constexpr std::size_t kMostImagesOfTheLargestSize = 4;

/// `pixels` counts those of the images found so far.
bool imagesFitTheirBound(const std::string& folder, int depth, std::size_t& pixels) {
    constexpr int kDeepestFolder = 8;
    const std::size_t largest = engine::options().largestDownloadedImagePixels;
    if (largest == 0)
        return true;
    for (const std::string& name : files().list(folder)) {
        const std::string path = folder + "/" + name;
        if (files().isDirectory(path)) {
            if (depth == kDeepestFolder || !imagesFitTheirBound(path, depth + 1, pixels))
                return false;
            continue;
        }
        const auto size = engine::Image::sizeIn(files().read(path).value_or(""));
        if (!size)
            continue;
        const std::size_t claimed = static_cast<std::size_t>(size->first) * size->second;
        if (claimed > largest) {
            engine::logError(
                "the house ad's image %s claims %d x %d pixels, more than the %zu that a download may have",
                name.c_str(), size->first, size->second, largest);
            return false;
        }
        if ((pixels += claimed) > kMostImagesOfTheLargestSize * largest) {
            engine::logError("the house ad's images claim more than %zu pixels in all",
                             kMostImagesOfTheLargestSize * largest);
            return false;
        }
    }
    return true;
}

bool imagesFitTheirBound(const std::string& folder) {
    std::size_t pixels = 0;
    return imagesFitTheirBound(folder, 0, pixels);
}

/// Whether a file may be played as a sound. A layout's timeline plays one by any name, since the mixer knows a sound
/// by its bytes, so only the files that the screen reads as something else are left out: its images, by their bytes,
/// and its layouts, sheets and descriptions.
bool mayPlayAsASound(const std::string& name, const std::string& bytes) {
    static constexpr std::string_view kReadAsText[] = {".ccbi", ".plist", ".atlas", ".fnt", ".json"};
    return std::ranges::none_of(kReadAsText, [&name](std::string_view suffix) { return name.ends_with(suffix); }) &&
           !engine::Image::sizeIn(bytes);
}

/// Whether no sound in `folder` plays longer than a sound may. The screen preloads the ad's sounds as it opens, and
/// each would be decoded whole; one that is no sound at all only stays silent.
bool soundsFitTheirBound(const std::string& folder, int depth = 0) {
    constexpr int kDeepestFolder = 8;
    for (const std::string& name : files().list(folder)) {
        const std::string path = folder + "/" + name;
        if (files().isDirectory(path)) {
            if (depth == kDeepestFolder || !soundsFitTheirBound(path, depth + 1))
                return false;
        } else if (std::string bytes = files().read(path).value_or("");
                   mayPlayAsASound(name, bytes) &&
                   engine::judgeSound(std::move(bytes)) == engine::SoundVerdict::TooLong) {
            engine::logError("the house ad's sound %s plays longer than the %d s that a sound may", name.c_str(),
                             engine::kLongestSoundSeconds);
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<HouseAdFolder> HouseAdFolder::ofUrl(const std::string& url) {
    if (!isWebAddress(url) || !url.ends_with(kArchiveSuffix))
        return std::nullopt;
    const TorvaneTool* tool = TorvaneTool::getInstance();
    return named(tool->getFileNameNoSuffix(tool->getFileNameForPath(url)));
}

std::optional<HouseAdFolder> HouseAdFolder::named(const std::string& name) {
    // Names like those of saves, lists and archives are no ad's.
    const bool isNamedLikeAFile = name.ends_with(".json") || name.ends_with(kArchiveSuffix);
    if (!engine::path::isPlainName(name) || name.starts_with('.') || isNamedLikeAFile)
        return std::nullopt;
    return HouseAdFolder(name);
}

std::string HouseAdFolder::allAdsPath() {
    return adsFolder();
}

std::string HouseAdFolder::stagingPath() {
    return stagingFolder();
}

std::string HouseAdFolder::path() const {
    return adsFolder() + _name;
}

bool HouseAdFolder::exists() const {
    return files().isDirectory(path()) || files().exists(path());
}

void HouseAdFolder::remove() const {
    if (files().exists(layoutPath()) || files().exists(iconLayoutPath()) || files().exists(iconSheetPath()))
        files().removeDirectory(path());
}

std::string HouseAdFolder::prepareDownload() const {
    files().createDirectory(stagingFolder());
    return stagingFolder() + _name + kArchiveSuffix;
}

bool HouseAdFolder::hasImagesWithinTheirBound() const {
    return imagesFitTheirBound(path());
}

bool HouseAdFolder::hasSoundsWithinTheirBound() const {
    return soundsFitTheirBound(path());
}

bool HouseAdFolder::install() const {
    const std::string unpacked = stagingFolder() + _name;
    const std::string archive = unpacked + kArchiveSuffix;
    files().removeDirectory(unpacked);
    // Without its layout, the folder could later not be told from a picture pack, and so never be removed.
    if (!exists() && TorvaneTool::getInstance()->unCompress(archive.c_str(), "", _name) &&
        files().exists(unpacked + "/" + kHouseAdLayout) && imagesFitTheirBound(unpacked) &&
        soundsFitTheirBound(unpacked) && files().createDirectory(adsFolder()))
        files().rename(unpacked, path());
    files().removeDirectory(unpacked);
    files().removeFile(archive);
    return exists();
}

} // namespace sdk
