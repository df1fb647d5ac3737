// Mirrors the usage record to the statistics gateway.
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/DeviceIdUtils.h"
#include "TorvaneSdk/TorVaneClass/stats/GTDataUser.h"
#include "TorvaneSdk/TorVaneClass/stats/GameToolNet.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"
#include "engine/store/Store.h"

#include <algorithm>

using json11::Json;

namespace gtuser2 {
namespace {

constexpr auto kThrottle = ServerSendController::SERVER_TYPE::UsageSync;
constexpr int kPayloadVersion = 203;
/// After the first day this holds even when a move to the background has reset the throttle.
constexpr int kShortestSyncGapSec = 120;
/// The next sync carries the same days again.
constexpr int kResends = 0;
constexpr int kResendDelaySec = 5;

Json::object unsubmittedDays(const GTDataUser& user) {
    Json::object texts;
    for (int index = 0; index <= user.currentDayIndex; ++index) {
        const GTDataDay* day = user.days[index];
        if (day && day->played && user.submitted[index] == 0)
            texts[int2String(index)] = day->toJsonString();
    }
    return texts;
}

Json payloadOf(GTDataUser& user) {
    adsource::AdSourceUtils* source = adsource::AdSourceUtils::getInstance();
    ad::AdWorthDataUtils* adTotals = ad::AdWorthDataUtils::getInstance();
    return Json::object{
        {"days", unsubmittedDays(user)},
        {"pps", user.getPropsString()},
        {"dcl", user.getCustomIntsString()},
        {"flt", user.firstLoginTime},
        {"llt", nowSeconds()},
        {"di", DeviceIdUtils::getDeviceId()},
        {"ruid", user.randomId},
        {"lg", user.languageCode},
        {"cnt", ad::AdWorthUtils::getInstance()->getCountry()},
        {"lv", user.maxLevel},
        {"up", user.userGroup},
        {"pck", user.packageName},
        {"fst", user.firstAppVersion},
        {"lst", user.appVersion},
        {"device", user.deviceName},
        {"screen", user.screenResolution},
        {"osVersion", user.osVersion},
        {"channel", source->getCurrentChannel()},
        {"sc", source->getCurrentSubChannelFrom()},
        {"md", user.currentDayIndex},
        {"tm", user.totalPlaySeconds / 60.0},
        {"tuc", user.totalUseCount},
        {"tas", user.totalAdShows},
        {"v", kPayloadVersion},
        {"tp", user.totalPay},
        {"tpc", user.totalPayCount},
        {"fpl", user.firstPayLevel},
        {"gc", user.gemCount},
        {"tcg", user.totalGemsSpent},
        {"ci1", adTotals->getUserTotalAdShow()},
        {"ci2", stats::thousandths(adTotals->getUserTotalAdWorth())},
        {"ci3", user.customInts[2]},
        {"ci4", user.customInts[3]},
        {"ci5", user.customInts[4]},
        {"dbg", user.debugText},
    };
}

/// Attribution and retention have no timers of their own: they ride on the sync's throttle.
void promptOtherReporters() {
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    adsource::AdSourceUtils::getInstance()->sendLogs();
    TorvaneRetained::getInstance()->resetSendDay();
    TorvaneRetained::getInstance()->handSendRequest();
}

} // namespace

void GTUser::_sendDataToServer() {
    _checkUserTimeAndCount();
    _saveToFile();
    if (!_loadCurrentDayIndex() || !ServerSendController::getInstance()->isSendCheckOk(kThrottle))
        return;

    _saveSummary();
    promptOtherReporters();
    if (_isGTStatisticsUser())
        _sendPayload(payloadOf(*_user).dump());
}

bool GTUser::_isGTStatisticsUser() const {
    const bool isSampled = TorvaneFile::getInstance()->getGTStatisticsUserState() > 0;
    if (!isSampled)
        TorvaneTool::Log("usage: this install is not in the statistics sample");
    return isSampled;
}

void GTUser::_saveSummary() const {
    engine::Store& store = engine::store();
    store.setInt("gtu2128919_r_1", getUserTotalUseCount());
    store.setInt("gtu2128919_r_2", getUserTotalUseDays());
    store.setFloat("gtu2128919_r_3", static_cast<float>(stats::thousandths(getUserTotalPaySum()) / 1000.0));
    store.setInt("gtu2128919_r_4", getUserTotalPayCount());
    store.setInt("gtu2128919_r_5", getUserTotalCostGems());
    store.setInt("gtu2128919_r_6", getUserTotalGotGems());
}

void GTUser::_sendPayload(const std::string& payload) {
    const bool isRecent = _dayIndex > 0 && nowSeconds() - _lastAcceptedTime < kShortestSyncGapSec;
    if (isRecent || payload == _lastAcceptedPayload) {
        _pendingPayload.clear();
        return;
    }

    TorvaneTool::Log("sending gt2 saved data : %s", payload.c_str());
    _pendingPayload = payload;
    GameToolNet* net = GameToolNet::getInstance();
    net->sendHttp(
        NET_ACT::UsageSync, net->encrypt(payload),
        [this, sentOn = _dayIndex](const std::string& reply) { _onSyncReply(reply, sentOn); }, kResends,
        kResendDelaySec);
}

void GTUser::_onSyncReply(const std::string& reply, int sentOnDayIndex) {
    TorvaneTool::Log("usage: the sync was answered with %s", reply.c_str());
    if (!stats::isAccepted(reply)) {
        _pendingPayload.clear();
        return;
    }

    // Only a day that was over when the payload left has been reported whole.
    const int finishedDays = std::clamp(_dayIndex, 0, sentOnDayIndex);
    std::fill_n(_user->submitted.begin(), finishedDays, 1);
    _lastAcceptedPayload = _pendingPayload;
    _lastAcceptedTime = nowSeconds();
    _saveToFile();
    ServerSendController::getInstance()->onSendSuccess(kThrottle);
}

} // namespace gtuser2
