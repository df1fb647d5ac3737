#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthStatistic.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthUtils.h"

namespace ad {
AdWorthUtils* AdWorthUtils::getInstance() {
    static AdWorthUtils instance;
    return &instance;
}
AdWorthDataUtils* AdWorthDataUtils::getInstance() {
    static AdWorthDataUtils instance;
    return &instance;
}
AdWorthEventUtils* AdWorthEventUtils::getInstance() {
    static AdWorthEventUtils instance;
    return &instance;
}
AdWorthLogSender* AdWorthLogSender::getInstance() {
    static AdWorthLogSender instance;
    return &instance;
}
void AdWorthUtils::readEcpmFromServer() {}
void AdWorthEventUtils::_init() {}
void AdWorthEventUtils::sendTotalWorthForEventByGame() {}
void AdWorthLogSender::onAppPause() {}
void AdWorthLogSender::onAppResume() {}
void AdWorthLogSender::onLevelStart(int) {}
std::string AdWorthUtils::getCountry() const {
    return {};
}
int AdWorthDataUtils::getUserTotalAdShow() const {
    return {};
}
float AdWorthDataUtils::getUserTotalAdWorth() const {
    return {};
}
AdWorthStatistic* AdWorthStatistic::getInstance() {
    static AdWorthStatistic instance;
    return &instance;
}
int AdWorthStatistic::adShow_All() const {
    return {};
}
int AdWorthStatistic::adShow(AdShowType) const {
    return {};
}
int AdWorthStatistic::adShow(const std::string&) const {
    return {};
}
int AdWorthStatistic::adShow(AdShowType, const std::string&) const {
    return {};
}
int AdWorthStatistic::adShow_Max(AdShowType, const std::string&) const {
    return {};
}
float AdWorthStatistic::adWorth_All() const {
    return {};
}
float AdWorthStatistic::adWorth(AdShowType) const {
    return {};
}
float AdWorthStatistic::adWorth(const std::string&) const {
    return {};
}
float AdWorthStatistic::adWorth(AdShowType, const std::string&) const {
    return {};
}
std::map<int, int> AdWorthStatistic::statisticMap() const {
    return {};
}
} // namespace ad
