#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneTableViewAdController.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

TorvaneTableViewAdController* TorvaneTableViewAdController::getInstance() {
    static auto* const instance = new TorvaneTableViewAdController;
    return instance;
}

void TorvaneTableViewAdController::init(const std::string& placementId) {
    TorvaneTool::AdLog("TorvaneTableViewAdController_deviceId:%s", TorvaneFile::getInstance()->getDeviceId().c_str());
    _setUp(placementId);
}
