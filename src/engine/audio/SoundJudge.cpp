#include "engine/audio/SoundJudge.h"

#include "engine/audio/SoundCard.h"
#include "engine/core/Json.h"
#include "engine/store/Store.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <random>
#include <utility>

namespace engine::soundJudge {
namespace {

using Clock = std::chrono::steady_clock;

/// More cards than the program ever opens at once.
constexpr SDL_AudioDeviceID kMostCards = 8;
/// How long a judging process waits for the cards' locks before it counts as one copied while a card's thread held
/// one; such a process is made anew, as often as this.
constexpr unsigned kCardWaitSeconds = 1;
constexpr int kMostCopies = 5;

/// What a judging process writes back: small enough to go through a pipe in one write.
struct Report {
    std::int32_t verdict;
    float seconds;
    char finding[200];
};

SoundJudgement refusal(std::string finding) {
    return {.verdict = SoundVerdict::EndsItsDecoder, .finding = std::move(finding)};
}

/// Refused for now: no judging ended, so nothing is known of the sound.
SoundJudgement unsettled(std::string finding) {
    return {.verdict = SoundVerdict::EndsItsDecoder, .finding = std::move(finding), .settled = false};
}

/// The ids that the sound system gives the cards that it opens, from the first after its own.
template <class Each>
void forEachOpenCard(Each each) {
    for (SDL_AudioDeviceID card = 2; card < 2 + kMostCards; ++card)
        if (SDL_GetAudioDeviceStatus(card) != SDL_AUDIO_STOPPED)
            each(card);
}

/// In the judging process: a fault there ends it at once, with no handler of the program's, and leaves no core.
[[noreturn]] void judgeHereAndExit(const std::string& bytes, int reportTo) {
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGALRM})
        signal(fault, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // The mixer takes a card's lock to decode and to give a length. A copy of the lock that a card's thread held when
    // this process was copied is never let go, as that thread is not copied: the alarm ends such a process, and
    // another is made. The locks are the card's own, which this thread may take again.
    alarm(kCardWaitSeconds);
    forEachOpenCard([](SDL_AudioDeviceID card) { SDL_LockAudioDevice(card); });
    alarm(0);
    const SoundJudgement judged = Clip::weigh(bytes);
    Report report{static_cast<std::int32_t>(judged.verdict), judged.seconds, {}};
    std::snprintf(report.finding, sizeof report.finding, "%s", judged.finding.c_str());
    const bool written = write(reportTo, &report, sizeof report) == sizeof report;
    _exit(written ? 0 : 1);
}

/// Waits until no open card is mixing, so that the judging process is forked while the card's thread sleeps between
/// its buffers. The mixer takes the card's lock to decode a sound whole and to give a length, and a copy of this
/// process made while that thread held it would wait for it for ever: it has no such thread to let go of it.
void letTheCardRest() {
    forEachOpenCard([](SDL_AudioDeviceID card) {
        SDL_LockAudioDevice(card);
        SDL_UnlockAudioDevice(card);
    });
}

/// One judging process, from its start to what it reported or how it ended.
class Judging {
public:
    explicit Judging(const std::string& bytes)
        : _bytes(bytes), _deadline(Clock::now() + std::chrono::seconds(kMostSeconds)) {
        _copy();
    }
    Judging(const Judging&) = delete;
    Judging& operator=(const Judging&) = delete;
    ~Judging() {
        if (!_result)
            _end(unsettled("cannot be judged"), true);
    }

