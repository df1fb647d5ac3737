#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    /// A request with a body, even an empty one, is a POST.
    std::optional<std::string> body;
    /// Whole lines, such as "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::size_t maxReplyBytes = 8 << 20;
};

struct HttpReply {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// Why no whole reply came. It never holds the URL.
    std::string error;

    bool succeeded() const { return status >= 200 && status < 300; }
    /// Status 200 and no other.
    bool isOk() const { return status == 200; }
};

struct Download {
    std::string url;
    /// The file appears here, whole, only after a reply with status 200.
    std::string path;
    /// `total` is 0 while the size is unknown.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;
    /// `error` is empty on success.
    std::function<void(const std::string& error)> onDone;
    std::size_t maxBytes = 256 << 20;
};

/// Once bytes flow, a transfer must bring at least `bytesPerSecond` over every `windowSeconds` of real time, or it
/// fails. A phone on the slowest mobile data still brings several kilobytes a second, so only a server that trickles
/// trips it; one that says nothing at all trips the silence limit.
struct LowSpeedLimit {
    std::size_t bytesPerSecond = 1024;
    float windowSeconds = 20;
};

/// HTTP and HTTPS that never block a frame. Every request is answered exactly once, on a later frame, also when its
/// URL is empty or broken.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;

    Http();
    ~Http();

    void send(HttpRequest request, Callback callback);
    void download(Download download);

    /// How long, in real time, a server may stay silent before its transfer fails.
    void setStallSeconds(float seconds);
    void setLowSpeedLimit(LowSpeedLimit limit);

    /// Moves the transfers on, and answers those that have ended.
    void poll();
    /// Waits until the transfers begun so far have ended, but no longer than `atMostSeconds`, and answers them.
    void finishPending(float atMostSeconds = 600);
    bool isIdle() const;

private:
    class Client;
    std::unique_ptr<Client> _client;
};

Http& http();

/// Whether `url` is an http or https address, the only ones that transfers fetch.
bool isWebAddress(const std::string& url);

} // namespace engine
