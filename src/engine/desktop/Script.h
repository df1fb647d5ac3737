#pragma once

namespace engine {

class Runtime;

/// Script mode: each line of standard input is a command, and gets one line on standard output, as
/// docs/script-mode.md describes. Gives the exit status.
int runScript(Runtime& runtime);

} // namespace engine
