#include "data/PictureList.h"

#include "TorvaneSdk/TorVaneClass/core/Settings.h"
#include "data/CDataCenter.h"
#include "data/CbCfg.h"
#include "data/PictureFiles.h"
#include "engine/core/Events.h"
#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/net/Http.h"
#include "framework/util/Text.h"

#include <algorithm>

using engine::files;
using json11::Json;

std::vector<jigsawLevelCfg> g_levelsCfgArr;
jigsawLevelCfg g_customEditLvlCfg;
std::vector<std::vector<jigsawLevelCfg>> g_storyBookCfgArr;

const std::vector<std::string> g_jigsawLevelsABTestArr{
    "", "list-1.json", "list-2.json", "list-3.json", "list-telm.json", "list-5.json", "list-6.json", "list-7.json"};

namespace {

constexpr std::size_t kThisEdition = 4;
constexpr const char* kNameSuffix = "_pieces48";
constexpr const char* kDefaultMask = "zhezhao.png";
/// Far more than the publisher ships. The online list comes from a server, and each picture costs file lookups at
/// every start, a record, a frame on the wall and a place in the progress.
constexpr std::size_t kMostPicturesOfAList = 1000;
/// The shipped list takes 70 bytes a picture, so this is room for more pictures than a list may offer.
constexpr std::size_t kMostOnlineListBytes = 256 << 10;
/// The reply carries the list as an escaped text, which its quotes make longer by a fifth or so.
constexpr std::size_t kMostOnlineListReplyBytes = 2 * kMostOnlineListBytes;

bool isWithin(std::string_view text, std::size_t mostBytes, const char* what) {
    if (text.size() <= mostBytes)
        return true;
    engine::logError("The %s is larger than %zu bytes and is refused", what, mostBytes);
    return false;
}

/// An entry of a list file: [base name, music, overlay], or the same followed by a mask.
struct ListEntry {
    explicit ListEntry(const Json& items)
        : baseName(items[0].string_value()), music(items[1].string_value()), overlay(items[2].string_value()),
          mask(items.array_items().size() == 4 ? items[3].string_value() : "") {}

    /// The online list comes from a server, and every one of these names becomes a path.
    bool hasPlainNames() const {
        using engine::path::isPlainName;
        const auto emptyOrPlain = [](const std::string& name) { return name.empty() || isPlainName(name); };
        // The picture's own name, which also names its pack and folder, is the longer one.
        return isPlainName(baseName) && isPlainName(baseName + kNameSuffix) && emptyOrPlain(music) &&
               emptyOrPlain(overlay) && emptyOrPlain(mask);
    }

