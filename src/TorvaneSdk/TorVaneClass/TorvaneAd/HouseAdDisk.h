// What the house ads hold on disk. A real ad unpacks to about 0.3 MB and a list names a handful, but a server may list
// a hundred ads of megabytes each, in every list of every start, and an ad may carry files that it never shows.
#pragma once

#include <cstddef>
#include <set>
#include <string>

namespace sdk {

class HouseAdFolder;

/// Far more than a real ad: what its archive may unpack to, and about what the archive itself may be.
inline constexpr std::size_t kMostBytesOfAnAd = 4 << 20;
/// For all the ads together, those on disk and those being fetched, each of which is counted as a whole ad's worth.
inline constexpr std::size_t kMostBytesOfAllAds = 32 << 20;

/// The bytes of the ads on disk, archives being fetched left out.
std::size_t bytesOfAllAds();
/// Whether the archive's directory says that it unpacks within an ad's bound; one line says so when it does not.
bool unpacksWithinAnAd(const std::string& archive, const std::string& adName);
/// Deletes the files of an ad that none of its layouts leads to, by name or through its sheets, which are all that
/// the ad shows: the layout of its screen, those of its icon and of the list of the other ads.
void removeUnusedFiles(const HouseAdFolder& folder);
/// Deletes every ad that `listed` does not name, and what is left of fetching those that `fetching` does not name;
/// of the others, the files that they never show.
void removeAdsOtherThan(const std::set<std::string>& listed, const std::set<std::string>& fetching);

} // namespace sdk
