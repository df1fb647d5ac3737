#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"
#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

TorvaneAdController* TorvaneAdController::getInstance() {
    static TorvaneAdController instance;
    return &instance;
}
TorvaneIconAdController* TorvaneIconAdController::getInstance() {
    static TorvaneIconAdController instance;
    return &instance;
}
TorvaneTableViewAdController* TorvaneTableViewAdController::getInstance() {
    static TorvaneTableViewAdController instance;
    return &instance;
}
void TorvaneAdController::firstRequestAdMap(const std::string& deviceId) {
    if (!deviceId.empty())
        TorvaneFile::getInstance()->setDeviceId(deviceId);
}
bool TorvaneAdController::isHasAd(const std::string&) {
    return false;
}
void TorvaneIconAdController::firstRequestAd(const std::string&) {}
void TorvaneTableViewAdController::firstRequestAd(const std::string&) {}
