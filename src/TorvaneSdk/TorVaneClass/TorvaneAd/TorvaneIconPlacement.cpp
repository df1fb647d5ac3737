#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconPlacement.h"

#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

void TorvaneIconPlacement::firstRequestAd(const std::string& deviceId) {
    if (!_list() || deviceId.empty())
        return;
    TorvaneFile::getInstance()->setDeviceId(deviceId);
    _list()->requestAdArray(deviceId);
}

void TorvaneIconPlacement::_setUp(const std::string& placementId) {
    _lists.emplace_back(placementId).requestAdArrayOnceIdentified();
}
