/*
 * Decides from the time of the last accepted report whether a kind may go out again. A sender asks
 * `isSendCheckOk` first and calls `onSendSuccess` once the gateway has accepted; without that
 * second call the kind is never held back. The times live in memory only, so a new process starts
 * with every kind free.
 */
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"

#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/stats/Days.h"

namespace {

constexpr int kUnthrottledStartSec = 600;
/// On the day of the first launch and the day after it.
constexpr int kEarlyGapSec = 300;
constexpr int kLaterGapSec = 600;

} // namespace

ServerSendController* ServerSendController::getInstance() {
    static auto* const instance = new ServerSendController;
    return instance;
}

// The day is derived from the second, which works because `_firstLaunchSec` is declared first in
// the class.
ServerSendController::ServerSendController()
    : _firstLaunchSec(storedSecond(TorvaneFile::getInstance()->getFirstLaunchSec())),
      _firstLaunchDay(stats::dayOf(_firstLaunchSec)) {}

bool ServerSendController::isSendCheckOk(SERVER_TYPE kind) const {
    return isSendCheckOk(_lastSuccess.at(kind), _firstLaunchSec, _firstLaunchDay, nowSeconds());
}

bool ServerSendController::isSendCheckOk(std::int64_t lastSuccess, std::int64_t firstLaunchSec, int firstLaunchDay,
                                         std::int64_t now) {
    if (lastSuccess == 0)
        return true;
    const int daysSinceFirstLaunch = stats::dayOf(now) - firstLaunchDay;
    if (daysSinceFirstLaunch == 0 && now - firstLaunchSec <= kUnthrottledStartSec)
        return true;
    // On the first two days a report accepted 300 seconds ago still holds the next one back, and
    // one of 301 seconds ago does not.
    return now - lastSuccess > (daysSinceFirstLaunch <= 1 ? kEarlyGapSec : kLaterGapSec);
}

void ServerSendController::onSendSuccess(SERVER_TYPE kind) {
    _lastSuccess[kind] = nowSeconds();
}

void ServerSendController::resetAllOnPause() {
    if (ad::AdUtils::shared()->getAdShowing())
        return;
    for (auto& [kind, second] : _lastSuccess)
        second = 0;
}
