#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdCheck.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdDisk.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"

#include <algorithm>
#include <cctype>
#include <functional>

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

void HouseAdFolder::install(std::function<void(bool installed)> done) const {
    const std::string unpacked = stagingFolder() + _name;
    const std::string archive = unpacked + kArchiveSuffix;
    const auto end = [folder = *this, unpacked, archive, done = std::move(done)] {
        files().removeDirectory(unpacked);
        files().removeFile(archive);
        done(folder.exists());
    };
    files().removeDirectory(unpacked);
    if (exists() || !TorvaneTool::getInstance()->unCompress(archive.c_str(), "", _name, kMostBytesOfAnAd))
        return end();
    checkUnpackedAd(unpacked, _name, [folder = *this, unpacked, end](AdCheck result) {
        // Without its layout, the folder could later not be told from a picture pack, and so never be removed.
        if (result == AdCheck::Kept && !folder.exists() && files().createDirectory(adsFolder()))
            files().rename(unpacked, folder.path());
        end();
    });
}

} // namespace sdk
