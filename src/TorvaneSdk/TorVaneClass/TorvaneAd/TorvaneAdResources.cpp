// The archives and folders of a placement's house ads.
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdDisk.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/MoskAdLayerController.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <algorithm>

using engine::files;
using json11::Json;
using sdk::HouseAdFolder;

namespace {

/// Far more than the records and names that an archive holds beside its files.
constexpr std::size_t kArchiveOverheadBytes = 256 << 10;

/// The ads whose archives are being fetched, by their folders' names, for every list: each holds room for a whole ad.
std::set<std::string>& adsBeingFetched() {
    static std::set<std::string> names;
    return names;
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

/// An ad's folder comes first on the search paths while it shows. A layout in it that is named like one of the game's
/// would be read in its place, with all the game's classes at its disposal.
bool posesAsGameLayout(const std::string& name) {
    return name.ends_with(".ccbi") && name != sdk::kHouseAdLayout && !name.starts_with("TorvaneTableView") &&
           files().exists(std::string(engine::Files::kAssetRoot) + name);
}

/// The files that the screen needs loaded, by kind; null when the folder cannot be shown.
Json listResources(const HouseAdFolder& folder) {
    // One that an earlier version installed may hold an image or a sound that is refused now.
    if (!files().exists(folder.layoutPath()) || !folder.hasImagesWithinTheirBound() ||
        !folder.hasSoundsWithinTheirBound())
        return {};
    const TorvaneTool* tool = TorvaneTool::getInstance();
    std::map<std::string, Json::array> bySuffix;
    for (const std::string& name : tool->getFilePathVector(folder.path())) {
        if (posesAsGameLayout(name))
            return {};
        const std::string suffix = tool->getSuffix(name);
        const bool comesWithASheet = suffix == "png" && contains(name, "moskAdPng");
        if (!contains(name, sdk::kHouseAdIconMark) && !comesWithASheet)
            bySuffix[suffix].emplace_back(name);
    }
    return Json::array{folder.path(), bySuffix["plist"], bySuffix["jpg"], bySuffix["mp3"], bySuffix["png"]};
}

} // namespace

std::optional<HouseAdFolder> TorvaneAd::_unpackedFolder(int index) {
    const Json* resource = _field(index, kResource);
    if (!resource)
        return std::nullopt;
    if (!TorvaneTool::getInstance()->isPath(resource->string_value()))
        return HouseAdFolder::named(resource->string_value());

    const auto folder = HouseAdFolder::ofUrl(resource->string_value());
    if (!folder || !folder->exists())
        return std::nullopt;
    Json::array record = _records[index].array_items();
    record[kResource] = folder->name();
    _records[index] = std::move(record);
    _storeList();
    return folder;
}

void TorvaneAd::startDownloadTask() {
    TorvaneTool::AdLog("TorvaneAd_startDownloadTask");
    _failedDownloads.clear();
    _startDownloads(true);
}

void TorvaneAd::_startDownloads(bool tellsOfWaiting) {
    std::optional<std::size_t> held;
    std::size_t waiting = 0;
    for (int index = 0; index < getAdMaxNum(); ++index) {
        if (_unpackedFolder(index))
            continue;
        const std::string& url = _records[index][kResource].string_value();
        const auto folder = HouseAdFolder::ofUrl(url);
        // One that something else fetches would never be reported here.
        if (!folder || _failedDownloads.contains(url) || adsBeingFetched().contains(folder->name()) ||
            TorvaneNet::getInstance()->isDownloading(url))
            continue;
        // Measured once, since the downloads that start meanwhile are counted as whole ads.
        if (!held)
            held = sdk::bytesOfAllAds();
        if (*held + (adsBeingFetched().size() + 1) * sdk::kMostBytesOfAnAd > sdk::kMostBytesOfAllAds)
            ++waiting;
        else
            _download(index, url, *folder);
    }
    _waitsForRoom = waiting > 0;
    if (_waitsForRoom && tellsOfWaiting)
        engine::logError("the house ads hold %zu KB and fetch %zu more, which leaves no room for %zu more of the %s "
                         "list within the %zu MB that they may hold; these wait",
                         *held / 1024, adsBeingFetched().size(), waiting, _placementId.c_str(),
                         sdk::kMostBytesOfAllAds >> 20);
}

void TorvaneAd::_download(int index, const std::string& url, const HouseAdFolder& folder) {
    TorvaneTool::AdLog("TorvaneAd_startDownloadTask_url:%s", url.c_str());
    TorvaneTool::AdLog("TorvaneAd_writablePath:%s", files().writablePath().c_str());
    const std::string archive = folder.prepareDownload();
    adsBeingFetched().insert(folder.name());
    // The folder travels with the download: by its end, a newer list may have another ad at this index.
    const auto onReport = [this, index, url, folder, archive](const std::string& status) {
        TorvaneTool::AdLog("TorvaneAd_startDownloadTask_responseStr:%s", status.c_str());
        if (status != sdk::kDownloadSuccess && status != sdk::kDownloadFail)
            return;
        adsBeingFetched().erase(folder.name());
        // A list that no longer names the ad, or no longer is, has no use for it.
        const bool isWanted = isAlive(this) && _listedAnywhere().contains(folder.name());
        bool installed = status == sdk::kDownloadSuccess && isWanted &&
                         sdk::unpacksWithinAnAd(archive, folder.name()) && folder.install();
        // Judged whole, since a file that poses as one of the game's is a sign of a hostile ad.
        if (installed && listResources(folder).is_null()) {
            folder.remove();
            installed = false;
        }
        if (installed) {
            sdk::removeUnusedFiles(folder);
            _unpackedFolder(index);
        } else {
            files().removeFile(archive);
            if (isWanted)
                _failedDownloads.insert(url);
        }
        _resumeWaitingDownloads();
    };
    TorvaneNet::getInstance()->downloadFile(url, archive, onReport, sdk::kMostBytesOfAnAd + kArchiveOverheadBytes);
}

void TorvaneAd::_resumeWaitingDownloads() {
    const std::set<TorvaneAd*> lists = _allLists();
    for (TorvaneAd* list : lists) {
        if (isAlive(list) && list->_waitsForRoom)
            list->_startDownloads(false);
    }
}

void TorvaneAd::_removeUnlistedAds() const {
    std::set<std::string> kept = _listedAnywhere();
    // Its screen may still read from it.
    if (const std::string onScreen = MoskAdLayerController::getInstance()->loadedFolder(); !onScreen.empty())
        kept.insert(onScreen.substr(onScreen.rfind('/') + 1));
    sdk::removeAdsOtherThan(kept, adsBeingFetched());
}

Json TorvaneAd::getAdResData(int index) {
    const auto folder = _unpackedFolder(index);
    if (!folder)
        return {};
    const Json resources = listResources(*folder);
    if (resources.is_null())
        folder->remove();
    else
        TorvaneTool::AdLog("TorvaneAd_jsonArray:%s", resources.dump().c_str());
    return resources;
}

IconCcbiPathData TorvaneAd::getIconCcbiPath(int index) {
    const auto folder = _unpackedFolder(index);
    if (!folder)
        return {};
    const IconCcbiPathData icon{folder->iconSheetPath(), folder->iconLayoutPath(), index};
    if (files().exists(icon.ccbiPath) && files().exists(icon.plistPath) && files().exists(folder->layoutPath()))
        return icon;
    folder->remove();
    return {};
}

void TorvaneAd::updateIconCcbiPathArray() {
    _icons.clear();
    for (int index = 0; index < getAdMaxNum(); ++index) {
        const IconCcbiPathData icon = getIconCcbiPath(index);
        if (icon.adIndex != IconCcbiPathData::kNoIcon &&
            std::ranges::count(_icons, icon.ccbiPath, &IconCcbiPathData::ccbiPath) == 0)
            _icons.push_back(icon);
    }
}
