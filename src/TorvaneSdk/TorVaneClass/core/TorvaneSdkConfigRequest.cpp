// The once-per-launch request for a newer server configuration.
#include "TorvaneSdk/TorVaneClass/core/TorvaneSdk.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/Tool/UrlEncodeHelper.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneFile.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneNet.h"
#include "TorvaneSdk/TorVaneClass/core/TorvanePlatform.h"
#include "TorvaneSdk/TorVaneClass/core/TorvaneServerConfig.h"

using json11::Json;

namespace {

constexpr int kSdkVersion = 1;
constexpr int kRetries = 1;
constexpr int kRetryDelaySec = 5;
constexpr const sdk::OutsideBound& kMostConfig = TorvaneServerConfig::kMostConfig;

bool has(const Json& object, const std::string& key) {
    return object.object_items().contains(key);
}

void onConfigReply(const std::string& body) {
    TorvaneTool::AdLog("发送广告配置请求回调：%s", body.c_str());
    std::string error;
    const Json reply = Json::parse(body, error);
    if (!error.empty())
        return TorvaneTool::AdLog("TorvaneAd_发送失败1");
    if (!has(reply, "data"))
        return TorvaneTool::AdLog("广告请求返回数据：没有data字段");
    const Json& data = reply["data"];
    if (!has(data, "adJson"))
        return TorvaneTool::AdLog("广告请求返回数据：没有data.data字段");

    const sdk::Unscrambled unscrambled = sdk::unscrambleWithin(data["adJson"].string_value(), kMostConfig.mostBytes);
    if (unscrambled.isTooLarge)
        return sdk::logRefused(kMostConfig);
    TorvaneTool::AdLog("data.adJson = %s", unscrambled.text.c_str());
    const Json config = Json::parse(unscrambled.text, error);
    if (!error.empty())
        return TorvaneTool::AdLog("data.adJson不能被解析为json！！！");

    // Written anew, a text can grow: every number comes out in full.
    const std::string text = config.dump();
    if (!sdk::isWithin(text, kMostConfig))
        return;
    if (has(config, "ad")) {
        TorvaneServerConfig::getInstance()->setServerConfig(text);
        TorvaneServerConfig::getInstance()->updateJsonParameters(text);
    }
    if (has(data, "adVersion"))
        TorvaneFile::getInstance()->setServerConfigAdVersion(string2Int(data["adVersion"].string_value()));
}

} // namespace

void TorvaneSdk::requestConfigDataFromServer() {
    TorvanePlatform* platform = TorvanePlatform::getInstance();
    TorvaneFile* file = TorvaneFile::getInstance();
    // Formatted by hand, since the JSON writer would sort the members.
    const std::string request =
        format("{\"sdkVersion\":\"%d\",\"appVersion\":\"%d\",\"adVersion\":\"%d\",\"packname\":\"%s\",\"uid\":\"%s\"}",
               kSdkVersion, platform->getAppVersion(), file->getServerConfigAdVersion(),
               platform->getPackageName().c_str(), file->getRandomUUID().c_str());
    TorvaneTool::AdLog("发送广告配置请求:%s", request.c_str());
    TorvaneNet::getInstance()->sendHttp(NET_ACT::ServerConfig, UrlEncodeHelper::url_encode(request), onConfigReply,
                                        kRetries, kRetryDelaySec);
}
