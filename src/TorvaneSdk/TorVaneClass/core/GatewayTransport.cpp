#include "TorvaneSdk/TorVaneClass/core/GatewayTransport.h"

#include "TorvaneSdk/TorVaneClass/Tool/Codec.h"
#include "TorvaneSdk/TorVaneClass/Tool/StringHelpers.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "engine/core/Json.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Http.h"

#include <algorithm>

namespace sdk {
namespace {

constexpr int kHttpOk = 200;
constexpr int kStatusAccepted = 1;
constexpr int kRandomIdLength = 5;
constexpr std::int64_t kKilobyte = 1024;
/// The engine describes a failed download in words only.
constexpr int kDownloadErrorCode = -1;

enum class Method { Get, Post };

float percentOf(std::int64_t received, std::int64_t total) {
    return total > 0 ? static_cast<float>(received * 100) / static_cast<float>(total) : 0.0f;
}

} // namespace

struct GatewayTransport::Call {
    Method method;
    NET_ACT act;
    std::string data;
    Callback callback;
    int retriesLeft;
    int delaySec;

    const char* logName() const { return method == Method::Get ? "sendHttp_url" : "sendHttp_post"; }
};

std::string GatewayTransport::getUrl(NET_ACT act) const {
    const Endpoint* endpoint = _find(act);
    return endpoint ? settings().*endpoint->host + std::string(endpoint->path) : std::string();
}

void GatewayTransport::sendHttp(NET_ACT act, const std::string& data, const Callback& callback, int retries,
                                int delaySec) {
    _send({Method::Get, act, data, callback, retries, delaySec});
}

void GatewayTransport::post(NET_ACT act, const std::string& body, const Callback& callback, int retries, int delaySec) {
    _send({Method::Post, act, body, callback, retries, delaySec});
}

void GatewayTransport::sendHttpDyTime(NET_ACT act, const std::string& data, const Callback& callback, int retries,
                                      int delaySec) {
    _sendLater({Method::Get, act, data, callback, retries, delaySec});
}

void GatewayTransport::postDelayTime(NET_ACT act, const std::string& body, const Callback& callback, int retries,
                                     int delaySec) {
    _sendLater({Method::Post, act, body, callback, retries, delaySec});
}

bool GatewayTransport::checkResponeDataStatus(NET_ACT act, const std::string& body) const {
    const Endpoint* endpoint = _find(act);
    return !endpoint || !endpoint->needsStatus || json11::Json::parse(body)["status"].int_value() == kStatusAccepted;
}

const Endpoint* GatewayTransport::_find(NET_ACT act) const {
    const auto found = std::ranges::find(_profile.endpoints, act, &Endpoint::act);
    return found == _profile.endpoints.end() ? nullptr : &*found;
}

void GatewayTransport::_send(const Call& call) {
    const Endpoint* endpoint = _find(call.act);
    engine::HttpRequest request;
    request.url = getUrl(call.act);
    TorvaneTool::AdLog("%s:%s%s", call.logName(), request.url.c_str(), call.data.c_str());
    if (call.method == Method::Get)
        request.url += call.data;
    else
        request.body = call.data.substr(0, call.data.find('\0'));
    const OutsideBound bound = endpoint ? endpoint->replyBound : OutsideBound{};
    if (bound.mostBytes > 0)
        limitReply(request, bound);

    // The table is static, so the endpoint outlives the request.
    engine::http().send(std::move(request), [this, call, endpoint, bound](const engine::HttpReply& reply) {
        // As a damaged body, not as a failed transfer, which even an endpoint without a status test asks for again.
        if (bound.mostBytes > 0 && wasStoppedAtBound(reply, bound))
            return _onBody(call, {});
        if (reply.status != kHttpOk)
            return _onTransferFailed(call, reply.status);
        if (!endpoint || !endpoint->gzipped)
            return _onBody(call, reply.body);
        _onBody(call, bound.mostBytes > 0 ? inflateWithin(reply.body, bound) : inflateText(reply.body));
    });
}

void GatewayTransport::_sendLater(const Call& call) {
    // Scheduling a live key would drop this call.
    std::string key;
    do {
        key = int2String(static_cast<int>(call.act)) + "_" + randomText(kRandomIdLength, _profile.alphabet);
    } while (engine::scheduler().isScheduled(this, key));
    engine::scheduler().once(this, key, static_cast<float>(call.delaySec), [this, call] { _send(call); });
}

void GatewayTransport::_onBody(const Call& call, const std::string& body) {
    if (checkResponeDataStatus(call.act, body)) {
        if (call.callback) {
            TorvaneTool::AdLog("%s:网络发送成功", call.logName());
            call.callback(body);
        }
    } else if (_resend(call)) {
        TorvaneTool::AdLog("%s:网络发送失败(自己协议通信数据格式错误)重发", call.logName());
    } else if (call.callback) {
        TorvaneTool::AdLog("%s:网络发送失败(自己协议通信数据格式错误):%s", call.logName(), call.data.c_str());
        call.callback(std::string(kNetworkFail));
    }
}

void GatewayTransport::_onTransferFailed(const Call& call, int statusCode) {
    if (_resend(call)) {
        TorvaneTool::AdLog("%s:网络发送失败(基本http通信不成功)重发:%d", call.logName(), statusCode);
    } else if (call.callback) {
        TorvaneTool::AdLog("%s:网络发送失败(基本http通信不成功):%s", call.logName(), call.data.c_str());
        call.callback(std::string(kNetworkFail));
    }
}

bool GatewayTransport::_resend(Call call) {
    if (call.retriesLeft <= 0)
        return false;
    --call.retriesLeft;
    _sendLater(call);
    return true;
}

void GatewayTransport::downloadFile(const std::string& url, const std::string& storagePath, const Callback& callback,
                                    std::size_t mostBytes) {
    if (!_downloadsInFlight.insert(url).second) {
        TorvaneTool::AdLog("torvaneAd_已经存在此下载:%s", url.c_str());
        return;
    }
    const std::string id = randomText(kRandomIdLength, _profile.alphabet);

    engine::Download download;
    download.url = url;
    download.path = storagePath;
    // What the kit downloads is an archive to unpack, so nothing larger than one that unpacks is fetched.
    download.maxBytes = mostBytes;
    download.onProgress = [this, id, callback](std::int64_t received, std::int64_t total) {
        const float percent = percentOf(received, total);
        TorvaneTool::AdLog("identifier is %s,mes is %.1f%%[total %d KB]", id.c_str(), percent,
                           static_cast<int>(total / kKilobyte));
        if (callback && _profile.reportsDownloadProgress)
            callback(std::string(kDownloadProgress) + format("%.2f", percent));
    };
    download.onDone = [this, id, url, callback](const std::string& error) {
        if (error.empty())
            TorvaneTool::AdLog("Download success [%s].", id.c_str());
        else
            TorvaneTool::AdLog("Download failed : %s, identifier(%s) error code(%d), internal error code(%d) desc(%s)",
                               url.c_str(), id.c_str(), kDownloadErrorCode, kDownloadErrorCode, error.c_str());
        if (callback)
            callback(std::string(error.empty() ? kDownloadSuccess : kDownloadFail));
        _downloadsInFlight.erase(url);
    };
    engine::http().download(std::move(download));
}

} // namespace sdk
