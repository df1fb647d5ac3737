/*
 * Sends a conversion in two chained requests, one for the time and one with the conversion itself.
 * The details wait in a map under a request number that the reply handlers carry, so several
 * conversions can be under way at once. An entry leaves the map when its second request is sent,
 * or when both time sources have failed. Either way ends in a report to the callback.
 */
#include "TorvaneSdk/TorVaneClass/AdSource/AdMobNetWork.h"

#include "TorvaneSdk/TorVaneClass/AdSource/ConversionAnswer.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "engine/core/Encoding.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

#include <algorithm>

using namespace engine;

namespace {

void report(AdMobCallback callback, AdMobResponseEvent outcome) {
    if (callback)
        callback(&outcome);
}

/// A real answer names one click of one campaign in well under a kilobyte; what it names is stored as a source.
constexpr sdk::OutsideBound kConversionAnswer{"conversion answer", 64 << 10};

// Only the value is encoded; the name goes in as it is. A value of "a&b" becomes "a%26b" and so
// cannot start a parameter of its own.
std::string field(const char* name, const std::string& value) {
    return formatText("&%s=%s", name, percentEncode(value).c_str());
}

} // namespace

AdMobNetWork* AdMobNetWork::getInstance(const std::string& developerToken, const std::string& linkId) {
    // The instance is never deleted, so the pointer to it that waiting replies hold stays valid.
    static auto* const instance = new AdMobNetWork(developerToken, linkId);
    return instance;
}

AdMobNetWork::AdMobNetWork(std::string developerToken, std::string linkId)
    : _developerToken(std::move(developerToken)), _linkId(std::move(linkId)) {}

void AdMobNetWork::SendAdMobEvent(const AdMobRequestEvent& event, const std::string& appVersion,
                                  const std::string& osVersion, const std::string& advertisingId,
                                  AdMobCallback callback) {
    const int requestNumber = ++_lastRequestNumber;
    // Stored before the time is asked for, since the replies look the number up with at(), which
    // throws when it is missing.
    _waitingForTime[requestNumber] = {event, appVersion, osVersion, advertisingId, callback};
    GetUnixTimeAndIP(requestNumber);
}

void AdMobNetWork::GetUnixTimeAndIP(int requestNumber, TimeSource source) {
    HttpRequest request;
    request.url = source == TimeSource::Outside ? sdk::settings().timeHost + "/api/ip"
                                                : sdk::settings().adTrackingHost + "/adtrack/www/wwwroot/getip.php";
    http().send(std::move(request), [this, source, requestNumber](const HttpReply& reply) {
        if (reply.isOk())
            PaseTimeSeverData(reply.body, source, requestNumber);
        else
            _onTimeFailed(source, requestNumber);
    });
}

void AdMobNetWork::PaseTimeSeverData(const std::string& body, TimeSource source, int requestNumber) {
    // A reply that is not JSON counts as a failed one, as if the request itself had not got
    // through.
    const auto answer = sdk::parseJson(body);
    if (!answer)
        return _onTimeFailed(source, requestNumber);
    // Past 2038 too, up to the last second that the SDK keeps.
    const std::int64_t unixTime = std::clamp<std::int64_t>(
        (*answer)[source == TimeSource::Outside ? "unixtime" : "time"].int64_value(), 0, kLastStoredSecond);
    // A reference into the map, valid until SendS2SRequest erases the entry. The URL is built
    // before that, and the callback is passed by value.
    const Conversion& conversion = _waitingForTime.at(requestNumber);
    SendS2SRequest(_urlFor(conversion, unixTime), conversion.callback, requestNumber);
}

void AdMobNetWork::_onTimeFailed(TimeSource source, int requestNumber) {
    if (source == TimeSource::Outside)
        return GetUnixTimeAndIP(requestNumber, TimeSource::Publisher);
    // Copied out before the entry goes. The entry goes before the report, so a callback that sends
    // another event finds the map already settled.
    const AdMobCallback callback = _waitingForTime.at(requestNumber).callback;
    _waitingForTime.erase(requestNumber);
    report(callback, adsource::conversionError("[err 5]: ip time"));
}

std::string AdMobNetWork::_urlFor(const Conversion& conversion, std::int64_t unixTime) const {
    const AdMobRequestEvent& event = conversion.event;
    std::string url = sdk::settings().conversionHost + "/pagead/conversion/app/1.0?dev_token=";
    url += percentEncode(_developerToken) + field("link_id", _linkId);

    // The doubled "&" and the fixed fraction of the timestamp are part of the wire format.
    if (event.GetEventType() == S2SEVENT_TYPE::Custom)
        url += "&&app_event_type=custom" + field("app_event_name", event.GetEventName());
    else
        url += field("app_event_type", event.GetEventName());
    url += field("rdid", conversion.advertisingId) + "&id_type=advertisingid&lat=0";
    url += field("app_version", conversion.appVersion) + field("os_version", conversion.osVersion);
    // A time of 1700000000 is written as 1700000000.123456.
    url += field("sdk_version", conversion.appVersion) +
           formatText("&timestamp=%lld.123456", static_cast<long long>(unixTime));
    // An amount of 0.99 is written as 0.9900; other types send no value.
    if (event.GetEventType() == S2SEVENT_TYPE::InAppPurchase)
        url += formatText("&value=%0.4f&currency_code=USD", event.GetEventParam1Float());
    return url;
}

void AdMobNetWork::SendS2SRequest(const std::string& url, AdMobCallback callback, int requestNumber) {
    HttpRequest request;
    request.url = url;
    request.body = "";
    sdk::limitReply(request, kConversionAnswer);
    // Holds the callback by itself, so the entry can be erased below without waiting for the
    // reply.
    http().send(std::move(request), [callback](const HttpReply& reply) {
        sdk::wasStoppedAtBound(reply, kConversionAnswer);
        report(callback, adsource::readConversionAnswer(reply));
    });
    _waitingForTime.erase(requestNumber);
}
