// Picture packs and the online picture list, both from the publisher's server.
#pragma once

#include <functional>
#include <string>

enum eDownloadStatus : int { kDownloadRunning = 0, kDownloadDone = 1, kDownloadFailed = 2 };

/// Sent by `CDataCenter::checkDownloadJigsawsByIdx`, with the JSON payload {"jigsawIdx", "status", "progress"}.
constexpr const char* kJigsawDownloadingEvent = "JigsawDownloading";

/// `progress` is the percentage received while the download runs, and 0 at its end.
using DownloadCallback = std::function<void(int status, int progress)>;

/// Downloads a pack and unpacks it to the folder `name` of the writable folder. That folder appears whole or not at
/// all, so its presence marks the picture as local. A URL that is already being fetched gets no further callbacks.
void downloadJigsaw(const std::string& url, const std::string& name, DownloadCallback callback);

/// Removes what an unpacking left behind when the process ended in the middle of it.
void discardUnfinishedPacks();

/// Removes the drafts of packs whose download the process ended in the middle of. For the start, while no pack is on
/// its way: a draft is otherwise kept until its pack is downloaded again, which may be never.
void discardCutDownloads();

/// The gateway has answered the list request in this run.
inline bool g_jigsawOnlineCfgUpdated = false;

/// Asks the gateway for a newer online list, which takes effect at the next start.
void updateJigsawOnlineCfg();
