/*
 * Fills a picture's record from its spine file and makes the files of its pack findable.
 * `checkAddSearchPath` registers the pack's folders first; `dealSpineJsonFile` then parses the
 * file into a temporary record and moves the animations, size type and appear orders over. An
 * animation triggered by the whole picture also turns a still wall frame into an animated one.
 * Animation names are checked, and lists cut short, before they reach the record.
 */
#include "data/jigsawLevelCfg.h"

#include "data/PictureFiles.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "framework/GameConfig.h"

#include <algorithm>
#include <span>

using engine::files;
using json11::Json;

namespace {

// The keys of a spine file; a final "o" marks an optional one.
constexpr const char* kAnimationFilesKey = "动画列表";
constexpr const char* kSceneSpinesKey = "动画配置";
constexpr const char* kSizeTypeKey = "用那个尺寸";
constexpr const char* kAppearListsKey = "出块方式列表";
constexpr const char* kNameKey = "名字";
constexpr const char* kTriggerPiecesKey = "条件块序列";
constexpr const char* kAniModeKey = "动画方式";
constexpr const char* kLayerKey = "层级o";
constexpr const char* kHiddenPiecesKey = "隐藏块序列o";
constexpr const char* kStillPieceKey = "单块不动o";

constexpr std::size_t kPiecesOfWholePicture = 48;
/// More than the largest board has pieces, and than a picture has animations. The file comes in a downloaded pack, and
/// the record that it fills is copied wherever the picture goes.
constexpr std::size_t kMostEntries = 256;

/// The first entries of a JSON array.
std::span<const Json> firstEntries(const Json& array) {
    // In json11 a missing key or a value of another type reads as an empty array, so loops over it
    // do nothing. The span points into the parsed document, which must outlive it.
    const Json::array& entries = array.array_items();
    return std::span(entries).first(std::min(entries.size(), kMostEntries));
}

std::vector<int> pieceIds(const Json& array) {
    std::vector<int> ids;
    for (const Json& id : firstEntries(array))
        ids.push_back(id.int_value());
    return ids;
}

sceneSpineCfg readSceneSpine(const Json& entry, int sid, const std::string& prefix) {
    sceneSpineCfg spine;
    spine.sid = sid;
    spine.name = prefix + entry[kNameKey].string_value();
    spine.triggerPieces = pieceIds(entry[kTriggerPiecesKey]);
    spine.aniMode = entry[kAniModeKey].int_value();
    spine.layer = entry[kLayerKey].int_value();
    spine.hiddenPieces = pieceIds(entry[kHiddenPiecesKey]);
    spine.stillPiece = entry[kStillPieceKey].int_value() != 0;
    return spine;
}

// The still frame's lock image, mask and overlay carry over, so the frame keeps its look while
// locked.
void showAnimatedOnWall(jigsawLevelCfg& picture, const sceneSpineCfg& spine) {
    picture.frameMode = kFrameAnimated;
    picture.spineOverlay = picture.overlayImage;
    picture.spineMask = picture.maskImage;
    picture.spineLockImage = picture.lockImage;
    picture.wallSpines = {spine.name};
    picture.wallSpineFixed = false;
    picture.wallSpineFitted = true;
    picture.wallSpineAniMode = spine.aniMode;
}

} // namespace

jigsawLevelCfg getSpineCfgFromFile(const std::string& path, std::string& error, const std::string& prefix) {
    // A file that cannot be read counts as empty text, which does not parse; the lookups below
    // then come back empty.
    const Json file = Json::parse(files().read(path).value_or(""), error);
    jigsawLevelCfg config;

    // The file may come from a downloaded pack, and these names become paths.
    for (const Json& name : firstEntries(file[kAnimationFilesKey])) {
        if (engine::path::isPlainName(prefix + name.string_value()))
            config.spineAniFiles.push_back(prefix + name.string_value());
    }
    int sid = 0;
    for (const Json& entry : firstEntries(file[kSceneSpinesKey])) {
        // The number goes up before the name is tested, so rejecting the second of three entries
        // leaves ids 1 and 3.
        sceneSpineCfg spine = readSceneSpine(entry, ++sid, prefix);
        if (engine::path::isPlainName(spine.name))
            config.sceneSpines.push_back(std::move(spine));
    }

    // A missing key reads as 0 and an index beyond the table is refused; either way size type 0
    // stays.
    if (const int sizeType = file[kSizeTypeKey].int_value(); sizeType > 0 && sizeType < std::ssize(jigsawCfgArr))
        config.sizeType = sizeType;
    for (const Json& order : firstEntries(file[kAppearListsKey]))
        config.appearLists.push_back(pieceIds(order));
    return config;
}

void jigsawLevelCfg::dealSpineJsonFile() {
    dealSpineJsonFile(name + ".json");
}

void jigsawLevelCfg::dealSpineJsonFile(const std::string& file) {
    spineJsonFile = file;
    if (!files().exists(spineJsonFile)) {
        spineJsonFile.clear();
        return;
    }
    std::string error;
    jigsawLevelCfg config = getSpineCfgFromFile(spineJsonFile, error, framePrefix);
    // These replace what the record held, even when parsing failed: the lists are then empty and
    // the size type is 0.
    sizeType = config.sizeType;
    sceneSpines = std::move(config.sceneSpines);
    spineAniFiles = std::move(config.spineAniFiles);
    appearLists = std::move(config.appearLists);

    // 48 trigger pieces make up the full 6 × 8 cut, so this animation belongs to the finished
    // picture.
    const auto finale = std::ranges::find_if(
        sceneSpines, [](const sceneSpineCfg& spine) { return spine.triggerPieces.size() == kPiecesOfWholePicture; });
    if (finale != sceneSpines.end() && frameMode == kFrameStill)
        showAnimatedOnWall(*this, *finale);
}

void jigsawLevelCfg::checkAddSearchPath() {
    if (!isLocal)
        return;
    // Only the files of this picture, so that neither another picture nor the game can take one from its pack.
    const std::string folder = files().writablePath() + name;
    const std::set<std::string> own = packFilesOf(*this, folder);
    // The pack may hold a folder of its own name: for a picture `cat`, the entry `cat/a.png` is
    // listed here as `a.png`, relative to that inner folder.
    std::set<std::string> inner;
    for (const std::string& file : own) {
        if (file.starts_with(name + "/"))
            inner.insert(file.substr(name.size() + 1));
    }
    files().addLendingSearchPath(folder, own);
    files().addLendingSearchPath(folder + "/" + name, std::move(inner));
    // Comes last, since the spine file is looked up through the paths just added.
    dealSpineJsonFile();
}
