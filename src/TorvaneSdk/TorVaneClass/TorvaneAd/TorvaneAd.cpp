// The list of a placement's house ads, and the reports about them.
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAd.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/Tool/UrlEncodeHelper.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/core/Log.h"

using json11::Json;

namespace {

constexpr int kSdkVersion = 2;
constexpr int kListResends = 1;
constexpr int kReportResends = 3;
constexpr int kResendDelaySeconds = 5;
/// Each ad comes up this many times in a row.
constexpr int kTurnsPerAd = 2;
/// Far more than a placement rotates through. Each ad's archive is fetched at once, so a list must not say how many
/// transfers to open.
constexpr std::size_t kMostAds = 100;
/// What a list may unpack to. A real one names a handful of ads in a few hundred bytes each.
constexpr sdk::OutsideBound kMostList{"house-ad list", 256 << 10};

int launchDay() {
    return TorvaneTool::getInstance()->getIntervalDayForFirstLaunch();
}

/// The text of a request: its own `fields`, and what every request says about the player.
std::string requestText(const std::string& placementId, const std::string& deviceId, Json::object fields) {
    fields.insert({{"DeviceID", deviceId},
                   {"country", TorvanePlatform::getInstance()->getCountryCode()},
                   {"lan", TorvaneTool::getInstance()->getCurrentLanguageCode()},
                   {"launchDay", launchDay()},
                   {"maxLevel", TorvaneFile::getInstance()->getMaxLevel()},
                   {"placementId", placementId}});
    return Json(std::move(fields)).dump();
}

void report(NET_ACT act, const std::string& data) {
    TorvaneNet::getInstance()->sendHttp(act, data, nullptr, kReportResends, kResendDelaySeconds);
}

} // namespace

std::set<TorvaneAd*>& TorvaneAd::_allLists() {
    static std::set<TorvaneAd*> lists;
    return lists;
}

TorvaneAd::TorvaneAd() {
    _allLists().insert(this);
}

TorvaneAd::TorvaneAd(std::string placementId)
    : _placementId(std::move(placementId)),
      _records(Json::parse(TorvaneFile::getInstance()->getAdDataArrayString(_placementId)).array_items()) {
    _allLists().insert(this);
}

TorvaneAd::~TorvaneAd() {
    _allLists().erase(this);
}

bool TorvaneAd::isAlive(const TorvaneAd* list) {
    return _allLists().contains(const_cast<TorvaneAd*>(list));
}

std::set<std::string> TorvaneAd::_listedAnywhere() {
    std::set<std::string> names;
    for (TorvaneAd* list : _allLists()) {
        for (int index = 0; index < list->getAdMaxNum(); ++index) {
            const Json* resource = list->_field(index, kResource);
            const std::string& text = resource ? resource->string_value() : std::string();
            const auto folder = TorvaneTool::getInstance()->isPath(text) ? sdk::HouseAdFolder::ofUrl(text)
                                                                          : sdk::HouseAdFolder::named(text);
            if (folder)
                names.insert(folder->name());
        }
    }
    return names;
}

const Json* TorvaneAd::_field(int index, RecordField field) const {
    if (index < 0 || index >= getAdMaxNum())
        return nullptr;
    const Json::array& record = _records[index].array_items();
    return field < record.size() ? &record[field] : nullptr;
}

void TorvaneAd::requestAdArrayOnceIdentified() {
    if (const std::string deviceId = TorvaneFile::getInstance()->getDeviceId(); !deviceId.empty())
        requestAdArray(deviceId);
}

void TorvaneAd::requestAdArray(const std::string& deviceId) {
    _deviceId = deviceId;
    const std::string request =
        getRequestAdUrl(_placementId, TorvanePlatform::getInstance()->getScreenOrientation(), deviceId);
    TorvaneTool::AdLog("TorvaneAd_requestAdUrl:%s", request.c_str());
    TorvaneNet::getInstance()->sendHttp(
        NET_ACT::HouseAdList, request,
        [this](const std::string& body) {
            takeListReply(body);
            startDownloadTask();
        },
        kListResends, kResendDelaySeconds);
}

void TorvaneAd::takeListReply(const std::string& body) {
    TorvaneTool::AdLog("TorvaneAd_requestAdUrlCallback:%s", body.c_str());
    const Json reply = Json::parse(body);
    if (reply.is_null())
        TorvaneTool::AdLog("TorvaneAd_返回数据无法解析");
    else if (reply["status"].number_value() != 1)
        TorvaneTool::AdLog("TorvaneAd_返回状态不是1");
    const bool isNew = !reply.is_null() && reply["status"].number_value() == 1 && _takeList(reply["data"]);
    _storeList();
    if (isNew)
        _removeUnlistedAds();
}

