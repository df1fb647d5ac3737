// The archives and folders of a placement's house ads.
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "engine/file/Files.h"

#include <algorithm>

using engine::files;
using json11::Json;
using sdk::HouseAdFolder;

namespace {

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
    for (int index = 0; index < getAdMaxNum(); ++index) {
        if (_unpackedFolder(index))
            continue;
        const std::string& url = _records[index][kResource].string_value();
        if (const auto folder = HouseAdFolder::ofUrl(url))
            _download(index, url, *folder);
    }
}

void TorvaneAd::_download(int index, const std::string& url, const HouseAdFolder& folder) {
    TorvaneTool::AdLog("TorvaneAd_startDownloadTask_url:%s", url.c_str());
    TorvaneTool::AdLog("TorvaneAd_writablePath:%s", files().writablePath().c_str());
    // The folder travels with the download: by its end, a newer list may have another ad at this index.
    TorvaneNet::getInstance()->downloadFile(
        url, folder.prepareDownload(), [this, index, folder](const std::string& status) {
            TorvaneTool::AdLog("TorvaneAd_startDownloadTask_responseStr:%s", status.c_str());
            if (status == sdk::kDownloadSuccess && folder.install())
                _unpackedFolder(index);
        });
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
