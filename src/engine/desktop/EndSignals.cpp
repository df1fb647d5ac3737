#include "engine/desktop/EndSignals.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace engine {
namespace {

std::atomic<int> caught{0};
int wakeReader = -1;
int wakeWriter = -1;

static_assert(std::atomic<int>::is_always_lock_free, "the signal handler may touch only lock-free atomics");

// Only calls that are safe inside a signal handler. A second signal does not end the process at once: the save is
// short, and one cut in two would lose what the first signal was meant to keep. It is said, though, so that whoever
// sent it knows that it was heard.
void noteEndSignal(int number) {
    const int savedError = errno;
    int none = 0;
    if (caught.compare_exchange_strong(none, number)) {
        const char byte = 1;
        [[maybe_unused]] const auto written = write(wakeWriter, &byte, 1);
    } else {
        static constexpr char kAlready[] = "the game is already ending, and exits once it has saved\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kAlready, sizeof kAlready - 1);
    }
    errno = savedError;
}

} // namespace

void catchEndSignals() {
    if (wakeReader >= 0)
        return;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        logError("cannot catch SIGTERM, SIGINT and SIGHUP: %s", std::strerror(errno));
        return;
    }
    wakeReader = ends[0];
    wakeWriter = ends[1];
    struct sigaction action = {};
    action.sa_handler = noteEndSignal;
    // The virtual machine's threads take signals too; none of their calls should fail with EINTR because of this one.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        // A game started to outlive its terminal, as by nohup, has the hang-up ignored, and keeps it so.
        struct sigaction before = {};
        if (number == SIGHUP && sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(number, &action, nullptr);
    }
}

int caughtEndSignal() {
    return caught.load();
}

int endSignalDescriptor() {
    return wakeReader;
}

} // namespace engine
