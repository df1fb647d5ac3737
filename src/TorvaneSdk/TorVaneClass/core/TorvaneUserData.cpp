#include "TorvaneSdk/TorVaneClass/core/TorvaneUserData.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/stats/TorvaneLevelStatistics.h"

TorvaneUserData* TorvaneUserData::getInstance() {
    static auto* const instance = new TorvaneUserData;
    return instance;
}

int TorvaneUserData::getCurLevel() const {
    return TorvaneFile::getInstance()->getCurLevel();
}

void TorvaneUserData::setCurLevel(int level) {
    TorvaneFile::getInstance()->setCurLevel(level);
}

int TorvaneUserData::getMaxLevel() const {
    return TorvaneFile::getInstance()->getMaxLevel();
}

int TorvaneUserData::getPlayNumForLevel(int level) const {
    return TorvaneFile::getInstance()->getPlayNumForLevel(level);
}

int TorvaneUserData::getCurEnterLevelTimeSec() const {
    return TorvaneLevelStatistics::getInstance()->getCurEnterLevelTimeSec();
}

int TorvaneUserData::getLoginGameNum() const {
    return TorvaneFile::getInstance()->getLoginGameNum();
}

int TorvaneUserData::getFirstLaunchSec() const {
    return TorvaneFile::getInstance()->getFirstLaunchSec();
}

int TorvaneUserData::getGameTotalTimeSec() const {
    return TorvaneFile::getInstance()->getGameTotalTimeSec();
}

int TorvaneUserData::getLevelTotalTimeSec() const {
    return TorvaneFile::getInstance()->getLevelTotalTimeSec();
}

int TorvaneUserData::getAdShowForDay(int day) const {
    return TorvaneFile::getInstance()->getAdShowForDay(day);
}

int TorvaneUserData::getFirstAppVersion() const {
    return TorvaneFile::getInstance()->getFirstVersionCode();
}

std::string TorvaneUserData::getRandomUUID() const {
    return TorvaneFile::getInstance()->getRandomUUID();
}

std::string TorvaneUserData::getDeviceName() const {
    return TorvanePlatform::getInstance()->getDeviceName();
}

std::string TorvaneUserData::getDeviceResolution() const {
    return TorvanePlatform::getInstance()->getDeviceResolution();
}

std::string TorvaneUserData::getAndroidVersion() const {
    return TorvanePlatform::getInstance()->getAndroidVersion();
}

int TorvaneUserData::getAndroidAPIVersion() const {
    return TorvanePlatform::getInstance()->getAndroidAPIVersion();
}

std::string TorvaneUserData::getCountryCode() const {
    return TorvanePlatform::getInstance()->getCountryCode();
}

int TorvaneUserData::getAppVersion() const {
    return TorvanePlatform::getInstance()->getAppVersion();
}

std::string TorvaneUserData::getCurrentLanguageCode() const {
    return TorvaneTool::getInstance()->getCurrentLanguageCode();
}
