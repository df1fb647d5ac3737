// What the house ads hold on disk. A real ad unpacks to about 0.3 MB and a list names a handful, but a server may list
// a hundred ads of megabytes each, in every list of every start, and an ad may carry files that it never shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sdk {

class HouseAdFolder;

/// Far more than a real ad: what its archive may unpack to, and about what the archive itself may be.
inline constexpr std::size_t kMostBytesOfAnAd = 4 << 20;
/// For all the ads together, those on disk and those being fetched, each of which is counted as a whole ad's worth.
inline constexpr std::size_t kMostBytesOfAllAds = 32 << 20;

struct FileBeneath {
    /// Inside the folder.
    std::string path;
    std::uintmax_t bytes = 0;
};
/// The regular files beneath `folder`; links are neither followed nor listed. Nothing, with one line, when any part of
/// it cannot be listed or measured: what is not seen is never taken for absent.
std::optional<std::vector<FileBeneath>> filesBeneath(const std::string& folder);

/// The bytes of the ads on disk, archives being fetched left out; nothing, with one line, when they cannot be counted.
std::optional<std::size_t> bytesOfAllAds();
/// Deletes the files of the ad in `folder` that none of its layouts leads to, by name or through its sheets, which are
/// all that the ad shows: the layout of its screen, those of its icon and of the list of the other ads. False, with
/// nothing deleted, when the folder cannot be listed.
bool removeUnusedFiles(const std::string& folder, const std::string& name);
/// Deletes every ad that `listed` does not name, and what is left of fetching those that `fetching` does not name;
/// of the others, the files that they never show.
void removeAdsOtherThan(const std::set<std::string>& listed, const std::set<std::string>& fetching);

} // namespace sdk
