// The three requests to the retention gateway, and what sets them off.
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/Days.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"

using engine::Payload;
using json11::Json;

namespace {

constexpr auto kThrottle = ServerSendController::SERVER_TYPE::Retention;
constexpr std::size_t kDailyValueCount = 5;
// Positions count from 1, so this equals the last position in the table of _fullReportValues and
// has to grow with it.
constexpr std::size_t kFullValueCount = 76;
constexpr int kResends = 1;
constexpr int kFullReportResends = 3;
constexpr int kResendDelaySec = 5;
constexpr int kDateResendDelaySec = 3;
constexpr int kConnected = 1;

std::string reportText(const Json::array& values) {
    return stats::closeArrayWith(Json::object{{"i", values}, {"p", TorvanePlatform::getInstance()->getPackageName()}});
}

/// Model, resolution, language, country and system release.
using DeviceTexts = std::array<std::string, 5>;

// The country falls back to the device's own country code when the platform's first answer is
// empty. The order of the five texts is the order in which the gateway receives them.
DeviceTexts describeDevice() {
    TorvanePlatform* platform = TorvanePlatform::getInstance();
    const std::string country = platform->getCountryCode();
    return {platform->getDeviceName(), platform->getDeviceResolution(),
            TorvaneTool::getInstance()->getCurrentLanguageCode(),
            country.empty() ? platform->getDeviceCountryCode() : country, platform->getAndroidVersion()};
}

/// Unlike the other gateways' test, this one ignores a fraction.
bool isAccepted(const std::string& reply) {
    // A status of 1.9 is cut to 1 and accepted. A reply that does not parse, lacks the field or
    // holds "1" as text reads as 0 and is refused.
    return Json::parse(reply)["status"].int_value() == 1;
}

} // namespace

void TorvaneRetained::_listenForEvents() {
    engine::Events& events = engine::events();
    // This sends the form that is not full, so even when it is accepted, today's full report stays
    // due and still goes out on a later pause or resume.
    events.listen(this, "NetworkOnChange", [this](const Payload& state) {
        if (string2Int(state.text()) == kConnected && isIntervalSendDayFinished())
            sendRequest(/*full=*/false);
    });
    events.listen(this, "resetSendDay", [this](const Payload&) { resetSendDay(); });
    events.listen(this, "handSendRequest", [this](const Payload&) { handSendRequest(); });
    // The reset has to come first: handSendRequest sends nothing once today's report has been
    // accepted.
    events.listen(this, "resetSendDayAndhandSendRequest", [this](const Payload&) {
        resetSendDay();
        handSendRequest();
    });
}

void TorvaneRetained::applicationOnResume() {
    if (isIntervalSendDayFinished()) {
        // Without a login date the date is asked for directly, which avoids the throttle check at
        // the top of sendRequest. The reply then sends the report itself.
        if (getServerLoginDate() != 0)
            sendRequest(/*full=*/true);
        else
            saveTimeForServer();
    }
    enterGame();
}

void TorvaneRetained::applicationOnPause() {
    exitGame();
    handSendRequest();
}

void TorvaneRetained::handSendRequest() {
    if (isIntervalSendDayFinished())
        sendRequest(/*full=*/true);
}

void TorvaneRetained::saveTimeForServer() {
    if (_isAskingForDate)
        return;
    // Calls that arrive while the request is under way return above, so the date is not asked for
    // twice at once. The reply clears the flag as its last step.
    _isAskingForDate = true;

    // With a usable date, the reply stores it and goes straight on to the full report. With a date
    // of 0, sendRequest finds none and calls saveTimeForServer again, which returns at once
    // because the flag is still set; the next trigger can then ask afresh.
    const auto onReply = [this](const std::string& reply) {
        const std::int64_t date = Json::parse(reply)["data"].int64_value();
        if (date < 0 || date > kLastStoredSecond)
            engine::logError("the retention gateway's date %lld is no time; it is asked for again",
                             static_cast<long long>(date));
        putServerLoginDate(date);
        // Still flagged as asking, so that a reply without a date does not set off the next request.
        sendRequest(/*full=*/true);
        _isAskingForDate = false;
    };
    TorvaneNet::getInstance()->sendHttp(NET_ACT::RetentionServerTime, "", onReply, kResends, kDateResendDelaySec);
}

// The report describes _lastLoginDay, not today. That day moves on to today only when the gateway
// accepts, so a refused report leaves the same day to be described next time.
void TorvaneRetained::sendEverydayRequest() {
    if (getServerLoginDate() == 0)
        return;
    const int today = stats::today();
    // Held in 64 bits for the multiplication below. With a first day of 19000, a last day of 19003
    // and a server date of 1700000000, the interval day is 3 and the reported second is 1700000000
    // + 3 * 86400 = 1700259200.
    const std::int64_t intervalDay = getIntervalLoginDayForDay(_lastLoginDay);

    const stats::Position table[] = {
        {1, "today", today},
        {2, "the reported day in server time", getServerLoginDate() + intervalDay * stats::kSecondsPerDay},
        {3, "its use seconds", getUseSecForDay(_lastLoginDay)},
        {4, "its logins", getLoginNumForDay(_lastLoginDay)},
        {5, "user group", _group},
    };
    // The day is captured when the request is sent, so a reply that arrives after midnight still
    // records the day that the report named as today.
    const auto onReply = [this, today](const std::string& reply) {
        if (isAccepted(reply))
            setLastLoginDay(today);
    };
    TorvaneNet::getInstance()->sendHttp(NET_ACT::RetentionDaily, reportText(stats::positional(kDailyValueCount, table)),
                                        onReply, kResends, kResendDelaySec);
}

