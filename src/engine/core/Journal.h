#pragma once

#include "engine/core/Json.h"

namespace engine {

/// What the game did to the world outside (Java calls, sounds, missing assets), for scripts and tests to look at.
/// Off by default.
class Journal {
public:
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void record(json11::Json::object entry);
    /// The entries since the last call, oldest first.
    json11::Json::array take();

private:
    bool _enabled = false;
    json11::Json::array _entries;
};

Journal& journal();

} // namespace engine
