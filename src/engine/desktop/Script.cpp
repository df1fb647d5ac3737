#include "engine/desktop/Script.h"

#include "engine/core/Journal.h"
#include "engine/core/Log.h"
#include "engine/desktop/EndSignals.h"
#include "engine/desktop/Runtime.h"
#include "engine/desktop/ScriptCommands.h"
#include "engine/net/Http.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

namespace engine {
namespace {

// Every frame waits for the transfers, so a silent server must not hold a script up for long.
constexpr float kStallSeconds = 8;
constexpr std::size_t kReadBytes = 64 * 1024;

/// Keeps standard output for the replies: whatever else is printed there, by Java too, goes to standard error.
std::FILE* claimStandardOutput() {
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

/// The lines of standard input, read so that a signal to end also ends the wait for the next one.
class InputLines {
public:
    /// The next line, without its end; none at the end of input or once a signal to end has come.
    std::optional<std::string> next() {
        for (;;) {
            if (const auto end = _pending.find('\n', _start); end != std::string::npos)
                return take(end, end + 1);
            if (_ended)
                return _start < _pending.size() ? std::optional(take(_pending.size(), _pending.size())) : std::nullopt;
            if (!waitForInput())
                return std::nullopt;
            readSome();
        }
    }

private:
    std::string take(std::size_t end, std::size_t next) {
        std::string line = _pending.substr(_start, end - _start);
        _start = next;
        return line;
    }

    /// False when a signal to end came first.
    bool waitForInput() const {
        pollfd watched[] = {{.fd = STDIN_FILENO, .events = POLLIN}, {.fd = endSignalDescriptor(), .events = POLLIN}};
        while (poll(watched, std::size(watched), -1) < 0) {
            if (errno != EINTR) {
                logError("cannot wait for the script's input: %s", std::strerror(errno));
                return true;
            }
        }
        return (watched[1].revents & POLLIN) == 0;
    }

    void readSome() {
        _pending.erase(0, std::exchange(_start, 0));
        const std::size_t had = _pending.size();
        _pending.resize(had + kReadBytes);
        const ssize_t count = read(STDIN_FILENO, _pending.data() + had, kReadBytes);
        _pending.resize(had + std::max<ssize_t>(count, 0));
        if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN)) {
            if (count < 0)
                logError("cannot read the script's input: %s", std::strerror(errno));
            _ended = true;
        }
    }

    std::string _pending;
    std::size_t _start = 0;
    bool _ended = false;
};

} // namespace

int runScript(Runtime& runtime) {
    std::FILE* replies = claimStandardOutput();
    if (!replies)
        return 1;
    journal().setEnabled(true);
    http().setStallSeconds(kStallSeconds);

    InputLines input;
    while (!runtime.isQuitRequested()) {
        const auto line = input.next();
        if (!line)
            break;
        if (line->find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::fprintf(replies, "%s\n", runCommand(runtime, json11::Json::parse(*line)).dump().c_str());
        std::fflush(replies);
    }
    const int status = runtime.shutDown();
    std::fclose(replies);
    return status;
}

} // namespace engine
