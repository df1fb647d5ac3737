#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneIconAdController.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"

TorvaneIconAdController* TorvaneIconAdController::getInstance() {
    static auto* const instance = new TorvaneIconAdController;
    return instance;
}

void TorvaneIconAdController::init(const std::string& placementId) {
    TorvaneTool::AdLog("TorvaneIconAdController_deviceId:%s", TorvaneFile::getInstance()->getDeviceId().c_str());
    _adIndex = IconCcbiPathData::kNoIcon;
    _setUp(placementId);
}

IconCcbiPathData TorvaneIconAdController::getNextIconPath() {
    TorvaneAd* list = _list();
    if (!list)
        return {};
    IconCcbiPathData icon;
    int tries = 0;
    do {
        _adIndex = list->indexAfter(_adIndex);
        icon = list->getIconCcbiPath(_adIndex);
    } while (icon.adIndex == IconCcbiPathData::kNoIcon && ++tries < list->getAdMaxNum());
    return icon;
}

json11::Json TorvaneIconAdController::getAdResData() {
    return _list() ? _list()->getAdResData(_adIndex) : json11::Json();
}

void TorvaneIconAdController::showAd() {
    if (_list())
        _list()->showAd(_adIndex);
}

void TorvaneIconAdController::clickAd() {
    if (_list())
        _list()->clickAd(_adIndex);
}
