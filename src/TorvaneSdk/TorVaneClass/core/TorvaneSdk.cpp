#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"

#include "TorvaneSdk/TorVaneClass/AdSource/AdSourceUtils.h"
#include "TorvaneSdk/TorVaneClass/Privacy/TorvaneLanguage.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/ad/AdUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "TorvaneSdk/TorVaneClass/core/UserBehaviorData.h"
#include "TorvaneSdk/TorVaneClass/stats/GTUser.h"
#include "TorvaneSdk/TorVaneClass/stats/ServerSendController.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneRetained.h"

#include <algorithm>

namespace {

constexpr const char* kLevelTimeMark = "LevelTotalTime";
constexpr const char* kShotTimeMark = "CurShootTime";
constexpr int kLongestPlaySpanSec = 36000;

/// Never negative, even when the clock has been set back.
int secondsSince(const char* mark) {
    return std::max(0, TorvaneTool::getInstance()->getIntervalTimeForStart(mark));
}

void startPlaySpan() {
    TorvaneTool::getInstance()->setStartTime(TorvaneSdk::kPlayTimeMark);
}

void bookPlaySpan() {
    const int seconds = std::min(secondsSince(TorvaneSdk::kPlayTimeMark), kLongestPlaySpanSec);
    TorvaneFile::getInstance()->addGameTotalTimeSec(seconds);
    TorvaneUserData::getInstance()->addCurPlayGameTimeSec(seconds);
}

void recordLaunch() {
    TorvaneFile* file = TorvaneFile::getInstance();
    if (file->getFirstLaunchMin() == 0)
        file->saveCurTimeToFirstLaunchMin();
    if (file->getFirstLaunchSec() == 0)
        file->saveCurTimeToFirstLaunchSec();
    if (file->getFirstVersionCode() == 0)
        file->saveFirstVersionCode();
    file->addLoginGameNum();
    TorvaneUserData::getInstance()->setCurLoginGameTimeSec(
        static_cast<int>(TorvaneTool::getInstance()->getCurTimeSec()));
}

// The order matters: each part reads what the ones before it have loaded.
void startStatisticsAndAds(int group) {
    ad::AdWorthUtils::getInstance();
    ad::AdWorthDataUtils::getInstance();
    ad::AdWorthEventUtils::getInstance()->_init();
    TorvaneRetained::getInstance()->init();
    gtuser2::GTUser::getInstance()->setup(group);
    adsource::AdSourceUtils::getInstance()->requestAllSource();
    TorvaneRetained::getInstance()->setGroup1_10(group);
    ad::AdUtils::shared()->init();
    if (TorvaneAppConfig::getInstance()->isUseAdSdk())
        ad::AdWorthUtils::getInstance()->readEcpmFromServer();
}

} // namespace

TorvaneSdk* TorvaneSdk::getInstance() {
    static auto* const instance = new TorvaneSdk;
    return instance;
}

void TorvaneSdk::init(TorvaneDelegate* delegate, int levelType, int group) {
    _delegate = delegate;
    TorvaneAppConfig::getInstance();
    TorvaneServerConfig::getInstance()->init();
    TorvanePlatform::getInstance()->setGameLaunchFinished();
    TorvaneLanguage::getInstance()->init();
    recordLaunch();

    startStatisticsAndAds(group);
    if (TorvaneFile::getInstance()->isFirstLaunchGame())
        TorvaneLevelStatistics::getInstance()->statistics_levelStart(levelType, 0);
    TorvanePlatform::getInstance()->setReturnLevelType(levelType);

    startPlaySpan();
    requestConfigDataFromServer();
    UserBehaviorData::getInstance()->sendUserInfo();
    UserBehaviorData::getInstance()->sendGameOutInfo(/*first=*/true);
    TorvaneRetained::getInstance()->applicationOnResume();
    ad::AdWorthEventUtils::getInstance()->sendTotalWorthForEventByGame();
}

void TorvaneSdk::applicationDidEnterBackground() {
    ServerSendController::getInstance()->resetAllOnPause();
    ad::AdUtils::shared()->onPause();
    gtuser2::GTUser::getInstance()->onPause();
    ad::AdWorthLogSender::getInstance()->onAppPause();
    bookPlaySpan();
    UserBehaviorData::getInstance()->sendUserInfo();
    UserBehaviorData::getInstance()->sendGameOutInfo(/*first=*/false);
    TorvaneRetained::getInstance()->applicationOnPause();
}

void TorvaneSdk::applicationWillEnterForeground() {
    ad::AdUtils::shared()->onResume();
    gtuser2::GTUser::getInstance()->onResume();
    ad::AdWorthLogSender::getInstance()->onAppResume();
    startPlaySpan();
    TorvaneRetained::getInstance()->applicationOnResume();
}

void TorvaneSdk::levelStart(int level) {
    TorvaneTool::getInstance()->setStartTime(kLevelTimeMark);
    TorvaneFile::getInstance()->addPlayNumForLevel(level);
    UserBehaviorData::getInstance()->level = {};
}

void TorvaneSdk::levelEnd(int /*level*/, int result) {
    const int levelSeconds = secondsSince(kLevelTimeMark);
    TorvaneFile::getInstance()->addLevelTotalTimeSec(levelSeconds);
    bookPlaySpan();
    startPlaySpan();

    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    behavior->level.gameState = result;
    behavior->level.playSeconds = levelSeconds;
    behavior->sendPlayLevelInfo();
}

void TorvaneSdk::levelShootStart() {
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    ++behavior->level.shotSteps;
    TorvaneTool::getInstance()->setStartTimeMsec(kShotTimeMark);
    behavior->level.playSeconds = secondsSince(kLevelTimeMark);
    behavior->resetCurMoveTimeMsecString();
    behavior->shot = {};
}

void TorvaneSdk::levelShootEnd() {
    UserBehaviorData* behavior = UserBehaviorData::getInstance();
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    const int level = user->getCurLevel();
    const int milliseconds = TorvaneTool::getInstance()->getIntervalTimeMsecForStart(kShotTimeMark);
    behavior->addLevelInfoForShootStep(level, user->getPlayNumForLevel(level), behavior->describeShot(milliseconds));
    behavior->resetCurAreaVer2();
}

void TorvaneSdk::setLogMode(bool on) {
    TorvaneTool::SetLogMode(on);
    TorvanePlatform::getInstance()->setLogMode(on);
}

bool TorvaneSdk::isLogMode() const {
    return TorvaneTool::IsLogMode();
}

void TorvaneSdk::requestDeviceId() {
    if (TorvaneFile::getInstance()->getDeviceId().empty())
        TorvanePlatform::getInstance()->requestDeviceId();
}
