/*
 * Turns ad and app events into JSON field sets: each handler picks a record number and passes its
 * fields through _record, which adds the number and hands the result to _addOneLog, whose body
 * does nothing in this build. Two handlers consult the store first, so the registration flag and
 * the last country outlive a restart. The static helpers stand apart from this path and supply a
 * stored counter, a local time text and an HTTP post.
 */
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "engine/core/Clock.h"
#include "engine/net/Http.h"
#include "engine/store/Store.h"

#include <ctime>

using namespace engine;
using json11::Json;

namespace ad {
namespace {

// Installs already hold values under these names; under another name the registration flag would
// no longer be found and the user would be registered again.
constexpr const char* kRegisteredKey = "adwls_w10";
constexpr const char* kLogIndexKey = "adwls_w11";
constexpr const char* kLastCountryKey = "adwls_w12";

constexpr int kSdkVersion = 4;
constexpr int kLargestLogIndex = 2147483645;

constexpr int kLoaded = 1;
constexpr int kFailed = 2;
constexpr int kFailedWithMessage = 3;

constexpr int kBannerChance = 1;
constexpr int kInterstitialChance = 2;

} // namespace

// The numbers become the record's "id" and run from 1 to 11 in this order, so an entry put in the
// middle would renumber those after it.
enum class AdWorthLogSender::RecordId {
    Registration = 1,
    Country,
    LevelStart,
    AdLoad,
    AdShow,
    AdClick,
    InstallSource,
    ShowChance,
    Resume,
    Pause,
    Address,
};

AdWorthLogSender* AdWorthLogSender::getInstance() {
    static auto* const instance = new AdWorthLogSender;
    return instance;
}

void AdWorthLogSender::_record(RecordId id, Json::object fields) {
    fields["id"] = static_cast<int>(id);
    _addOneLog(std::move(fields));
}

void AdWorthLogSender::_registUser() {
    if (store().getBool(kRegisteredKey))
        return;
    // Set before the record is made, so a later call returns early whatever becomes of this
    // record.
    store().setBool(kRegisteredKey, true);
    TorvaneFile* file = TorvaneFile::getInstance();
    _record(RecordId::Registration, {{"first_ver", file->getFirstVersionCode()},
                                     {"first_login_time", storedSecond(file->getFirstLaunchSec())},
                                     {"sdk_ver", kSdkVersion}});
}

void AdWorthLogSender::onAdWorthCountryGot(const std::string& country) {
    // An empty country does not count as a repeat: it is stored and recorded on each call.
    if (!country.empty() && country == store().getString(kLastCountryKey))
        return;
    store().setString(kLastCountryKey, country);
    _record(RecordId::Country, {{"country", country}});
}

void AdWorthLogSender::onLevelStart(int level) {
    _record(RecordId::LevelStart, {{"level_id", level}});
}

void AdWorthLogSender::onAdLoadSuccessed(const std::string& adId) {
    _record(RecordId::AdLoad, {{"ad_id", adId}, {"result", kLoaded}});
}

void AdWorthLogSender::onAdLoadFailed(const std::string& adId, bool omitMessage, const std::string& message) {
    // The result number tells the two failures apart: 2 comes without a message, 3 with err_msg,
    // even when that text is empty.
    if (omitMessage)
        _record(RecordId::AdLoad, {{"ad_id", adId}, {"result", kFailed}});
    else
        _record(RecordId::AdLoad, {{"ad_id", adId}, {"result", kFailedWithMessage}, {"err_msg", message}});
}

void AdWorthLogSender::onAdShow(const std::string& adId) {
    _record(RecordId::AdShow, {{"ad_id", adId}});
}

void AdWorthLogSender::onAdClicked(const std::string& adId) {
    _record(RecordId::AdClick, {{"ad_id", adId}});
}

void AdWorthLogSender::onAdSourceGot(const std::string& api, const std::string& channel,
                                     const std::string& subChannelFrom, const std::string& subChannelCreative,
                                     const std::string& country, float price, const std::string& info) {
    _record(RecordId::InstallSource, {{"api", api},
                                      {"channel", channel},
                                      {"sub_channel_from", subChannelFrom},
                                      {"sub_channel_creative", subChannelCreative},
                                      {"country", country},
                                      {"price", price},
                                      {"info", info}});
}

void AdWorthLogSender::onAdShouldShow_Banner() {
    _record(RecordId::ShowChance, {{"ad_type", kBannerChance}});
}

void AdWorthLogSender::onAdShouldShow_Interstitial() {
    _record(RecordId::ShowChance, {{"ad_type", kInterstitialChance}});
}

void AdWorthLogSender::onAppResume() {
    _record(RecordId::Resume);
}

void AdWorthLogSender::onAppPause() {
    _record(RecordId::Pause);
}

void AdWorthLogSender::onGotIPAndServerTime(const std::string& ip, int /*serverTime*/) {
    _record(RecordId::Address, {{"ip", ip}});
}

int AdWorthLogSender::_logIndex() {
    const int last = store().getInt(kLogIndexKey);
    // After 7 comes 8, but after 2147483645 comes 0, so the addition cannot overflow.
    const int next = last < kLargestLogIndex ? last + 1 : 0;
    store().setInt(kLogIndexKey, next);
    return next;
}

std::string AdWorthLogSender::_localTime() {
    const std::time_t now = wallClock().unixSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime returns the length without the terminator, which becomes the string's size; a text
    // too long for the buffer would give 0 and so an empty string.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %X", &local)};
}

void AdWorthLogSender::_postDataToServer(const std::string& address, const std::string& body,
                                         std::function<void()> onSuccess, std::function<void()> onFailure) {
    HttpRequest request;
    request.url = address;
    request.body = body;
    http().send(std::move(request),
                [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const HttpReply& reply) {
                    // The body must be exactly "ok"; the same word with a line break behind it
                    // counts as a failure. The chosen callable is tested first because calling an
                    // empty std::function throws.
                    if (const auto& outcome = reply.isOk() && reply.body == "ok" ? onSuccess : onFailure)
                        outcome();
                });
}

} // namespace ad
