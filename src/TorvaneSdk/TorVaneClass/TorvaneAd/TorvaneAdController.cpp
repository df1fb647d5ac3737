#include "TorvaneSdk/TorVaneClass/TorvaneAd/TorvaneAdController.h"

#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"

using json11::Json;

namespace {

constexpr const char* kFallbackPosition = "0";

} // namespace

TorvaneAdController* TorvaneAdController::getInstance() {
    static auto* const instance = new TorvaneAdController;
    return instance;
}

void TorvaneAdController::init(const std::map<std::string, std::string>& positions) {
    TorvaneTool::AdLog("TorvaneAdController_deviceId:%s", TorvaneFile::getInstance()->getDeviceId().c_str());
    for (const auto& [position, placementId] : positions)
        addAdInit(position, placementId);
}

void TorvaneAdController::addAdInit(const std::string& position, const std::string& placementId) {
    TorvaneInterstitialAd& list = _lists.emplace_back(placementId);
    _byPosition.emplace(position, &list);
    list.requestAdArrayOnceIdentified();
}

void TorvaneAdController::firstRequestAdMap(const std::string& deviceId) {
    TorvaneTool::AdLog("torvaneTest_firstRequestAdMap:%s", deviceId.c_str());
    if (deviceId.empty())
        return;
    TorvaneFile::getInstance()->setDeviceId(deviceId);
    requestAdMap();
}

void TorvaneAdController::requestAdMap() {
    for (const auto& [position, list] : _byPosition)
        list->requestAdArrayOnceIdentified();
}

TorvaneInterstitialAd* TorvaneAdController::getTorvaneInterstitialAd(const std::string& position) const {
    const auto found = _byPosition.find(_byPosition.contains(position) ? position : kFallbackPosition);
    return found == _byPosition.end() ? nullptr : found->second;
}

Json TorvaneAdController::getValidAdResData(const std::string& position) {
    TorvaneInterstitialAd* list = getTorvaneInterstitialAd(position);
    return list ? list->getValidAdResData() : Json();
}

Json::array TorvaneAdController::getInstalledAdArray() const {
    const Json::array products = Json::parse(TorvaneFile::getInstance()->getAdPackageSet()).array_items();
    // Each one is a call into Java. A set stored before it had a bound may hold far more than the newest that count.
    const std::size_t skipped =
        products.size() > TorvaneFile::kMostAdPackages ? products.size() - TorvaneFile::kMostAdPackages : 0;
    Json::array installed;
    for (auto product = products.begin() + static_cast<std::ptrdiff_t>(skipped); product != products.end(); ++product) {
        if (TorvanePlatform::getInstance()->isInstalledApp(product->string_value()))
            installed.emplace_back(product->string_value());
    }
    return installed;
}

void TorvaneAdController::showAdForPosition(const std::string& position) {
    if (TorvaneInterstitialAd* list = getTorvaneInterstitialAd(position))
        list->showAd();
}

void TorvaneAdController::clickAdForPosition(const std::string& position) {
    if (TorvaneInterstitialAd* list = getTorvaneInterstitialAd(position))
        list->clickAd();
}

void TorvaneAdController::closeAdForPosition(const std::string& position) {
    if (TorvaneInterstitialAd* list = getTorvaneInterstitialAd(position))
        list->closeAd();
}
