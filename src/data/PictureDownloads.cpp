#include "data/PictureDownloads.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/PictureFiles.h"
#include "data/PictureList.h"
#include "engine/core/Events.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/net/Http.h"
#include "framework/ServerRequest.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

using engine::files;
using json11::Json;

namespace {

constexpr const char* kListPath = "/other/www/wwwroot/gameRes/Quillory/checkJigsawList.php";
constexpr int kListAct = 1;

// Usage counters: the place of the picture among the online ones, from 1, is added to these.
constexpr int kStartedCounters = 200;
constexpr int kDoneCounters = 240;
constexpr int kFailedCounters = 260;
constexpr int kCountedPictures = 15;

/// What the transport names the file of a pack while it arrives.
constexpr std::string_view kPackDraftSuffix = ".zip.download";

std::string unpackingFolder() {
    return files().writablePath() + "unpacking";
}

int percentOf(const std::string& report) {
    const double percent = std::strtod(report.c_str() + sdk::kDownloadProgress.size(), nullptr);
    return percent > 0 ? static_cast<int>(std::min(percent, 100.0)) : 0;
}

/// Unpacks aside and then renames, so that neither a failure nor a kill leaves a folder that looks complete, and only
/// a pack that holds all that its picture needs takes the picture's place.
bool installPack(const std::string& archive, const jigsawLevelCfg& picture) {
    const std::string unpacked = unpackingFolder() + "/" + picture.name;
    const std::string movedArchive = unpacked + ".zip";
    discardUnfinishedPacks();
    const bool installed =
        files().createDirectory(unpackingFolder()) && files().rename(archive, movedArchive) &&
        TorvaneTool::getInstance()->unCompress(movedArchive.c_str(), sdk::settings().packPassword, picture.name) &&
        checkUnpackedPack(picture, unpacked) && files().rename(unpacked, files().writablePath() + picture.name);
    discardUnfinishedPacks();
    files().removeFile(archive);
    return installed;
}

const jigsawLevelCfg* listedPicture(const std::string& name) {
    const auto listed = std::ranges::find(g_levelsCfgArr, name, &jigsawLevelCfg::name);
    return listed == g_levelsCfgArr.end() ? nullptr : &*listed;
}

void countDownload(int counters, int place) {
    if (place >= 1 && place <= kCountedPictures)
        gtuser2::GTUser::getInstance()->updateCustomIntDic(counters + place, 1);
}

/// By name, since the list may be reordered while a pack is on its way.
void markAsLocal(const std::string& name) {
    for (jigsawLevelCfg& picture : g_levelsCfgArr) {
        if (picture.name == name) {
            picture.isLocal = true;
            picture.checkAddSearchPath();
        }
    }
}

std::string storedListVersion() {
    const std::string text = files().read(onlinePictureListPath()).value_or("");
    // One too large to read holds no version that the game has, so the gateway's current list takes its place.
    const Json list = fitsOnlinePictureListBound(text) ? Json::parse(text) : Json();
    return list.is_null() ? "none" : list["version"].string_value();
}

void storeOnlineList(const std::string& replyText) {
    if (!isKeepableOnlinePictureListReply(replyText))
        return;
    const Json reply = Json::parse(replyText);
    if (reply["status"].int_value() != 1)
        return;
    g_jigsawOnlineCfgUpdated = true;
    const std::string& list = reply["data"].string_value();
    if (isKeepableOnlinePictureList(list) && Json::parse(list).is_object())
        files().write(onlinePictureListPath(), list);
}

} // namespace

void discardUnfinishedPacks() {
    files().removeDirectory(unpackingFolder());
}

void discardCutDownloads() {
    const std::string& folder = files().writablePath();
    for (const std::string& name : files().list(folder))
        if (name.ends_with(kPackDraftSuffix))
            files().removeFile(folder + name);
}

void downloadJigsaw(const std::string& url, const std::string& name, DownloadCallback callback) {
    const std::string folder = files().writablePath() + name;
    const jigsawLevelCfg* picture = listedPicture(name);
    if (!engine::path::isPlainName(name) || !picture)
        return callback(kDownloadFailed, 0);
    if (isPackWhole(*picture, folder))
        return callback(kDownloadDone, 0);
    if (!engine::isWebAddress(url))
        return callback(kDownloadFailed, 0);
    // What lies there now is no whole pack, and would keep the whole one from its place.
    files().removeDirectory(folder);

    const std::string archive = folder + ".zip";
    // A copy, since the list may change while the pack is on its way.
    const auto onReport = [archive, picture = *picture, callback = std::move(callback)](const std::string& report) {
        if (report == sdk::kDownloadSuccess)
            callback(installPack(archive, picture) ? kDownloadDone : kDownloadFailed, 0);
        else if (report == sdk::kDownloadFail)
            callback(kDownloadFailed, 0);
        else if (report.starts_with(sdk::kDownloadProgress))
            callback(kDownloadRunning, percentOf(report));
    };
    TorvaneNet::getInstance()->downloadFile(url, archive, onReport);
}

void CDataCenter::checkDownloadJigsawsByIdx(int index) {
    if (index < 0 || index >= std::ssize(g_levelsCfgArr) || g_levelsCfgArr[index].isLocal)
        return;
    const jigsawLevelCfg& picture = g_levelsCfgArr[index];
    const int place = index - getLocalJigsawCnt() + 1;
    countDownload(kStartedCounters, place);

    downloadJigsaw(picture.zipUrl, picture.name, [name = picture.name, index, place](int status, int progress) {
        if (status == kDownloadDone) {
            markAsLocal(name);
            countDownload(kDoneCounters, place);
        } else if (status == kDownloadFailed) {
            countDownload(kFailedCounters, place);
        }
        const Json report = Json::object{{"jigsawIdx", index}, {"status", status}, {"progress", progress}};
        engine::events().send(kJigsawDownloadingEvent, engine::Payload::ofJson(report));
    });
}

void CDataCenter::checkDownloadJigsawsWhenUnlock() {
    for (const int index : {_openedJigsawCnt - 1, _openedJigsawCnt}) {
        if (index < g_bCfg->jigsawCnt)
            checkDownloadJigsawsByIdx(index);
    }
}

void updateJigsawOnlineCfg() {
    if (g_jigsawOnlineCfgUpdated)
        return;
    getStrFromServer(sdk::settings().miscellaneousHost + kListPath, Json::object{{"curVersion", storedListVersion()}},
                     kListAct, storeOnlineList, nullptr);
}
