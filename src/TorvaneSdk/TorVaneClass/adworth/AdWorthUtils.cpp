#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/ad/AdBidderFactory.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/core/Encoding.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"

#include <algorithm>

using namespace engine;
using json11::Json;

namespace ad {
namespace {

constexpr const char* kService1CountryKey = "awu_2oi2_ci1";
constexpr const char* kService2CountryKey = "awu_2oi2_ci2";
constexpr const char* kService3CountryKey = "awu_2oi2_ci3";
/// One table, whichever country it was fetched for.
constexpr const char* kServerTableKey = "awu_2oi2_sc2";
constexpr const char* kTableAsset = "ad_worth.json";

// A service names a country in a few hundred bytes. A real eCPM answer prices a few dozen ad keys, and the shipped
// table ten for each country; the table is kept in the store and read whole at every start.
constexpr sdk::OutsideBound kCountryAnswer{"geolocation answer", 16 << 10};
constexpr sdk::OutsideBound kEcpmAnswer{"eCPM answer", 256 << 10};
constexpr std::size_t kMostTableKeys = 2000;
constexpr sdk::OutsideBound kMostTable{"eCPM table", 256 << 10};
/// Of an entry's text beside its key: the colon, the comma, and the longest number that the writer gives.
constexpr std::size_t kBytesBesideAKey = 2 + 23;

/// A GET whose failure is dropped without a retry.
void fetch(std::string url, const sdk::OutsideBound& bound, std::function<void(const std::string& body)> onBody) {
    HttpRequest request;
    request.url = std::move(url);
    sdk::limitReply(request, bound);
    http().send(std::move(request), [bound, onBody = std::move(onBody)](const HttpReply& reply) {
        if (reply.isOk())
            onBody(reply.body);
        else
            sdk::wasStoppedAtBound(reply, bound);
    });
}

/// The size of the table's text, as the store will hold it.
class TableBytes {
public:
    /// Whether `adKey` can join the table within its bounds; it is counted when it can.
    bool admit(const std::string& adKey) {
        const std::size_t cost = Json(adKey).dump().size() + kBytesBesideAKey;
        if (_keys == kMostTableKeys || _bytes + cost > kMostTable.mostBytes)
            return false;
        ++_keys;
        _bytes += cost;
        return true;
    }

private:
    std::size_t _keys = 0;
    std::size_t _bytes = 0;
};

std::optional<std::string> countryCodeOf(const Json& place) {
    const auto code = place.object_items().find("country_code");
    return code == place.object_items().end() ? std::nullopt : std::optional(code->second.string_value());
}

std::optional<std::string> readService1(const std::string& body) {
    const Json answer = Json::parse(body);
    return answer["status"].string_value() == "success" ? countryCodeOf(answer["data"]["geo"]) : std::nullopt;
}

std::optional<std::string> readService2(const std::string& body) {
    return countryCodeOf(Json::parse(body));
}

std::optional<std::string> readService3(const std::string& body) {
    constexpr std::size_t kFewestFields = 4;
    const std::vector<std::string> fields = split1(body, ";");
    return fields.size() < kFewestFields ? std::nullopt : std::optional(fields[1]);
}

} // namespace

AdWorthUtils* AdWorthUtils::getInstance() {
    static AdWorthUtils* instance = nullptr;
    if (!instance) {
        instance = new AdWorthUtils;
        instance->_init();
    }
    return instance;
}

void AdWorthUtils::refreshOnCountryChanged(const std::string& /*country*/) {
    _init();
}

void AdWorthUtils::_init() {
    if (!TorvaneAppConfig::getInstance()->isUseAdSdk())
        return;
    _readCountry();
    if (_country.empty())
        return;
    const Table saved = _readFromServerSaved();
    _parseJsonObject(saved.empty() ? _readFromApp() : saved);
}

void AdWorthUtils::_readCountry() {
    const std::string known[] = {
        adsource::AdSourceUtils::getInstance()->getCountryCode(),
        store().getString(kService1CountryKey),
        store().getString(kService2CountryKey),
        store().getString(kService3CountryKey),
    };
    for (const std::string& country : known) {
        if (!country.empty() && country != _country)
            return _onCountryReallyChanged(country);
    }
    _getCountryFromIp1();
    _getCountryFromIp2();
    _getCountryFromIp3();
}

void AdWorthUtils::_onCountryReallyChanged(const std::string& country) {
    _country = country;
    AdWorthLogSender::getInstance()->onAdWorthCountryGot(country);
    readEcpmFromServer();
}

void AdWorthUtils::_getCountryFromIp1() {
    _askForCountry(sdk::settings().geolocationHost1 + "/geo.json", kService1CountryKey, readService1);
}

void AdWorthUtils::_getCountryFromIp2() {
    _askForCountry(sdk::settings().geolocationHost2 + "/json/", kService2CountryKey, readService2);
}

void AdWorthUtils::_getCountryFromIp3() {
    _askForCountry(sdk::settings().geolocationHost3 + "/self", kService3CountryKey, readService3);
}

void AdWorthUtils::_askForCountry(const std::string& url, const char* storeKey, CountryReader read) {
    fetch(url, kCountryAnswer, [this, storeKey, read](const std::string& body) {
        const std::optional<std::string> country = read(body);
        if (!country)
            return;
        store().setString(storeKey, *country);
        // The chain passes over an empty code, so a refresh for one would ask the services again without end.
        if (!country->empty() && *country != _country)
            refreshOnCountryChanged(*country);
    });
}

void AdWorthUtils::readEcpmFromServer() {
    if (_country.empty())
        return;
    const std::string package = TorvanePlatform::getInstance()->getPackageName();
    const std::string query = "packagename=" + percentEncode(package) + "&country=" + percentEncode(_country);
    fetch(sdk::settings().ecpmHost + "/pelmora/getecpm.php?" + query, kEcpmAnswer, [this](const std::string& body) {
        if (const auto answer = sdk::parseJson(body))
            _mergeServerTable(*answer);
    });
}

void AdWorthUtils::_mergeServerTable(const Json& answer) {
    Table merged;
    for (const char* network : {"Adwords", "Facebook"}) {
        for (const auto& [adKey, ecpm] : answer[network].object_items())
            merged[adKey] = ecpm.number_value();
    }
    TableBytes bytes;
    if (!std::ranges::all_of(merged, [&](const auto& entry) { return bytes.admit(entry.first); }))
        return sdk::logRefused(kMostTable);
    // The keys of earlier answers stay for as long as there is room; the answer's own come first.
    std::size_t leftOut = 0;
    for (const auto& [adKey, ecpm] : _ecpmByKey) {
        if (merged.contains(adKey))
            continue;
        if (bytes.admit(adKey))
            merged[adKey] = ecpm;
        else
            ++leftOut;
    }
    if (leftOut > 0)
        logError("The eCPM table is at its bound of %zu keys or %zu bytes; %zu earlier keys are left out",
                 kMostTableKeys, kMostTable.mostBytes, leftOut);
    if (merged.empty())
        return;
    store().setString(kServerTableKey, Json(merged).dump());
    _parseJsonObject(merged);
}

AdWorthUtils::Table AdWorthUtils::_readFromServerSaved() const {
    // One stored before the table had a bound may be far larger; the next answer replaces it.
    const std::string text = store().getString(kServerTableKey, "{}");
    return sdk::isWithin(text, kMostTable) ? Json::parse(text).object_items() : Table();
}

AdWorthUtils::Table AdWorthUtils::_readFromApp() const {
    return Json::parse(files().readRequired(kTableAsset).value_or(""))["countries"][_country].object_items();
}

void AdWorthUtils::_parseJsonObject(const Table& table) {
    _ecpmByKey.clear();
    for (const auto& [adKey, ecpm] : table)
        _ecpmByKey[adKey] = sdk::finiteFloat(ecpm.number_value());
}

float AdWorthUtils::getEcpmForAdKey(const std::string& adKey) const {
    if (const AdBidder* bidder = AdBidderFactory::getInstance()->getBidder(adKey))
        return _ecpmOf(bidder->assignedAdKey());
    const std::size_t underscore = adKey.find('_');
    if (_ecpmByKey.contains(adKey) || underscore == std::string::npos)
        return _ecpmOf(adKey);
    return _ecpmOf(adKey.substr(underscore + 1));
}

float AdWorthUtils::_ecpmOf(const std::string& adKey) const {
    const auto found = _ecpmByKey.find(adKey);
    return found == _ecpmByKey.end() ? 0.0f : found->second;
}

void AdWorthUtils::hasDisplayPlacement(const std::string& adKey) {
    AdWorthDataUtils::getInstance()->addUserTotalAdWorthForAdType(adKey, getEcpmForAdKey(adKey));
}

} // namespace ad
