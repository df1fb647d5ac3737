// The one check of a house ad. It judges the unpacked ad whole as it installs, as a pack is judged, and keeps what it
// found beside the ad's files; a start and a show read that, and never judge a file again.
#pragma once

#include "engine/core/Json.h"

#include <functional>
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
    /// Its check has not ended yet: it is not shown until it has.
    Pending,
};

/// Judges the ad unpacked in `folder`, named `name`: its layout, its images, its sounds by any name and in any
/// sub-folder, and every file that no layout leads to, which it deletes; then keeps its findings there. Anything but
/// `Kept` writes one line. Its sounds are judged by the engine in a process of their own, one after the other, so
/// `done` comes on a later frame when the ad has any, and no frame waits for them.
void checkUnpackedAd(const std::string& folder, const std::string& name, std::function<void(AdCheck)> done);

/// What the check kept of an installed ad: [folder path, sheets, jpgs, sounds, pngs], by bare name. Null, with one
/// line, for one whose files changed since the check or cannot be read; `result` says which. The check of an ad that
/// an earlier version installed, without findings, starts here: until it ends, the ad is `Pending`, and one that it
/// refuses is removed.
json11::Json checkedResources(const HouseAdFolder& folder, AdCheck& result);

/// Deletes what appeared in an installed ad since its check; starts the check of one that an earlier version
/// installed.
void tidyInstalledAd(const HouseAdFolder& folder);

/// The images of an installed ad, whatever their names and sub-folders, by full path: all that its screen may have
/// loaded into the texture cache.
std::vector<std::string> imagesOfAd(const std::string& folderPath);

} // namespace sdk
