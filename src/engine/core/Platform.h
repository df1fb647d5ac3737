#pragma once

#include <functional>
#include <string>

namespace engine {

/// What the host tells the library about this run and this device. Filled in before the application launches.
struct Platform {
    /// The INI file with the deployment's settings; empty when there is none.
    std::string settingsFile;
    /// When not empty, the base URL that stands in for every host setting.
    std::string servicesUrl;
    /// Two lower-case letters.
    std::string language = "en";

    /// Shows an http or https page in the system's browser; false when it could not.
    std::function<bool(const std::string& url)> openUrl = [](const std::string&) { return false; };
    /// Ends the run after this frame, going to the background first.
    std::function<void()> quit = [] {};
    /// Keeps what the stores hold and ends the process at once, with `reason` as its one line, for a failure in the
    /// middle of a frame that cannot be gone around. Empty until the run has a store to keep.
    std::function<void(const std::string& reason)> endAfterSaving;
};

Platform& platform();

} // namespace engine
