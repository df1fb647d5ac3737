/*
 * Sends three ad reports through one helper: the valuable user, the shows of an earlier day, and
 * each single show. `sendAdPositionShow` first books the show under its day, which may send the
 * earlier day's count, and then reports the placement. The day counts, the last reported day and
 * the valuable-user flag are kept by `TorvaneFile`, while the counts per placement live in memory
 * and start again with each process.
 */
#include "TorvaneSdk/TorVaneClass/stats/TorvaneAdStatistics.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"
#include "engine/core/Encoding.h"

using json11::Json;

namespace {

constexpr int kClicksOfValuableUser = 10;
constexpr int kResends = 1;
constexpr int kResendDelaySec = 5;
/// The whole body with which the ad-position endpoints say yes.
constexpr std::string_view kCounted = "1";

void send(NET_ACT act, const std::string& data, const TorvaneNet::Callback& onReply) {
    TorvaneNet::getInstance()->sendHttp(act, data, onReply, kResends, kResendDelaySec);
}

// Encoded because the bodies are `name=value` pairs, in which a bare `&` or `=` would break the
// value apart.
std::string encodedPackageName() {
    return engine::percentEncode(TorvanePlatform::getInstance()->getPackageName());
}

/// The first show of a new day reports the count of the last day that had any.
void countShowOfDay() {
    TorvaneFile* file = TorvaneFile::getInstance();
    const int day = TorvaneTool::getInstance()->getIntervalDayForFirstLaunch();
    const int shows = file->getAdShowForDay(day) + 1;
    file->setAdShowForDay(day, shows);
    const int lastDay = file->getLastSendAdShowDay();
    TorvaneTool::Log("ad positions: show %d of day %d, last reported day %d", shows, day, lastDay);

    // 0 stands for no day noted yet. The present day then becomes the one to report later, without
    // any reply.
    if (lastDay == 0)
        file->setLastSendAdShowDay(day);
    if (lastDay == 0 || lastDay == day) {
        TorvaneTool::Log("ad positions: no earlier day to report");
        return;
    }
    // With day 3 noted at 12 shows, the first show on day 5 sends times=12 and spareDay=3. Until a
    // reply accepts it, each further show sends it again.
    const std::string data = format("packname=%s&times=%d&spareDay=%d", encodedPackageName().c_str(),
                                    file->getAdShowForDay(lastDay), lastDay);
    // `day` is captured rather than asked for again, since the reply may come after the day has
    // changed. The later day would then be noted, and the count of this one would never be
    // reported.
    send(NET_ACT::AdShowsOfDay, data, [file, day](const std::string& reply) {
        if (reply != kCounted)
            return;
        TorvaneTool::Log("ad positions: the day's count was accepted");
        file->setLastSendAdShowDay(day);
    });
}

} // namespace

TorvaneAdStatistics* TorvaneAdStatistics::getInstance() {
    static auto* const instance = new TorvaneAdStatistics;
    return instance;
}

void TorvaneAdStatistics::sendAdVipUser() {
    TorvaneFile* file = TorvaneFile::getInstance();
    // The flag is set by an accepting reply and not by the sending, so until then each further
    // click sends the report once more.
    if (file->getAdVipUserSend() || file->getTotalInterstitialAdClickNum() < kClicksOfValuableUser)
        return;

    const Json report =
        Json::object{{"gghm", file->getDeviceId()}, {"pn", TorvanePlatform::getInstance()->getPackageName()}};
    const std::string text = report.dump();
    TorvaneTool::Log("sendAdVipUser_data_decrypt:%s", text.c_str());
    const std::string scrambled = TorvaneTool::getInstance()->encrypt(text);
    TorvaneTool::Log("sendAdVipUser_data_encrypt:%s", scrambled.c_str());

    send(NET_ACT::AdVipUser, scrambled, [file](const std::string& reply) {
        TorvaneTool::Log("responseStr:%s", reply.c_str());
        if (stats::isAccepted(reply))
            file->setAdVipUserSend();
    });
}

void TorvaneAdStatistics::sendAdPositionShow(const std::string& placement) {
    if (!_reportsPositions)
        return;
    countShowOfDay();

    // The third show of "home" in this process is reported as home_3. A new placement starts from
    // 0 in the map, so its first show is number 1.
    const std::string position = format("%s_%d", placement.c_str(), ++_showsByPlacement[placement]);
    const std::string data =
        format("packname=%s&pos=%s", encodedPackageName().c_str(), engine::percentEncode(position).c_str());
    // The number went up before the sending, so a refused show is not repeated and its number is
    // simply passed over.
    send(NET_ACT::AdPositionShow, data, [position](const std::string& reply) {
        if (reply == kCounted)
            TorvaneTool::Log("ad positions: %s was accepted", position.c_str());
    });
}
