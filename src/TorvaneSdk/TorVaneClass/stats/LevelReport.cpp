#include "TorvaneSdk/TorVaneClass/stats/LevelReport.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/stats/Reports.h"

using json11::Json;

namespace stats {
namespace {

constexpr std::size_t kEventValueCount = 30;
constexpr std::size_t kPlayerValueCount = 24;
constexpr int kResends = 1;
constexpr int kResendDelaySec = 5;

/// The gateway wants 0 and 1, not JSON's false and true.
int flag(bool value) {
    return value ? 1 : 0;
}

Json::array eventValues(const LevelEvent& event, const TorvaneLevelStatistics::LevelSpares& spares) {
    TorvaneFile* file = TorvaneFile::getInstance();
    const int type = static_cast<int>(event.type);
    const int previous = event.level - 1;
    const int previousAdClicks = file->getLevelAdClick(previous);

    const Position table[] = {
        {1, "level", event.level},
        {2, "app version", TorvaneUserData::getInstance()->getAppVersion()},
        {3, "mode", event.mode},
        {4, "event type", type},
        {5, "first such report", flag(file->getFirstLevelState(event.mode, event.level, type))},
        {6, "seconds in the level", event.seconds},
        {7, "seconds since the first launch", TorvaneTool::getInstance()->getIntervalSecForFirstLaunch()},
        {8, "results", toJson(event.results)},
        {13, "previous level was failed", flag(file->getLevelFailNum(previous) > 0)},
        {14, "previous level's ad clicks", previousAdClicks},
        {15, "first report of those clicks", flag(previousAdClicks > 0 && !file->getLevelAdClickSend(previous))},
        {17, "previous level was quit", flag(file->getLevelQuitNum(previous) > 0)},
        {21, "level spares", toJson(spares)},
    };
    return positional(kEventValueCount, table);
}

Json::array playerValues(const LevelEvent& event, const TorvaneLevelStatistics::PlayerSpares& spares) {
    TorvaneFile* file = TorvaneFile::getInstance();
    const TorvaneUserData* user = TorvaneUserData::getInstance();

    const Position table[] = {
        {1, "install id", user->getRandomUUID()},
        {2, "highest level", file->getMaxLevel()},
        {3, "ad shows", file->getTotalAdShowNum()},
        {4, "interstitial clicks", file->getTotalInterstitialAdClickNum()},
        {5, "last result", event.results.back()},
        {6, "app version", user->getAppVersion()},
        {7, "seconds since the first launch", TorvaneTool::getInstance()->getIntervalSecForFirstLaunch()},
        {9, "banner clicks", file->getTotalBannerAdClickNum()},
        {10, "valid interstitial clicks", file->getTotalInterstitialAdValidClickNum()},
        {11, "valid AdMob interstitial clicks", file->getTotalInterstitialAdValidClickNum_admob()},
        {12, "valid Facebook interstitial clicks", file->getTotalInterstitialAdValidClickNum_facebook()},
        {13, "AdMob interstitial clicks", file->getTotalInterstitialAdClickNum_admob()},
        {14, "player spares", toJson(spares)},
        {21, "mode", event.mode},
        {22, "first app version", user->getFirstAppVersion()},
        {23, "Facebook interstitial clicks", file->getTotalInterstitialAdClickNum_facebook()},
    };
    return positional(kPlayerValueCount, table);
}

Json::array scrambledDevice() {
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    Json::array texts;
    for (const std::string& text : {user->getAndroidVersion(), user->getDeviceName(), user->getDeviceResolution(),
                                    user->getCurrentLanguageCode(), user->getCountryCode()})
        texts.emplace_back(TorvaneTool::getInstance()->encrypt(text));
    return texts;
}

void markReported(const LevelEvent& event) {
    TorvaneFile* file = TorvaneFile::getInstance();
    file->setFirstLevelState(event.mode, event.level, static_cast<int>(event.type));
    file->setLevelAdClickSendFinished(event.level - 1);
    file->setLevelAdClick(event.level - 1, 0);
    file->setDeviceInfoSendFinish_levelStatistics(true);
}

} // namespace

void sendLevelReport(const LevelEvent& event, const TorvaneLevelStatistics& statistics) {
    TorvaneFile* file = TorvaneFile::getInstance();
    Json::object report{
        {"p", TorvanePlatform::getInstance()->getPackageName()},
        {"f", eventValues(event, statistics.getLevelGameSpareList())},
        {"g", playerValues(event, statistics.getPlayerGameSpareList())},
        {"rl", event.tag},
    };
    if (!file->isDeviceInfoSendFinished_levelStatistics())
        report["h"] = scrambledDevice();
    if (!event.playRecord.empty() && !file->isSendScreenRecordFinished(event.level))
        report["r"] = TorvaneTool::getInstance()->compress(event.playRecord);

    const auto onReply = [event](const std::string& reply) {
        if (isAccepted(reply))
            markReported(event);
    };
    TorvaneNet::getInstance()->sendHttp(NET_ACT::LevelReport, closeArrayWith(report), onReply, kResends,
                                        kResendDelaySec);
}

} // namespace stats
