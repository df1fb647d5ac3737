/*
 * Runs the Python gateway as a child process and steers it over HTTP. The constructor connects the
 * child's standard input and output to pipes and reads the URL that it prints once it is up. The
 * public calls then go through control(), which posts JSON to a path under /_control/ and parses
 * the answer. The destructor turns refused requests into test failures, closes the child's input
 * and waits for it to end.
 */
#include "support/GatewayProcess.h"

#include "support/Sandbox.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using json11::Json;

namespace test {
namespace {

// An absolute path, as posix_spawn does not search PATH.
constexpr const char* kPython = "/usr/bin/python3";

void require(bool condition, const std::string& what) {
    if (!condition)
        throw std::runtime_error("gateway: " + what);
}

/// Reads up to the end of the stream, or until what has come ends in `last`.
std::string readUntil(int descriptor, std::string_view last = {}) {
    std::string text;
    std::array<char, 4096> buffer{};
    ssize_t count = 0;
    // With an empty `last` this reads until the other side closes. Otherwise the sender must pause
    // after `last`, because only the end of the text is compared. A read error ends the loop like
    // the end of the stream.
    while ((last.empty() || !text.ends_with(last)) && (count = read(descriptor, buffer.data(), buffer.size())) > 0)
        text.append(buffer.data(), count);
    return text;
}

/// A plain socket, because the engine's client would also deliver the replies that a test is holding back.
std::string roundTrip(const std::string& baseUrl, const std::string& request) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A base URL ending in :8123 gives port 8123. The host in it is not used, as the connection
    // goes to loopback.
    address.sin_port = htons(std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1)));

    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // MSG_NOSIGNAL makes a closed connection an error here instead of a signal that would end the
    // test program.
    const bool sent = connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
    const std::string response = sent ? readUntil(connection) : "no connection";
    close(connection);
    return response;
}

} // namespace

GatewayProcess::GatewayProcess(const std::string& servedFolder) {
    std::array<int, 2> input{}, output{};
    // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
    // input open and never see it end. The copies made by adddup2 stay open.
    require(pipe2(input.data(), O_CLOEXEC) == 0 && pipe2(output.data(), O_CLOEXEC) == 0, "no pipes");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Python's -m looks for the module in the working directory. A relative served folder is
    // resolved from there too.
    posix_spawn_file_actions_addchdir_np(&actions, projectRoot().c_str());
    const char* arguments[] = {kPython, "-m", "gateway", "--served", servedFolder.c_str(), nullptr};
    const int error = posix_spawn(&_process, kPython, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    // While the parent held this end, the read below would wait forever for a child that died
    // before printing its URL.
    close(output[1]);
    _input = input[1];

    _url = readUntil(output[0], "\n");
    close(output[0]);
    // Checked only after the read, which ends at once with nothing if no child was started.
    require(error == 0 && !_url.empty(), "did not start");
    _url.pop_back();
}

GatewayProcess::~GatewayProcess() {
    // An exception must not leave a destructor, so a gateway that no longer answers becomes a test
    // failure.
    try {
        const Json refusals = _refusalsAllowed ? Json() : control("refusals", {});
        for (const Json& refusal : refusals.array_items())
            ADD_FAILURE() << "the gateway refused a request of " << refusal["endpoint"].string_value() << ": "
                          << refusal["reason"].string_value();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // The end of its input is the only sign the child gets to stop, so this has to come before the
    // wait.
    close(_input);
    waitpid(_process, nullptr, 0);
}

Json::array GatewayProcess::requests(const std::string& endpoint) const {
    return control("requests", {{"endpoint", endpoint}}).array_items();
}

Json::array GatewayProcess::dataOf(const std::string& endpoint) const {
    Json::array data;
    for (const Json& request : requests(endpoint))
        data.push_back(request["data"]);
    return data;
}

void GatewayProcess::override(const std::string& endpoint, Json::object how) const {
    // `how` is the function's own copy, so the caller's object stays as it was.
    how["endpoint"] = endpoint;
    control("override", how);
}

void GatewayProcess::set(const Json::object& values) const {
    control("set", values);
}

void GatewayProcess::reset() const {
    control("reset", {});
}

Json GatewayProcess::control(const std::string& command, const Json::object& arguments) const {
    constexpr std::string_view kHeadersEnd = "\r\n\r\n";
    const std::string body = Json(arguments).dump();
    const std::string response =
        roundTrip(_url, "POST /_control/" + command + " HTTP/1.0\r\nContent-Length: " + std::to_string(body.size()) +
                            std::string(kHeadersEnd) + body);
    // On failure the whole response becomes the message, including the "no connection" of
    // roundTrip.
    require(response.starts_with("HTTP/1.0 200"), response);
    return Json::parse(response.substr(response.find(kHeadersEnd) + kHeadersEnd.size()));
}

} // namespace test
