// The one check of a house ad. It judges the unpacked ad whole as it installs, as a pack is judged, and keeps what it
// found beside the ad's files; a start and a show read that, and never judge a file again.
#pragma once

#include "engine/core/Json.h"

#include <string>
#include <vector>

namespace sdk {

class HouseAdFolder;

enum class AdCheck {
    Kept,
    /// The ad may not be kept: it is removed.
    Refused,
    /// The file system failed: the ad is not shown, and nothing of it is removed.
    Unreadable,
};

/// Judges the ad unpacked in `folder`, named `name`: its layout, its images, its sounds by any name and in any
/// sub-folder, and every file that no layout leads to, which it deletes; then keeps its findings there. Anything but
/// `Kept` writes one line.
AdCheck checkUnpackedAd(const std::string& folder, const std::string& name);

/// What the check kept of an installed ad: [folder path, sheets, jpgs, sounds, pngs], by bare name. Null, with one
/// line, for one whose files changed since the check or cannot be read; `result` says which. An ad that an earlier
/// version installed, without findings, is checked once here.
json11::Json checkedResources(const HouseAdFolder& folder, AdCheck& result);

/// Deletes what appeared in an installed ad since its check; checks one that an earlier version installed.
AdCheck tidyInstalledAd(const HouseAdFolder& folder);

/// Everything of an installed ad that its screen may load into the engine's caches, whatever its name and sub-folder,
/// by full path: its sounds and its images.
struct AdLoads {
    std::vector<std::string> sounds;
    std::vector<std::string> images;
};
AdLoads loadsOfAd(const std::string& folderPath);

} // namespace sdk