void TorvaneRetained::sendRequest(bool full) {
    // Checked before anything else, so a report that is held back neither asks for the date nor
    // marks the bitmap.
    if (!ServerSendController::getInstance()->isSendCheckOk(kThrottle))
        return;
    if (getServerLoginDate() == 0) {
        saveTimeForServer();
        return;
    }
    // The bitmap is settled before _fullReportValues copies it, so a full report already contains
    // today's mark.
    if (full)
        createReturnArray();
    else
        freshReturnArray(getCurIntervalLoginDay());

    const std::string deviceId = isSendGoogleIdFinished() ? "" : TorvaneFile::getInstance()->getDeviceId();
    // Whether the id went along is fixed at sending time. If the id was empty then, acceptance
    // must not mark it as sent, or later reports would leave it out for good.
    const auto onReply = [this, full, carriedDeviceId = !deviceId.empty()](const std::string& reply) {
        if (isAccepted(reply))
            _onFullReportAccepted(full, carriedDeviceId);
    };
    // The opening bracket here belongs to the array whose remaining text and end come from
    // reportText.
    TorvaneNet::getInstance()->post(NET_ACT::RetentionReport,
                                    "act=304&data=[" + reportText(_fullReportValues(deviceId)), onReply,
                                    kFullReportResends, kResendDelaySec);
}

// Runs for both forms of the report. Both carry the device texts and possibly the id, so either
// may mark those as delivered, but only the full form settles today's send day.
void TorvaneRetained::_onFullReportAccepted(bool full, bool carriedDeviceId) {
    if (!isSendDeviceInfoFinished())
        setSendDeviceInfoFinished();
    if (carriedDeviceId && !isSendGoogleIdFinished())
        setSendGoogleIdFinished();
    if (full)
        setSendDay();
    ServerSendController::getInstance()->onSendSuccess(kThrottle);
}

Json::array TorvaneRetained::_fullReportValues(const std::string& deviceId) {
    TorvaneFile* file = TorvaneFile::getInstance();
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    const gtuser2::GTUser* usage = gtuser2::GTUser::getInstance();

    // A list has room for its elements before the next listed position: ten bitmap words fit 3 to
    // 12, and five device texts fit 15 to 19. Once the device texts have been delivered, five
    // empty ones take their place, so the length stays the same. Changing the size of either array
    // means moving the positions after it.
    const stats::Position table[] = {
        {1, "install id", getRandomUUID()},
        {2, "server login date", getServerLoginDate()},
        {3, "return bitmap", stats::toJson(_returnBitmap)},
        {13, "first app version", _firstVersionCode},
        {14, "app version", TorvanePlatform::getInstance()->getAppVersion()},
        {15, "device", stats::toJson(isSendDeviceInfoFinished() ? DeviceTexts{} : describeDevice())},
        {20, "channel", source->getCurrentChannel()},
        {21, "device id", deviceId.empty() ? "" : TorvaneTool::getInstance()->encrypt(deviceId)},
        {22, "sub-channel origin", source->getCurrentSubChannelFrom()},
        {23, "sub-channel creative", source->getCurrentSubChannelCreative()},
        {24, "install-source country", source->getCurrentCountry()},
        {25, "install-source price", source->getCurrentPrice()},
        {26, "ad-value country", ad::AdWorthUtils::getInstance()->getCountry()},
        {38, "ad figures", stats::toJson(stats::adFigures())},
        {62, "uses", usage->getUserTotalUseCount()},
        {63, "days of use", usage->getUserTotalUseDays()},
        {64, "sum paid", _f2i_1000(usage->getUserTotalPaySum())},
        {65, "payments", usage->getUserTotalPayCount()},
        {66, "gems spent", usage->getUserTotalCostGems()},
        {67, "gems got", usage->getUserTotalGotGems()},
        {68, "level starts", file->gLSN()},
        {69, "level finishes", file->gLFN()},
        {70, "chances to show an ad", file->gASSN()},
        {71, "interstitial clicks", file->getTotalInterstitialAdClickNum()},
        {72, "device memory", _deviceMemory},
        {73, "play seconds", file->getGameTotalTimeSec()},
        {74, "highest level", file->getMaxLevel()},
        {75, "ad shows", file->getTotalAdShowNum()},
        {76, "user group", _group},
    };
    return stats::positional(kFullValueCount, table);
}

int TorvaneRetained::_f2i_1000(float value) {
    return stats::thousandths(value);
}
