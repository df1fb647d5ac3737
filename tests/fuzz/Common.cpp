#include "fuzz/FuzzTarget.h"

#include "engine/core/Log.h"
#include "support/Sandbox.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

std::vector<std::string> loggedLines;
std::string_view fuzzInput;

void fuzzFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: %s does not hold; the input is in fuzz-failure\n", file, line, condition);
    if (FILE* kept = std::fopen("fuzz-failure", "wb")) {
        std::fwrite(fuzzInput.data(), 1, fuzzInput.size(), kept);
        std::fclose(kept);
    }
    std::abort();
}

namespace {

/// The world of the tests, made before the first input. Log lines are kept, not printed, so that they do not drown
/// the fuzzer's output; FUZZ_LOG prints them.
const bool kReady = [] {
    static test::Sandbox sandbox;
    static const bool shown = std::getenv("FUZZ_LOG") != nullptr;
    engine::setLogSink([](const std::string& line) {
        loggedLines.push_back(line);
        if (shown)
            std::fprintf(stderr, "%s\n", line.c_str());
    });
    return true;
}();

} // namespace

/// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default"), gnu::used, gnu::retain]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
