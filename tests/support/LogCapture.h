#pragma once

#include "engine/core/Log.h"

#include <vector>

namespace test {

/// Collects the engine's log lines while it lives.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink(nullptr); }

    std::vector<std::string> lines;
};

} // namespace test
