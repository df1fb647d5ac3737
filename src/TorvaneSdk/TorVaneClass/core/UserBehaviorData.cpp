#include "TorvaneSdk/TorVaneClass/core/UserBehaviorData.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"
#include "engine/core/Json.h"

#include <algorithm>

using json11::Json;

namespace {

constexpr int kLastReportedLevel = 10;
constexpr int kNoLevelStarted = -1;
constexpr int kSecondsPerDay = 86400;
constexpr int kRetries = 1;
constexpr int kRetryDelaySec = 5;

std::string joined(std::initializer_list<std::int64_t> numbers) {
    std::string text;
    for (const std::int64_t number : numbers)
        text += (text.empty() ? "" : ",") + long2String(number);
    return text;
}

/// 1 for a player who came back on the day after the install. On the day of the install it is still open.
int secondDayMarker() {
    TorvaneFile* file = TorvaneFile::getInstance();
    if (file->getIs2DayLoginUser() == TorvaneFile::kSecondDayUndecided) {
        const std::int64_t days =
            nowSeconds() / kSecondsPerDay - storedSecond(file->getFirstLaunchSec()) / kSecondsPerDay;
        if (days <= 0)
            return 0;
        file->setIs2DayLoginUser(days == 1);
    }
    return file->getIs2DayLoginUser();
}

/// The text of a report: `members`, and those that every report has.
/// `createTime` as a store keeps it, in 32 bits.
std::string reportText(int createTime, Json::object members) {
    members["createTime"] = storedSecond(createTime);
    members["uuid"] = TorvaneUserData::getInstance()->getRandomUUID();
    members["packname"] = TorvanePlatform::getInstance()->getPackageName();
    return Json(std::move(members)).dump();
}

void send(NET_ACT act, const std::string& report, const TorvaneNet::Callback& onReply = {}) {
    TorvaneNet::getInstance()->sendHttp(act, TorvaneTool::getInstance()->encrypt(report) + "&test=1", onReply, kRetries,
                                        kRetryDelaySec);
}

} // namespace

UserBehaviorData* UserBehaviorData::getInstance() {
    static auto* const instance = new UserBehaviorData;
    return instance;
}

bool UserBehaviorData::_isReporting() const {
    return TorvaneSdk::getInstance()->isUserBehaviorData() && gameLevelType == kShootingLevelType;
}

void UserBehaviorData::sendUserInfo() {
    if (!_isReporting())
        return;
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    Json::object members{
        {"firstVersion", user->getFirstAppVersion()},
        {"usInfo",
         joined({nowSeconds(), user->getLoginGameNum(), TorvaneTool::getInstance()->getIntervalSecForFirstLaunch(),
                 user->getGameTotalTimeSec(), user->getLevelTotalTimeSec(), user->getMaxLevel(), secondDayMarker()})},
    };
    if (!TorvaneFile::getInstance()->isDeviceInfoSendFinished())
        members["deviceInfo"] = user->getDeviceName() + "," + user->getDeviceResolution() + "," +
                                user->getAndroidVersion() + "," + user->getCurrentLanguageCode() + "," +
                                user->getCountryCode();

    const std::string report = reportText(user->getFirstLaunchSec(), std::move(members));
    TorvaneTool::AdLog("UserBehaviorData登入数据:%s", report.c_str());
    send(NET_ACT::BehaviorUser, report, [](const std::string& reply) {
        if (Json::parse(reply)["status"].int_value() == 1)
            TorvaneFile::getInstance()->setDeviceInfoSendFinish(true);
    });
}

void UserBehaviorData::sendGameOutInfo(bool first) {
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    if (!_isReporting() || !(first ? user->getMaxLevel() <= kLastReportedLevel : _firstReportAllowed))
        return;
    _firstReportAllowed = true;

    Json::object members{
        {"loginId", user->getLoginGameNum()},
        {"loginInfo", joined({_startButtonMsec, _clicksBeforeStartButton, _skipAnimationPosition, _skipAnimationMsec,
                              user->getCurPlayGameTimeSec()})},
    };
    const std::string report = reportText(user->getCurLoginGameTimeSec(), std::move(members));
    TorvaneTool::AdLog("UserBehaviorData游戏外数据:%s", report.c_str());
    send(NET_ACT::BehaviorGameOut, report);
}

void UserBehaviorData::sendPlayLevelInfo() {
    if (!_isReporting())
        return;
    const TorvaneUserData* user = TorvaneUserData::getInstance();
    const int levelNumber = user->getCurLevel();
    const int startedAt = user->getCurEnterLevelTimeSec();
    if (levelNumber > kLastReportedLevel || startedAt == kNoLevelStarted)
        return;

    const int play = user->getPlayNumForLevel(levelNumber);
    Json::object members{
        {"lvId", levelNumber},
        {"playId", play},
        {"loginId", user->getLoginGameNum()},
        {"lvInfo",
         getLevelInfoForShootStep(levelNumber, play) +
             joined({level.gameState, level.playSeconds, level.stars, level.shotBubbles, level.remainingBubbles})},
    };
    const std::string report = reportText(startedAt, std::move(members));
    TorvaneTool::AdLog("UserBehaviorData游戏内数据:%s", report.c_str());
    send(NET_ACT::BehaviorLevel, report);
}

void UserBehaviorData::setStartButtonTimeMsec(int milliseconds) {
    if (_startButtonMsec == kNotPressed)
        _startButtonMsec = milliseconds;
}

void UserBehaviorData::addClickNumBeforeStartButton() {
    if (_startButtonMsec == kNotPressed)
        ++_clicksBeforeStartButton;
}

void UserBehaviorData::setSkipStartAnimPosition(int position) {
    _skipAnimationPosition = position;
    _skipAnimationMsec = TorvaneTool::getInstance()->getIntervalTimeMsecForStart("ClickSkipAnimTime");
}

void UserBehaviorData::addCurMoveTimeMsecString(int milliseconds) {
    _moveTimes += int2String(milliseconds) + ",";
}

void UserBehaviorData::setCurAreaVec2(engine::Vec2 point) {
    auto& [low, high] = _touchedArea;
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
}

std::string UserBehaviorData::describeShot(int milliseconds) const {
    const auto& [low, high] = _touchedArea;
    const std::string area =
        joined({static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x), static_cast<int>(high.y)});
    const std::string counts = joined({shot.swaps, shot.collisions, shot.explosions, shot.drops, shot.continuousShots});
    return joined({level.shotSteps, milliseconds}) + "," + _moveTimes + "@" + area + "," + counts + ",";
}

void UserBehaviorData::addLevelInfoForShootStep(int levelNumber, int play, const std::string& text) {
    _shotsByLevelAndPlay[{levelNumber, play}] += text;
}

std::string UserBehaviorData::getLevelInfoForShootStep(int levelNumber, int play) const {
    const auto found = _shotsByLevelAndPlay.find({levelNumber, play});
    return (found == _shotsByLevelAndPlay.end() ? "" : found->second) + "@";
}