    /// Reads what has come, waiting up to `waitMs`; the result once the process has ended.
    const std::optional<SoundJudgement>& poll(int waitMs) {
        if (_result)
            return _result;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - Clock::now()).count();
        if (left <= 0) {
            _end(unsettled("does not finish being judged within " + std::to_string(kMostSeconds) + " s"), true);
            return _result;
        }
        pollfd ready{.fd = _report, .events = POLLIN};
        if (::poll(&ready, 1, static_cast<int>(std::min<long long>(waitMs, left))) <= 0)
            return _result;
        char* into = reinterpret_cast<char*>(&_received) + _bytesReceived;
        const ssize_t read = ::read(_report, into, sizeof _received - _bytesReceived);
        if (read > 0)
            _bytesReceived += static_cast<std::size_t>(read);
        else if (read == 0 || (errno != EINTR && errno != EAGAIN))
            _end(_bytesReceived == sizeof _received ? std::optional(_reported()) : std::nullopt);
        return _result;
    }

private:
    /// Makes the process that judges the bytes.
    void _copy() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            _result = unsettled("cannot be judged: no pipe to a judging process");
            return;
        }
        letTheCardRest();
        _pid = fork();
        if (_pid == 0) {
            close(ends[0]);
            judgeHereAndExit(_bytes, ends[1]);
        }
        close(ends[1]);
        _report = ends[0];
        if (_pid < 0) {
            _result = unsettled("cannot be judged: no judging process starts");
            close(std::exchange(_report, -1));
        }
    }

    SoundJudgement _reported() const {
        SoundJudgement judged{.verdict = static_cast<SoundVerdict>(_received.verdict), .seconds = _received.seconds};
        judged.finding.assign(_received.finding, strnlen(_received.finding, sizeof _received.finding));
        return judged;
    }

    /// Ends the process, and takes what it reported only when it also exited as it should.
    void _end(std::optional<SoundJudgement> reported, bool kills = false) {
        if (_report >= 0)
            close(std::exchange(_report, -1));
        int status = 0;
        if (_pid > 0) {
            if (kills)
                kill(_pid, SIGKILL);
            while (waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        // Copied while a card's thread held its lock: the copy never got it, and judged nothing.
        if (!kills && WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
            if (++_copies == kMostCopies) {
                _result = unsettled("cannot be judged: the sound card stays busy");
                return;
            }
            _pid = -1;
            _received = {-1, 0, {}};
            _bytesReceived = 0;
            _copy();
            return;
        }
        const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        const bool valid =
            reported && reported->verdict >= SoundVerdict::Plays && reported->verdict <= SoundVerdict::EndsItsDecoder;
        if (kills)
            _result = std::move(reported);
        else if (valid && exited)
            _result = std::move(reported);
        else if (WIFSIGNALED(status))
            _result = refusal("ends the decoder that judges it, with signal " + std::to_string(WTERMSIG(status)));
        else
            _result = refusal("ends the decoder that judges it, with status " + std::to_string(WEXITSTATUS(status)));
    }

    const std::string& _bytes;
    Clock::time_point _deadline;
    int _copies = 0;
    pid_t _pid = -1;
    int _report = -1;
    Report _received{-1, 0, {}};
    std::size_t _bytesReceived = 0;
    std::optional<SoundJudgement> _result;
};

struct Waiting {
    std::string bytes;
    std::function<void(SoundJudgement)> done;
};

/// One process judges at a time: each costs a core while it decodes.
struct Queue {
    std::deque<Waiting> waiting;
    std::unique_ptr<Judging> running;
};

Queue& queue() {
    static auto& instance = *new Queue;
    return instance;
}

/// One that could not be judged at all, or not in time, is judged again when it is next asked for: a judging
/// process may also have waited for a lock of the mixer's that no thread of its own would let go of.
bool isKept(const SoundJudgement& judged) {
    return judged.settled;
}

SoundJudgement judged(const std::string& bytes, const std::string& fingerprint) {
    if (auto known = recalled(fingerprint))
        return *known;
    Judging judging(bytes);
    while (!judging.poll(100)) {
    }
    SoundJudgement result = *judging.poll(0);
    if (isKept(result))
        remember(fingerprint, result);
    return result;
}

// The verdicts are kept as one text of the store: a list of [fingerprint, verdict, seconds, finding], the latest
// last, no longer than what a few hundred ads would need.
constexpr const char* kVerdictsKey = "engine.soundVerdicts";
constexpr const char* kSecretKey = "engine.soundFingerprintKey";
constexpr std::size_t kMostVerdicts = 512;

json11::Json::array& verdicts() {
    static auto& kept = *new json11::Json::array(json11::Json::parse(store().getString(kVerdictsKey)).array_items());
    return kept;
}

std::array<std::uint64_t, 2> secret() {
    static const std::array<std::uint64_t, 2> key = [] {
        std::array<std::uint64_t, 2> made{};
        const std::string kept = store().getString(kSecretKey);
        if (std::sscanf(kept.c_str(), "%16" SCNx64 "%16" SCNx64, &made[0], &made[1]) == 2 && kept.size() == 32)
            return made;
        std::random_device entropy;
        for (auto& half : made)
            half = static_cast<std::uint64_t>(entropy()) << 32 | entropy();
        char text[33];
        std::snprintf(text, sizeof text, "%016" PRIx64 "%016" PRIx64, made[0], made[1]);
        store().setString(kSecretKey, text);
        // Verdicts kept under another key can no longer be found.
        store().remove(kVerdictsKey);
        verdicts().clear();
        return made;
    }();
    return key;
}

/// A keyed hash of 64 bits, of four mixing steps over each word of eight bytes.
std::uint64_t keyedHash(std::string_view bytes, std::array<std::uint64_t, 2> key) {
    std::uint64_t v0 = key[0] ^ 0x736f6d6570736575, v1 = key[1] ^ 0x646f72616e646f6d;
    std::uint64_t v2 = key[0] ^ 0x6c7967656e657261, v3 = key[1] ^ 0x7465646279746573;
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
            v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
            v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
            v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
        }
    };
    const auto word = [&](std::size_t at, std::size_t size) {
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < size; ++index)
            value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + index])) << (8 * index);
        return value;
    };
    const std::size_t whole = bytes.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        const std::uint64_t message = word(at, 8);
        v3 ^= message, rounds(2), v0 ^= message;
    }
    const std::uint64_t last = word(whole, bytes.size() - whole) | static_cast<std::uint64_t>(bytes.size()) << 56;
    v3 ^= last, rounds(2), v0 ^= last;
    v2 ^= 0xff, rounds(4);
    return v0 ^ v1 ^ v2 ^ v3;
}

} // namespace

