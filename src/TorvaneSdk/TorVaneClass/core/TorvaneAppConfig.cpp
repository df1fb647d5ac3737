#include "TorvaneSdk/TorVaneClass/core/TorvaneAppConfig.h"

#include "TorvaneSdk/TorVaneClass/core/IniDocument.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/file/Files.h"
#include "engine/store/Store.h"

namespace {

constexpr int kNotSet = -1;
constexpr const char* kStartVersionKey = "TorvaneAppConfig_adSourceFirstSaveVersion_no1";
constexpr const char* kNoSection = "";
constexpr const char* kConversionSection = "gs2s";

} // namespace

TorvaneAppConfig* TorvaneAppConfig::getInstance() {
    static auto* const instance = new TorvaneAppConfig;
    return instance;
}

TorvaneAppConfig::TorvaneAppConfig() {
    init();
}

TorvaneAppConfig::~TorvaneAppConfig() = default;

void TorvaneAppConfig::init() {
    _document = std::make_unique<sdk::IniDocument>(engine::files().read("app.txt").value_or(""));
}

int TorvaneAppConfig::getAdSourceStartAppVersion() {
    int version = engine::store().getInt(kStartVersionKey, kNotSet);
    if (version != kNotSet)
        return version;

    version = static_cast<int>(_document->GetLongValue(kNoSection, "adSourceStartAppVersion", kNotSet));
    if (version == kNotSet)
        version = TorvanePlatform::getInstance()->getAppVersion();
    engine::store().setInt(kStartVersionKey, version);
    engine::store().flush();
    return version;
}

bool TorvaneAppConfig::isUseAdSdk() const {
    return _document->GetBoolValue("ad", "isUseAdSdk", true);
}

bool TorvaneAppConfig::isRequestGoogleS2S() const {
    return _document->GetBoolValue(kConversionSection, "isRequestGoogleS2S", false);
}

std::string TorvaneAppConfig::getGoogleS2SDeviceToken() const {
    return _document->GetValue(kConversionSection, "googleS2SToken", "");
}

std::string TorvaneAppConfig::getGoogleS2SLinkId() const {
    return _document->GetValue(kConversionSection, "googleS2SLinkId", "");
}

std::string TorvaneAppConfig::getADIDx8x16() const {
    return _document->GetValue("adidx8x16", "adIDStr", "");
}
