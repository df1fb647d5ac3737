/*
 * Runs transfers side by side on one curl multi handle, without threads of its own. New transfers
 * join a list; each poll lets curl move them on, ends those that are finished, silent or too slow,
 * and then answers the ended ones. Ending and answering are separate steps, so callbacks run only
 * after curl's messages and the list have been gone through.
 */
#include "engine/net/Http.h"

#include "engine/net/Transfer.h"

#include <algorithm>

namespace engine {

class Http::Client {
public:
    float stallSeconds = 30;
    LowSpeedLimit lowSpeed;

    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }

    ~Client() {
        // Takes running transfers off the multi handle before their own handles are freed. Their
        // callbacks are not called.
        for (const auto& transfer : _transfers)
            if (!transfer->hasEnded())
                end(*transfer, CURLE_ABORTED_BY_CALLBACK);
        _transfers.clear();
        curl_multi_cleanup(_multi);
    }

    bool isIdle() const { return _transfers.empty(); }

    void add(std::unique_ptr<Transfer> transfer) {
        // A transfer without a handle has already failed. It is listed all the same, so that its
        // error is answered by a later poll and not from within `send`.
        if (transfer->handle()) {
            curl_easy_setopt(transfer->handle(), CURLOPT_PRIVATE, transfer.get());
            curl_multi_add_handle(_multi, transfer->handle());
        }
        _transfers.push_back(std::move(transfer));
    }

    /// Sends and receives what is ready. True while some transfer has not ended.
    bool advance() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The message is no longer valid once its handle is removed, so the result is passed
            // on by value.
            end(*transfer, message->data.result);
        }
        for (const auto& transfer : _transfers)
            if (!transfer->hasEnded() && (transfer->silentSeconds() > stallSeconds || transfer->isTooSlow(lowSpeed)))
                end(*transfer, CURLE_OPERATION_TIMEDOUT);
        return !std::ranges::all_of(_transfers, &Transfer::hasEnded);
    }

    void waitForActivity() {
        constexpr int kMilliseconds = 20;
        curl_multi_poll(_multi, nullptr, 0, kMilliseconds, nullptr);
    }

    /// In the order of sending. What the callbacks send waits for the next call.
    void answer() {
        // Ended transfers leave the list before any callback runs, so a callback may send more.
        // The plain pointers stay good when the list grows, since only the owning pointers move.
        std::vector<std::unique_ptr<Transfer>> ended;
        std::vector<Transfer*> running;
        for (auto& transfer : _transfers) {
            if (transfer->hasEnded())
                ended.push_back(std::move(transfer));
            else
                running.push_back(transfer.get());
        }
        std::erase(_transfers, nullptr);
        std::ranges::for_each(running, &Transfer::reportProgress);
        std::ranges::for_each(ended, &Transfer::answer);
    }

private:
    void end(Transfer& transfer, CURLcode result) {
        transfer.end(result);
        curl_multi_remove_handle(_multi, transfer.handle());
    }

    CURLM* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

Http::Http() : _client(std::make_unique<Client>()) {}

Http::~Http() = default;

void Http::send(HttpRequest request, Callback callback) {
    _client->add(std::make_unique<Transfer>(std::move(request), std::move(callback)));
}

void Http::download(Download download) {
    _client->add(std::make_unique<Transfer>(std::move(download)));
}

void Http::setStallSeconds(float seconds) {
    _client->stallSeconds = seconds;
}

void Http::setLowSpeedLimit(LowSpeedLimit limit) {
    _client->lowSpeed = limit;
}

void Http::poll() {
    if (isIdle())
        return;
    _client->advance();
    _client->answer();
}

void Http::finishPending(float atMostSeconds) {
    if (isIdle())
        return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(atMostSeconds);
    // Advances before looking at the clock, so even a limit of 0 seconds gives one pass.
    while (_client->advance() && std::chrono::steady_clock::now() < deadline)
        _client->waitForActivity();
    _client->answer();
}

bool Http::isIdle() const {
    return _client->isIdle();
}

Http& http() {
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static auto& instance = *new Http;
    return instance;
}

} // namespace engine
