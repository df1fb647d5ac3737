#pragma once

#include "TorvaneSdk/TorVaneClass/TorvaneAd/HouseAdFolder.h"
#include "engine/core/Json.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

/// The icon of one house ad.
struct IconCcbiPathData {
    static constexpr int kNoIcon = -1;

    std::string plistPath;
    std::string ccbiPath;
    int adIndex = kNoIcon;
};

/// The client of one house-ad placement: it fetches and stores the placement's list of ads, downloads their
/// resources, and reports impressions and clicks. It must outlive its requests.
class TorvaneAd {
public:
    /// The places in the JSON array of `getAdResData`: the folder's path, then four arrays of file names.
    enum ResourceField { kFolder, kSheets, kJpgs, kSounds, kPngs };

    TorvaneAd();
    /// Starts from the list that is stored for the placement.
    explicit TorvaneAd(std::string placementId);
    TorvaneAd(const TorvaneAd&) = delete;
    TorvaneAd& operator=(const TorvaneAd&) = delete;
    virtual ~TorvaneAd();

    void requestAdArray(const std::string& deviceId);
    /// Reads the gateway's answer to a list request, or "NETWORK_FAIL", and stores the list that results: the new
    /// one, or the old one when the answer says nothing. Downloads nothing; a new list removes the ads that no list
    /// names any more.
    void takeListReply(const std::string& body);
    /// Requests the list if a device id is stored. Until there is one, the lists wait.
    void requestAdArrayOnceIdentified();
    int getAdMaxNum() const { return static_cast<int>(_records.size()); }
    /// Going round.
    int indexAfter(int index) const { return index + 1 < getAdMaxNum() ? index + 1 : 0; }

    // Both report every time, and ignore an index that names no ad.
    void showAd(int index);
    /// Also opens the product's store page.
    void clickAd(int index);
    virtual void closeAd() {}

    static std::string getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                       const std::string& deviceId);
    static std::string getShowAdUrl(const std::string& placementId, const std::string& deviceId,
                                    const std::string& adsId);
    static std::string getClickAdUrl(const std::string& placementId, const std::string& deviceId,
                                     const std::string& adsId);
    static std::string getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                         const std::string& deviceId, const std::string& adsId);

    /// Fetches the archives of all the ads that are not on disk yet, as far as the ads' folder has room for them;
    /// those that wait for room are fetched as others end.
    void startDownloadTask();
    /// Null for an ad that is not on disk. This and the next two remove an ad that turns out to be incomplete.
    json11::Json getAdResData(int index);
    IconCcbiPathData getIconCcbiPath(int index);
    void updateIconCcbiPathArray();
    /// One icon for each distinct ad, as of the last update.
    std::vector<IconCcbiPathData> getIconCcbiPathArray() const { return _icons; }

private:
    /// The places in a record. The resource is the archive's URL until that is unpacked, and then the folder's name.
    enum RecordField { kProductId, kAdsId, kResource };

    /// Null unless there is such a record and it has that field.
    const json11::Json* _field(int index, RecordField field) const;
    /// Whether a new list, perhaps empty, replaced the old one.
    bool _takeList(const json11::Json& data);
    void _storeList() const;
    /// The folders of the ads that the lists of all placements name.
    static std::set<std::string> _listedAnywhere();
    /// Every list there is, so that an ad is kept while any of them names it.
    static std::set<TorvaneAd*>& _allLists();
    /// Whether the list still exists, which one whose download ends may not.
    static bool isAlive(const TorvaneAd* list);
    void _removeUnlistedAds() const;

    /// The ad's folder, once its archive has been unpacked; a record that still has the URL is then marked.
    std::optional<sdk::HouseAdFolder> _unpackedFolder(int index);
    /// `tellsOfWaiting`: whether ads that must wait for room are logged.
    void _startDownloads(bool tellsOfWaiting);
    /// Of every list, since the room that an ad leaves may be another list's.
    static void _resumeWaitingDownloads();
    void _download(int index, const std::string& url, const sdk::HouseAdFolder& folder);

    std::string _placementId;
    std::string _deviceId;
    json11::Json::array _records;
    std::vector<IconCcbiPathData> _icons;
    /// The archives that failed since the last list, which are not fetched again before the next.
    std::set<std::string> _failedDownloads;
    bool _waitsForRoom = false;
};
