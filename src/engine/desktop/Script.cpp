#include "engine/desktop/Script.h"

#include "engine/core/Journal.h"
#include "engine/desktop/Runtime.h"
#include "engine/desktop/ScriptCommands.h"
#include "engine/net/Http.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace engine {
namespace {

// Every frame waits for the transfers, so a silent server must not hold a script up for long.
constexpr float kStallSeconds = 8;

/// Keeps standard output for the replies: whatever else is printed there, by Java too, goes to standard error.
std::FILE* claimStandardOutput() {
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

} // namespace

int runScript(Runtime& runtime) {
    std::FILE* replies = claimStandardOutput();
    if (!replies)
        return 1;
    journal().setEnabled(true);
    http().setStallSeconds(kStallSeconds);

    for (std::string line; !runtime.isQuitRequested() && std::getline(std::cin, line);) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        std::fprintf(replies, "%s\n", runCommand(runtime, json11::Json::parse(line)).dump().c_str());
        std::fflush(replies);
    }
    runtime.shutDown();
    std::fclose(replies);
    return 0;
}

} // namespace engine