    std::string baseName;
    std::string music;
    std::string overlay;
    std::string mask;
};

/// The shipped list comes with its pictures; a downloaded one may name pictures that are nowhere.
enum class ListSource { kShipped, kDownloaded };

jigsawLevelCfg makePicture(const ListEntry& entry, const std::string& urlPrefix) {
    jigsawLevelCfg picture;
    picture.name = entry.baseName + kNameSuffix;
    picture.framePrefix = picture.name + "_";
    picture.picture = picture.name + "_bk.webp";
    picture.plists = {picture.name + ".plist"};
    picture.frameMode = kFrameStill;
    picture.lockImage = entry.baseName + "_lock.webp";
    picture.unlockImage = entry.baseName + "_unlock.webp";
    picture.maskImage = entry.mask.empty() ? kDefaultMask : entry.mask;
    picture.overlayImage = entry.overlay;
    picture.music = entry.music;

    if (urlPrefix.empty()) {
        picture.isLocal = true;
        picture.dealSpineJsonFile();
    } else {
        picture.zipUrl = urlPrefix + picture.name + ".zip";
        picture.isLocal = isPackWhole(picture, files().writablePath() + picture.name);
        picture.checkAddSearchPath();
    }
    return picture;
}

/// Whether a list's prefix of pack addresses names the host to fetch them from. Else the picture's own name, which
/// follows the prefix, would be taken for one.
bool namesAHost(const std::string& prefix) {
    if (!engine::isWebAddress(prefix))
        return false;
    std::string_view authority = std::string_view(prefix).substr(prefix.find("://") + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t user = authority.rfind('@'); user != std::string_view::npos)
        authority.remove_prefix(user + 1);
    const std::string_view host = authority.starts_with('[') ? authority.substr(1, authority.find(']') - 1)
                                                             : authority.substr(0, authority.find(':'));
    return !host.empty();
}

/// A downloaded picture that could be neither played nor fetched is left out: one without an address whose files are
/// not shipped, and one whose pack is not installed and that could not show its frame until then, or never be fetched.
bool isOffered(const jigsawLevelCfg& picture, bool canFetch) {
    if (picture.zipUrl.empty())
        return hasAllPictureFiles(picture);
    if (picture.isLocal)
        return true;
    const auto isShipped = [](const std::string& image) { return image.empty() || files().exists(image); };
    return canFetch && isShipped(picture.overlayImage) && isShipped(picture.maskImage);
}

std::vector<jigsawLevelCfg> readPictureList(const std::string& path, ListSource source) {
    const std::string text = files().read(path).value_or("");
    if (source == ListSource::kDownloaded && !isKeepableOnlinePictureList(text))
        return {};
    std::string error;
    const Json file = Json::parse(text, error);
    if (!error.empty())
        engine::logError("The picture list %s cannot be read: %s", path.c_str(), error.c_str());

    const std::string& urlPrefix = file["downloadUrlPrefix"].string_value();
    const bool canFetch = namesAHost(urlPrefix);
    std::vector<jigsawLevelCfg> pictures;
    // Counted whether kept or not, since making each one looks for its files.
    std::size_t made = 0;
    for (const Json& items : file["list"].array_items()) {
        const ListEntry entry(items);
        if (!entry.hasPlainNames())
            continue;
        if (made++ == kMostPicturesOfAList) {
            engine::logError("The picture list %s holds too many pictures; the rest are left out", path.c_str());
            break;
        }
        jigsawLevelCfg picture = makePicture(entry, urlPrefix);
        if (source == ListSource::kShipped || isOffered(picture, canFetch))
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

void appendPictures(const std::vector<jigsawLevelCfg>& pictures) {
    g_levelsCfgArr.insert(g_levelsCfgArr.end(), pictures.begin(), pictures.end());
    if (g_data->getLocalJigsawCnt() == 0)
        g_data->setLocalJigsawCnt(static_cast<int>(g_levelsCfgArr.size()));
}

bool isKnownEdition(const std::string& name) {
    const std::vector<std::string> editions = strSplit(sdk::settings().channelNames, ',');
    return std::ranges::find(editions, name) != editions.end();
}

} // namespace

std::string onlinePictureListPath() {
    return files().writablePath() + "list-online.json";
}

bool isKeepableOnlinePictureList(std::string_view text) {
    return isWithin(text, kMostOnlineListBytes, "online picture list");
}

bool fitsOnlinePictureListBound(std::string_view text) {
    return text.size() <= kMostOnlineListBytes;
}

bool isKeepableOnlinePictureListReply(std::string_view text) {
    return isWithin(text, kMostOnlineListReplyBytes, "reply with the online picture list");
}

std::vector<jigsawLevelCfg> createLvlsFromCfgFile(const std::string& path) {
    return readPictureList(path, ListSource::kShipped);
}

std::vector<jigsawLevelCfg> readOnlinePictureList() {
    return readPictureList(onlinePictureListPath(), ListSource::kDownloaded);
}

void dealLevelsCfg() {
    g_levelsCfgArr.clear();
    appendPictures(readPictureList(g_jigsawLevelsABTestArr[kThisEdition], ListSource::kShipped));
    if (g_bCfg->onlineJigsawList != 0 && files().exists(onlinePictureListPath()))
        appendPictures(readOnlinePictureList());
}

void dealJigsawOrderFromChannel(const std::string& channel, bool notify) {
    const std::vector<std::string> parts = strSplit(channel, '-');
    if (parts.size() != 4 || !isKnownEdition(parts[2]))
        return;
    const auto named = std::ranges::find(g_levelsCfgArr, parts[3] + kNameSuffix, &jigsawLevelCfg::name);
    if (named == g_levelsCfgArr.end())
        return;
    std::rotate(g_levelsCfgArr.begin(), named, named + 1);
    if (notify)
        engine::events().send(g_bCfg->jigsawOrderEvent);
}
