/*
 * Carries one request or download from its set-up to its answer. Set-up may fail at once, which
 * leaves the transfer ended, with an error and no curl handle. Otherwise curl hands in the bytes,
 * which go into the reply or, for a download, into a draft file; the end is recorded first and
 * answered later. A draft takes the final name only after a complete reply with status 200.
 */
#include "engine/net/Transfer.h"

#include "engine/core/Encoding.h"
#include "engine/file/Files.h"

#include <strings.h>

#include <utility>

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

bool startsWithAnyCase(const std::string& text, std::string_view prefix) {
    return strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

/// Escapes only what would break the request line; servers expect the punctuation of JSON as it stands.
std::string fitForRequestLine(std::string_view url) {
    // "a b" becomes "a%20b". The percent sign itself passes through, so an address that is already
    // escaped is not escaped twice.
    std::string safe;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte >= 0x7f)
            safe += percentEncode({&character, 1});
        else
            safe += character;
    }
    return safe;
}

} // namespace

Transfer::Transfer(HttpRequest request, Http::Callback callback)
    : _limit(request.maxReplyBytes), _callback(std::move(callback)) {
    begin(request.url);
    if (!_handle)
        return;
    // An empty "Expect:" stops curl from asking for leave before it sends a larger body, which can
    // cost a wait.
    request.headers.emplace_back("Expect:");
    // A header with a line break is left out whole, as it would otherwise add lines of its own to
    // the request.
    for (const std::string& header : request.headers)
        if (header.find_first_of("\r\n") == std::string::npos)
            _headers = curl_slist_append(_headers, header.c_str());
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    if (request.body) {
        // The size must be set before the body: curl copies at the second call, and without a size
        // it would stop at the first zero byte.
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(_handle, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
}

Transfer::Transfer(Download download) : _limit(download.maxBytes), _download(std::move(download)) {
    // Only an absolute path gets a draft. It is opened before the transfer begins, so an
    // unwritable place fails without any traffic.
    if (_download->path.starts_with('/'))
        _draft = files().createDraft(draftPath());
    if (_draft)
        begin(_download->url);
    else
        fail("cannot write the file");
}

Transfer::~Transfer() {
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
    // Still open only when the download was never answered; the partial file is then removed.
    if (_draft) {
        std::fclose(_draft);
        files().removeFile(draftPath());
    }
}

void Transfer::begin(const std::string& url) {
    if (!isWebAddress(url))
        return fail("not an http or https address");
    _handle = curl_easy_init();
    if (!_handle)
        return fail("cannot start a transfer");

    // Returning fewer bytes than were given makes curl break off the transfer, which is how a full
    // limit or a failed write ends it.
    const curl_write_callback onBytes = [](char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<Transfer*>(self)->receive({bytes, count}) ? count : 0;
    };
    curl_easy_setopt(_handle, CURLOPT_URL, fitForRequestLine(url).c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // A reply that announces more than it may bring is refused before its body comes.
    curl_easy_setopt(_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_limit));
    if (url.starts_with("http://127.0.0.1:"))
        curl_easy_setopt(_handle, CURLOPT_PROXY, "");
}

bool isWebAddress(const std::string& url) {
    return startsWithAnyCase(url, "http://") || startsWithAnyCase(url, "https://");
}

void Transfer::fail(std::string reason) {
    _ended = true;
    _reply = {.status = 0, .body = {}, .error = std::move(reason)};
}

bool Transfer::receive(std::string_view bytes) {
    _lastHeard = std::chrono::steady_clock::now();
    if (!_windowStart)
        _windowStart = _lastHeard;
    // Counted before the test, so that `end` can tell from the count that the limit was the cause.
    _received += bytes.size();
    if (_received > _limit)
        return false;
    if (_draft)
        return std::fwrite(bytes.data(), 1, bytes.size(), _draft) == bytes.size();
    _reply.body += bytes;
    return true;
}

float Transfer::silentSeconds() const {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - _lastHeard).count();
}

bool Transfer::isTooSlow(const LowSpeedLimit& limit) {
    const auto now = std::chrono::steady_clock::now();
    if (!_windowStart || now - *_windowStart < std::chrono::duration<float>(limit.windowSeconds))
        return false;
    const float seconds = std::chrono::duration<float>(now - *_windowStart).count();
    const bool tooSlow = static_cast<float>(_received - _receivedBeforeWindow) < limit.bytesPerSecond * seconds;
    _windowStart = now;
    _receivedBeforeWindow = _received;
    return tooSlow;
}

void Transfer::end(CURLcode result) {
    // A reply can be too large by its announced size or by what really came. In any failure the
    // body gathered so far is dropped.
    if (result != CURLE_OK)
        return fail(_received > _limit || result == CURLE_FILESIZE_EXCEEDED ? "the reply is too large"
                                                                            : curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    _reply.status = static_cast<int>(status);
    _ended = true;
}

void Transfer::reportProgress() {
    // Stores the count as reported and returns if nothing has come since the last call.
    if (!_download || !_download->onProgress || std::exchange(_reported, _received) == _received)
        return;
    long status = 0;
    curl_off_t total = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The body of an error reply is no progress of the file. Curl gives -1 for an unknown size,
    // which becomes 0.
    if (status == 200)
        _download->onProgress(static_cast<std::int64_t>(_received), std::max<curl_off_t>(total, 0));
}

void Transfer::answer() {
    if (_download) {
        reportProgress();
        const std::string error = finishDownload();
        if (_download->onDone)
            _download->onDone(error);
    } else if (_callback) {
        _callback(_reply);
    }
}

std::string Transfer::finishDownload() {
    if (!_draft)
        return _reply.error;
    // Closing writes out what is still buffered, so a full disk may show only here. The pointer is
    // cleared so that the destructor does not close it again.
    const bool written = std::fclose(std::exchange(_draft, nullptr)) == 0;
    if (_reply.status == 200 && written && files().rename(draftPath(), _download->path))
        return {};
    files().removeFile(draftPath());
    // A transfer error comes first; after that, status 200 means that the file failed, and any
    // other is named, such as "status 404".
    if (!_reply.error.empty())
        return _reply.error;
    return _reply.status == 200 ? "cannot write the file" : "status " + std::to_string(_reply.status);
}

} // namespace engine
