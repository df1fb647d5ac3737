/*
 * Runs the HTTP client against small loopback servers that take one connection apiece, and checks
 * which replies, errors and files come out. A test starts a server with a prepared reply, sends a
 * request to the server's `url`, and then has the client finish what is pending, which is when the
 * callbacks arrive. The servers answer through std::async while the client works, so their
 * destructors must see that task to its end. Downloads go to the writable folder, where the tests
 * also look for leftovers.
 */
#include "engine/net/Http.h"
#include "engine/file/Files.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

/// Lets `socket` listen on a free loopback port, and gives that port's address.
std::string listenOnLoopback(int socket) {
    // The port stays zero, so that bind picks a free one, which getsockname then writes back into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_TRUE(bind(socket, generic, size) == 0 && listen(socket, 1) == 0 && getsockname(socket, generic, &size) == 0);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

/// Answers one connection on loopback with the given bytes.
class OneReplyServer {
public:
    explicit OneReplyServer(std::string reply) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The socket listens before serve() starts, so a client that connects early waits in the
        // queue instead of being refused.
        url = listenOnLoopback(_socket);
        request = std::async([this, reply = std::move(reply)] { return serve(reply); });
    }
    ~OneReplyServer() {
        // On Linux this wakes an accept() that no client reached; without it the future's
        // destructor, which waits for serve(), would hang.
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
    }

    std::string url;
    std::future<std::string> request;

private:
    std::string serve(const std::string& reply) const {
        const int peer = accept(_socket, nullptr, nullptr);
        std::string received(4096, '\0');
        // A failed recv gives -1, which must not reach resize() as a huge unsigned size.
        received.resize(std::max<ssize_t>(recv(peer, received.data(), received.size(), 0), 0));
        // Without MSG_NOSIGNAL, a client that hung up early would end the test process by SIGPIPE.
        send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(peer);
        return received;
    }

    int _socket;
};

/// Answers one connection on loopback with a body of `length` bytes, `chunk` bytes at a time, `pause` apart.
class PacedServer {
public:
    PacedServer(std::size_t length, std::size_t chunk, std::chrono::milliseconds pause)
        : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        url = listenOnLoopback(_socket);
        _serving = std::async([this, length, chunk, pause] {
            const int peer = accept(_socket, nullptr, nullptr);
            std::string request(4096, '\0');
            recv(peer, request.data(), request.size(), 0);
            const std::string head = "HTTP/1.1 200 X\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
            bool open = send(peer, head.data(), head.size(), MSG_NOSIGNAL) > 0;
            for (std::size_t sent = 0; open && sent < length; sent += chunk) {
                const std::string bytes(std::min(chunk, length - sent), 'x');
                open = send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
                std::this_thread::sleep_for(pause);
            }
            close(peer);
        });
    }
    ~PacedServer() {
        // The task uses the socket until it ends, so closing comes second. The wait ends only if a
        // client has connected.
        _serving.wait();
        close(_socket);
    }

    std::string url;

private:
    int _socket;
    std::future<void> _serving;
};

// A `claimedLength` above the body's size makes a reply that is cut short: (200, "half", 8)
// announces 8 bytes and sends 4.
std::string replyOf(int status, const std::string& body, std::size_t claimedLength = 0) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(std::max(claimedLength, body.size())) + "\r\n\r\n" + body;
}

HttpReply fetch(HttpRequest request) {
    std::vector<HttpReply> replies;
    http().send(std::move(request), [&](const HttpReply& reply) { replies.push_back(reply); });
    EXPECT_TRUE(replies.empty());
    http().finishPending();
    // A second round would show a reply that is delivered twice.
    http().finishPending();
    EXPECT_EQ(replies.size(), 1u);
    return replies.at(0);
}

TEST(Http, PassesJsonPunctuationButNeverBreaksTheRequestLine) {
    OneReplyServer server(replyOf(200, "\x1f\x8b\0raw"s));
    EXPECT_EQ(fetch({.url = server.url + "/a?data={\"k\":[1,\"x y\r\nHost: z\"]}"}).body, "\x1f\x8b\0raw"s);
    // Escaping the line break keeps "Host: z" inside the address, where it would otherwise start a
    // header line of its own.
    EXPECT_THAT(server.request.get(), StartsWith("GET /a?data={\"k\":[1,\"x%20y%0D%0AHost:%20z\"]} HTTP/1.1\r\n"));
}