bool TorvaneAd::_takeList(const Json& data) {
    if (!data.is_string()) {
        _records.clear();
        TorvaneTool::AdLog("TorvaneAd_返回数据没有data文本");
        return true;
    }
    const sdk::Unscrambled unscrambled = sdk::unscrambleWithin(data.string_value(), kMostList.mostBytes);
    // Refused as a damaged reply is, yet the list stays: a reply that says too much has not said that there is none.
    if (unscrambled.isTooLarge) {
        sdk::logRefused(kMostList);
        return false;
    }
    _records.clear();
    const std::string& text = unscrambled.text;
    TorvaneTool::AdLog("TorvaneAd_requestAdUrlCallback:%s", text.c_str());
    const Json ads = Json::parse(text);
    if (ads.is_null()) {
        TorvaneTool::AdLog("TorvaneAd_data无法解析");
        return true;
    }

    std::vector<std::string> productIds;
    for (const Json& ad : ads.array_items())
        productIds.push_back(ad["productId"].string_value());
    TorvaneFile::getInstance()->addAdPackages(productIds);

    for (const Json& ad : ads.array_items()) {
        if (_records.size() == kMostAds * kTurnsPerAd) {
            engine::logError("The house-ad list of %s names more than %zu ads; the rest are left out",
                             _placementId.c_str(), kMostAds);
            break;
        }
        const std::string& productId = ad["productId"].string_value();
        const std::string& url = ad["Path"].string_value();
        if (TorvanePlatform::getInstance()->isInstalledApp(productId)) {
            TorvaneTool::AdLog("TorvaneAd_已安装，跳过:%s", productId.c_str());
        } else if (const auto folder = sdk::HouseAdFolder::ofUrl(url)) {
            const Json::array record{productId, ad["adsId"].string_value(), folder->exists() ? folder->name() : url};
            _records.insert(_records.end(), kTurnsPerAd, record);
        } else {
            TorvaneTool::AdLog("TorvaneAd_资源地址无效，跳过:%s", url.c_str());
        }
    }
    return true;
}

void TorvaneAd::_storeList() const {
    const std::string text = Json(_records).dump();
    TorvaneTool::AdLog("TorvaneAd_mAdDataArray:%s", text.c_str());
    TorvaneFile::getInstance()->setAdDataArrayString(_placementId, text);
}

void TorvaneAd::showAd(int index) {
    const Json* adsId = _field(index, kAdsId);
    if (!adsId)
        return;
    const std::string impression = getShowAdUrl(_placementId, _deviceId, adsId->string_value());
    TorvaneTool::AdLog("TorvaneAd_showAdUrl:%s", impression.c_str());
    report(NET_ACT::HouseAdShow, impression);
}

void TorvaneAd::clickAd(int index) {
    const Json* adsId = _field(index, kAdsId);
    if (!adsId)
        return;
    const std::string productId = _field(index, kProductId)->string_value();
    const std::string click = getClickAdUrl(_placementId, _deviceId, adsId->string_value());
    TorvaneTool::AdLog("TorvaneAd_clickAdUrl:%s", click.c_str());
    report(NET_ACT::HouseAdClick, click);
    report(NET_ACT::HouseAdClickTracking, getClickAdUrl_s2s(productId, _placementId, _deviceId, adsId->string_value()));
    TorvanePlatform::getInstance()->showMarketForTorvane(productId);
}

std::string TorvaneAd::getRequestAdUrl(const std::string& placementId, const std::string& screen,
                                       const std::string& deviceId) {
    TorvaneTool::AdLog("TorvaneAdMin_getRequestAdUrl:%d", launchDay());
    const std::string text = requestText(placementId, deviceId,
                                         {{"adPList", TorvaneAdController::getInstance()->getInstalledAdArray()},
                                          {"screen", screen},
                                          {"sdkVersion", kSdkVersion}});
    TorvaneTool::AdLog("TorvaneAd_requestAdData:%s", text.c_str());
    return TorvaneTool::getInstance()->encrypt(text);
}

std::string TorvaneAd::getShowAdUrl(const std::string& placementId, const std::string& deviceId,
                                    const std::string& adsId) {
    const std::string text = requestText(placementId, deviceId, {{"adsId", adsId}, {"cmd", "Impressions"}});
    TorvaneTool::AdLog("TorvaneAdUrl_ShowAdUrl:%s", text.c_str());
    return TorvaneTool::getInstance()->encrypt(text);
}

std::string TorvaneAd::getClickAdUrl(const std::string& placementId, const std::string& deviceId,
                                     const std::string& adsId) {
    const std::string text = requestText(placementId, deviceId, {{"adsId", adsId}, {"cmd", "Click"}});
    TorvaneTool::AdLog("TorvaneAdUrl_ClickAdUrl:%s", text.c_str());
    return TorvaneTool::getInstance()->encrypt(text);
}

std::string TorvaneAd::getClickAdUrl_s2s(const std::string& productId, const std::string& placementId,
                                         const std::string& deviceId, const std::string& adsId) {
    const std::pair<const char*, std::string> fields[] = {
        {"&placementId=", placementId},
        {"&adsId=", adsId},
        {"&pn=", productId},
        {"&lan=", TorvaneTool::getInstance()->getCurrentLanguageCode()},
        {"&country=", TorvanePlatform::getInstance()->getCountryCode()},
        {"&launchDay=", std::to_string(launchDay())},
        {"&maxLevel=", std::to_string(TorvaneFile::getInstance()->getMaxLevel())},
    };
    // The scrambled form is safe in an address as it is.
    std::string query = "dd=" + TorvaneTool::getInstance()->encrypt(deviceId);
    for (const auto& [prefix, value] : fields)
        query += prefix + UrlEncodeHelper::url_encode(value);
    TorvaneTool::AdLog("TorvaneAdUrl_ClickAdUrl_s2s:%s", query.c_str());
    return query;
}
