#include "TorvaneSdk/TorVaneClass/adworth/AdWorthDataUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthEventUtils.h"
#include "TorvaneSdk/TorVaneClass/adworth/AdWorthLogSender.h"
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
} // namespace ad
