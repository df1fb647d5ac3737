#pragma once

#include "engine/net/Http.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdio>

namespace engine {

/// One request or download on its way: the libcurl handle, what has arrived, and whom to tell.
class Transfer {
public:
    Transfer(HttpRequest request, Http::Callback callback);
    explicit Transfer(Download download);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer();

    /// Null when the transfer failed before it began.
    CURL* handle() const { return _handle; }
    bool hasEnded() const { return _ended; }
    float silentSeconds() const;
    /// Whether the window that has just passed brought too little. Each call after a whole window begins the next.
    bool isTooSlow(const LowSpeedLimit& limit);

    void end(CURLcode result);
    void reportProgress();
    /// Tells the caller how it ended.
    void answer();

private:
    void begin(const std::string& url);
    void fail(std::string reason);
    bool receive(std::string_view bytes);
    std::string draftPath() const { return _download->path + ".download"; }
    std::string finishDownload();

    CURL* _handle = nullptr;
    curl_slist* _headers = nullptr;
    std::size_t _limit;
    std::size_t _received = 0;
    std::size_t _reported = 0;
    std::chrono::steady_clock::time_point _lastHeard = std::chrono::steady_clock::now();
    /// Where the present window of the low-speed limit began, and what had arrived by then. None before the first byte.
    std::optional<std::chrono::steady_clock::time_point> _windowStart;
    std::size_t _receivedBeforeWindow = 0;
    bool _ended = false;
    HttpReply _reply;

    Http::Callback _callback;
    std::optional<Download> _download;
    std::FILE* _draft = nullptr;
};

} // namespace engine