TEST(Http, BrokenAddressesAndRepliesFailOnce) {
    const OneReplyServer cut(replyOf(200, "half", 8));
    const OneReplyServer large(replyOf(200, std::string(101, 'x')));
    // An empty address, a bare path, another scheme, no host, a cut body and 101 bytes against a
    // limit of 100 end alike: status 0, and no partial body.
    for (const std::string& url : {""s, "/gateway.php"s, "file:///etc/passwd"s, "http://"s, cut.url, large.url}) {
        const HttpReply reply = fetch({.url = url, .maxReplyBytes = 100});
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST(Http, ADownloadAppearsWholeOrNotAtAll) {
    const auto download = [](const std::string& reply) {
        const OneReplyServer server(reply);
        std::string outcome = "no answer";
        http().download({.url = server.url,
                         .path = files().writablePath() + "pack.zip",
                         .onDone = [&](const std::string& error) { outcome = error; }});
        http().finishPending();
        return outcome;
    };
    EXPECT_EQ(download(replyOf(404, "not here")), "status 404");
    EXPECT_NE(download(replyOf(200, "half", 8)), "");
    // Neither failure leaves the target or a draft behind.
    EXPECT_THAT(files().list(files().writablePath()), ElementsAre());

    EXPECT_EQ(download(replyOf(200, "whole")), "");
    EXPECT_EQ(files().read(files().writablePath() + "pack.zip"), "whole");
}

TEST(Http, ADownloadWritesANewDraftThroughNoLinkAndWaitsOnNoPipe) {
    const std::string pack = files().writablePath() + "pack.zip";
    // Lies beside the writable folder, so that the listing below does not show it.
    const std::string outside = files().writablePath() + "../outside";
    ASSERT_TRUE(files().write(outside, "elsewhere"));
    // A pipe that nobody reads would keep the download waiting for ever.
    alarm(30);
    // First the draft's name is a link to a file elsewhere, then a pipe. Writing through the link
    // would change `outside`, and opening the pipe would block until a reader came.
    for (const bool pipe : {false, true}) {
        if (pipe)
            mkfifo((pack + ".download").c_str(), 0600);
        else
            symlink(outside.c_str(), (pack + ".download").c_str());
        const OneReplyServer server(replyOf(200, "whole"));
        std::string outcome = "no answer";
        http().download(
            {.url = server.url, .path = pack, .onDone = [&](const std::string& error) { outcome = error; }});
        http().finishPending();
        EXPECT_EQ(outcome, "") << pipe;
        EXPECT_EQ(files().read(pack), "whole") << pipe;
        EXPECT_THAT(files().list(files().writablePath()), ElementsAre("pack.zip"));
    }
    // Cancels the alarm, whose signal would otherwise end a later test.
    alarm(0);
    EXPECT_EQ(files().read(outside), "elsewhere");
}

TEST(Http, AReplyThatAnnouncesMoreThanItsLimitIsRefusedBeforeItsBody) {
    const OneReplyServer replying(replyOf(200, "", 101));
    // The server sends no body, so this message can stem only from the announced length of 101.
    EXPECT_EQ(fetch({.url = replying.url, .maxReplyBytes = 100}).error, "the reply is too large");

    const OneReplyServer downloading(replyOf(200, "", 101));
    std::string outcome = "no answer";
    http().download({.url = downloading.url,
                     .path = files().writablePath() + "pack.zip",
                     .onDone = [&](const std::string& error) { outcome = error; },
                     .maxBytes = 100});
    http().finishPending();
    EXPECT_EQ(outcome, "the reply is too large");
    EXPECT_FALSE(files().exists(files().writablePath() + "pack.zip"));
}

TEST(Http, ATransferThatTricklesFailsButOneThatIsSlowAndSteadyEnds) {
    using std::chrono::milliseconds;
    // The limit asks for 50 bytes in each half second; the two paces bring 20 and 200.
    http().setLowSpeedLimit({.bytesPerSecond = 100, .windowSeconds = 0.5f});
    // 40 bytes a second, and then 400, for three windows.
    const std::pair<std::size_t, bool> paces[] = {{4, false}, {40, true}};
    for (const auto& [chunk, ends] : paces) {
        const PacedServer replying(600, chunk, milliseconds(100));
        EXPECT_EQ(fetch({.url = replying.url}).status, ends ? 200 : 0) << chunk;

        const PacedServer downloading(600, chunk, milliseconds(100));
        std::string outcome = "no answer";
        http().download({.url = downloading.url,
                         .path = files().writablePath() + "pack.zip",
                         .onDone = [&](const std::string& error) { outcome = error; }});
        http().finishPending();
        EXPECT_EQ(outcome.empty(), ends) << chunk << ": " << outcome;
        EXPECT_EQ(files().exists(files().writablePath() + "pack.zip"), ends) << chunk;
        files().removeFile(files().writablePath() + "pack.zip");
    }
    // The client is shared, so the defaults must come back for later tests.
    http().setLowSpeedLimit({});
}

} // namespace
