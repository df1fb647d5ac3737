// Where house ads lie on disk. Their names come from a server, so every path is made here, and nothing but a house
// ad's own folder is ever written or removed. They lie in a folder of their own inside the writable one, so that no ad
// can take the name of a save or a picture pack, nor a pack that of an ad.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk {

inline constexpr const char* kHouseAdLayout = "MoskInterstitialAd.ccbi";
/// Every file of an ad's icon has this in its name.
inline constexpr const char* kHouseAdIconMark = "_adIcon";

/// The folder of one ad, named after its archive. It need not exist.
class HouseAdFolder {
public:
    /// Nothing unless `url` is an http or https address that ends in a usable name and ".zip".
    static std::optional<HouseAdFolder> ofUrl(const std::string& url);
    /// Nothing unless `name` is one path component that an ad may take.
    static std::optional<HouseAdFolder> named(const std::string& name);
    /// The folder of all the ads, with a closing "/".
    static std::string allAdsPath();
    /// Where archives are fetched and unpacked, with a closing "/". It lies in the ads' folder and is no ad.
    static std::string stagingPath();

    const std::string& name() const { return _name; }
    /// Without a closing "/".
    std::string path() const;
    std::string layoutPath() const { return path() + "/" + kHouseAdLayout; }
    std::string iconLayoutPath() const { return path() + "/" + _name + kHouseAdIconMark + ".ccbi"; }
    std::string iconSheetPath() const { return path() + "/" + _name + kHouseAdIconMark + ".plist"; }

    /// Whether anything at all has this name.
    bool exists() const;
    /// Leaves alone a folder that holds no house ad's files.
    void remove() const;

    /// Where to download the archive to.
    std::string prepareDownload() const;
    /// Turns the downloaded archive into the folder, whole and checked or not at all, and deletes it; `done` is told
    /// whether the folder exists afterwards, on a later frame when the ad's sounds are to be judged.
    void install(std::function<void(bool installed)> done) const;

private:
    explicit HouseAdFolder(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

} // namespace sdk
