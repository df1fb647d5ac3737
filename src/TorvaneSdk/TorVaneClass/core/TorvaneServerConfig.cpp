#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"

#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "engine/file/Files.h"

#include <optional>

using json11::Json;

namespace {

constexpr int kPerMille = 1000;

std::optional<Json> tryParse(const std::string& text) {
    std::string error;
    Json value = Json::parse(text, error);
    return error.empty() ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

TorvaneServerConfig* TorvaneServerConfig::getInstance() {
    static auto* const instance = new TorvaneServerConfig;
    return instance;
}

void TorvaneServerConfig::init() {
    _loadConfig();
    _takeParameters(_config);
    _drawSamples();
    _applyForcedUpdate();
}

std::string TorvaneServerConfig::getServerConfig() const {
    return TorvaneFile::getInstance()->getServerConfig();
}

void TorvaneServerConfig::setServerConfig(const std::string& text) {
    TorvaneFile::getInstance()->setServerConfig(text);
}

std::string TorvaneServerConfig::getParametersForKey(const std::string& key) const {
    return _parameters[key].string_value();
}

void TorvaneServerConfig::updateJsonParameters(const std::string& text) {
    const auto config = tryParse(text);
    if (!config)
        return TorvaneTool::Log("更新失败，数据为nil");
    _takeParameters(*config);
    _applyForcedUpdate();
}

bool TorvaneServerConfig::isGameUpdatePrompt() const {
    TorvanePlatform* platform = TorvanePlatform::getInstance();
    return platform->getAppVersion() < string2Int(getParametersForKey("GV")) && platform->isNetworkAvailable();
}

void TorvaneServerConfig::gameUpdateToStore() const {
    TorvanePlatform* platform = TorvanePlatform::getInstance();
    const std::string package = getParametersForKey("GVPN");
    platform->showUpdateGameDialog(package.empty() ? platform->getPackageName() : package);
}

void TorvaneServerConfig::_loadConfig() {
    std::string text = getServerConfig();
    // One stored before replies had a bound, or by hand, would cost every start. It stands for no version that the
    // kit holds, so the server is asked for its current one.
    if (!sdk::isWithin(text, kMostConfig)) {
        text.clear();
        TorvaneFile::getInstance()->setServerConfigAdVersion(0);
    }
    const bool fromAssets = text.empty();
    if (fromAssets) {
        TorvaneTool::AdLog("本地无数据，读取程序内置数据ad.json");
        text = engine::files().read("ad.json").value_or("");
    } else {
        TorvaneTool::AdLog("读取本地存储配置文件");
    }
    TorvaneTool::AdLog("读取到配置文件:\n %s", text.c_str());

    const auto config = tryParse(text);
    if (!config)
        return TorvaneTool::AdLog("no default cfg data or parse error!");
    _config = *config;
    if (fromAssets)
        setServerConfig(text);
}

void TorvaneServerConfig::_takeParameters(const Json& config) {
    if (const auto parameters = tryParse(config["parameters"].string_value()))
        _parameters = *parameters;
}

void TorvaneServerConfig::_drawSamples() const {
    TorvaneFile* file = TorvaneFile::getInstance();
    const TorvaneTool* tool = TorvaneTool::getInstance();

    const int levelState = file->getLevelStatisticsUserState();
    TorvaneTool::AdLog("关卡统计用户状态:%d", levelState);
    if (levelState == TorvaneFile::kUndecided) {
        const int share = string2Int(getParametersForKey("LSR"));
        const int lot = tool->randomInt(1, kPerMille);
        TorvaneTool::AdLog("随机关卡统计用户状态:%d,%d", share, lot);
        file->setLevelStatisticsUser(share >= lot);
    }

    const int usageState = file->getGTStatisticsUserState();
    TorvaneTool::AdLog("GT统计用户状态:%d", usageState);
    if (usageState == TorvaneFile::kUndecided) {
        const int share = string2Int(getParametersForKey("GTSR"));
        const int lot = tool->randomInt(1, kPerMille);
        TorvaneTool::AdLog("随机GT统计用户状态:%d,%d", share, lot);
        file->setGTStatisticsUser(share >= lot);
    }
}

void TorvaneServerConfig::_applyForcedUpdate() const {
    const std::string target = getParametersForKey("FUTPN");
    if (getParametersForKey("IFU") == "1" && !target.empty())
        TorvanePlatform::getInstance()->forceUpdateGame(target);
}
