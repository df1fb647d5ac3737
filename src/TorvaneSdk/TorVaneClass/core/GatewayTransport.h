// The request, resend and download rules that both of the SDK's transports follow.
#pragma once

#include "TorvaneSdk/TorVaneClass/Tool/OutsideValues.h"
#include "TorvaneSdk/TorVaneClass/Tool/TorvaneTool.h"
#include "TorvaneSdk/TorVaneClass/core/NetAct.h"
#include "TorvaneSdk/TorVaneClass/core/Settings.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace sdk {

/// What a request's callback hears in place of a body once its last try has failed.
inline constexpr std::string_view kNetworkFail = "NETWORK_FAIL";
/// Followed by the percentage with two decimals.
inline constexpr std::string_view kDownloadProgress = "DOWNLOAD_PROGRESS";
inline constexpr std::string_view kDownloadSuccess = "DOWNLOAD_SCUESS";
inline constexpr std::string_view kDownloadFail = "DOWNLOAD_FAIL";

struct Endpoint {
    NET_ACT act;
    std::string Settings::*host;
    std::string_view path;    ///< With the start of the query.
    bool needsStatus = false; ///< Only a JSON reply whose "status" is 1 is accepted.
    bool gzipped = false;     ///< The reply is inflated first; one that does not inflate reads as empty.
    /// A reply is refused as a damaged one past this bound, as it arrives and, when gzipped, as it unpacks. Without
    /// one, the engine's holds.
    OutsideBound replyBound = {};
};

/// Sends to the endpoints of one table. Every call returns at once and reports later, on the main thread.
/// A transport must outlive its requests, which is why both are singletons.
class GatewayTransport {
public:
    /// May be empty.
    using Callback = std::function<void(const std::string&)>;

    struct Profile {
        std::span<const Endpoint> endpoints;
        std::string_view alphabet; ///< Of the random part of resend keys and download identifiers.
        bool reportsDownloadProgress = true;
    };

    GatewayTransport(const GatewayTransport&) = delete;
    GatewayTransport& operator=(const GatewayTransport&) = delete;

    /// Empty for an act that is not in this transport's table.
    std::string getUrl(NET_ACT act) const;

    /// A GET of `getUrl(act) + data`, tried up to `retries` more times, `delaySec` after each failure.
    /// The callback hears the accepted body or `kNetworkFail`, once. The data is not encoded here.
    void sendHttp(NET_ACT act, const std::string& data, const Callback& callback, int retries, int delaySec);
    /// As `sendHttp`, as a POST of `body` up to its first zero byte.
    void post(NET_ACT act, const std::string& body, const Callback& callback, int retries, int delaySec);

    /// `sendHttp` after `delaySec`.
    void sendHttpDyTime(NET_ACT act, const std::string& data, const Callback& callback, int retries, int delaySec);
    /// `post` after `delaySec`.
    void postDelayTime(NET_ACT act, const std::string& body, const Callback& callback, int retries, int delaySec);

    bool checkResponeDataStatus(NET_ACT act, const std::string& body) const;

    /// Reports `kDownloadProgress`, then `kDownloadSuccess` or `kDownloadFail`, which is also the report of a file
    /// larger than `mostBytes`. A URL that is already in flight, which it still is during its final report, is
    /// refused without any report.
    void downloadFile(const std::string& url, const std::string& storagePath, const Callback& callback,
                      std::size_t mostBytes = TorvaneTool::kLargestArchiveFileBytes);
    bool isDownloading(const std::string& url) const { return _downloadsInFlight.contains(url); }

protected:
    explicit GatewayTransport(const Profile& profile) : _profile(profile) {}
    ~GatewayTransport() = default;

private:
    struct Call;

    const Endpoint* _find(NET_ACT act) const;
    void _send(const Call& call);
    void _sendLater(const Call& call);
    void _onBody(const Call& call, const std::string& body);
    void _onTransferFailed(const Call& call, int statusCode);
    bool _resend(Call call);

    Profile _profile;
    std::set<std::string> _downloadsInFlight;
};

} // namespace sdk