std::string fingerprintOf(std::string_view bytes) {
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016" PRIx64, bytes.size(), keyedHash(bytes, secret()));
    return text;
}

std::optional<SoundJudgement> recalled(std::string_view fingerprint) {
    for (const json11::Json& entry : verdicts()) {
        const auto verdict = soundVerdictNamed(entry[1].string_value());
        if (entry[0].string_value() == fingerprint && verdict)
            return SoundJudgement{.verdict = *verdict,
                                  .seconds = static_cast<float>(entry[2].number_value()),
                                  .finding = entry[3].string_value()};
    }
    return std::nullopt;
}

void remember(std::string_view fingerprint, const SoundJudgement& judgement) {
    json11::Json::array& kept = verdicts();
    std::erase_if(kept, [&](const json11::Json& entry) { return entry[0].string_value() == fingerprint; });
    if (kept.size() >= kMostVerdicts)
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - kMostVerdicts + 1));
    kept.push_back(json11::Json::array{std::string(fingerprint), std::string(nameOf(judgement.verdict)),
                                       judgement.seconds, judgement.finding});
    store().setString(kVerdictsKey, json11::Json(kept).dump());
}

SoundJudgement now(const std::string& bytes) {
    return judged(bytes, fingerprintOf(bytes));
}

void later(std::string bytes, std::function<void(SoundJudgement)> done) {
    queue().waiting.push_back({std::move(bytes), std::move(done)});
}

void poll() {
    Queue& jobs = queue();
    while (!jobs.running && !jobs.waiting.empty()) {
        // What was judged before is told at once, without a process.
        Waiting& next = jobs.waiting.front();
        if (auto known = recalled(fingerprintOf(next.bytes))) {
            const Waiting told = std::move(next);
            jobs.waiting.pop_front();
            if (told.done)
                told.done(*known);
            continue;
        }
        jobs.running = std::make_unique<Judging>(next.bytes);
    }
    if (!jobs.running || !jobs.running->poll(0))
        return;
    SoundJudgement result = *jobs.running->poll(0);
    jobs.running.reset();
    const Waiting told = std::move(jobs.waiting.front());
    jobs.waiting.pop_front();
    if (isKept(result))
        remember(fingerprintOf(told.bytes), result);
    if (told.done)
        told.done(std::move(result));
}

static double waited = 0;

void finishPending() {
    Queue& jobs = queue();
    if (!jobs.running && jobs.waiting.empty())
        return;
    const auto begin = Clock::now();
    while (jobs.running || !jobs.waiting.empty()) {
        if (jobs.running)
            jobs.running->poll(100);
        poll();
    }
    waited += std::chrono::duration<double>(Clock::now() - begin).count();
}

double secondsWaited() {
    return waited;
}

} // namespace engine::soundJudge
