#include "data/jigsawLevelCfg.h"

#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "framework/GameConfig.h"
#include "framework/util/JsonLists.h"

#include <algorithm>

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

sceneSpineCfg readSceneSpine(const Json& entry, int sid, const std::string& prefix) {
    sceneSpineCfg spine;
    spine.sid = sid;
    spine.name = prefix + entry[kNameKey].string_value();
    spine.triggerPieces = json2VecInt(entry[kTriggerPiecesKey]);
    spine.aniMode = entry[kAniModeKey].int_value();
    spine.layer = entry[kLayerKey].int_value();
    spine.hiddenPieces = json2VecInt(entry[kHiddenPiecesKey]);
    spine.stillPiece = entry[kStillPieceKey].int_value() != 0;
    return spine;
}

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
    const Json file = Json::parse(files().read(path).value_or(""), error);
    jigsawLevelCfg config;

    // The file may come from a downloaded pack, and these names become paths.
    for (const std::string& name : json2VecString(file[kAnimationFilesKey])) {
        if (engine::path::isPlainName(prefix + name))
            config.spineAniFiles.push_back(prefix + name);
    }
    int sid = 0;
    for (const Json& entry : file[kSceneSpinesKey].array_items()) {
        sceneSpineCfg spine = readSceneSpine(entry, ++sid, prefix);
        if (engine::path::isPlainName(spine.name))
            config.sceneSpines.push_back(std::move(spine));
    }

    if (const int sizeType = file[kSizeTypeKey].int_value(); sizeType > 0 && sizeType < std::ssize(jigsawCfgArr))
        config.sizeType = sizeType;
    for (const Json& order : file[kAppearListsKey].array_items())
        config.appearLists.push_back(json2VecInt(order));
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
    sizeType = config.sizeType;
    sceneSpines = std::move(config.sceneSpines);
    spineAniFiles = std::move(config.spineAniFiles);
    appearLists = std::move(config.appearLists);

    const auto finale = std::ranges::find_if(
        sceneSpines, [](const sceneSpineCfg& spine) { return spine.triggerPieces.size() == kPiecesOfWholePicture; });
    if (finale != sceneSpines.end() && frameMode == kFrameStill)
        showAnimatedOnWall(*this, *finale);
}

void jigsawLevelCfg::checkAddSearchPath() {
    if (!isLocal)
        return;
    const std::string folder = files().writablePath() + name;
    files().addSearchPath(folder);
    files().addSearchPath(folder + "/" + name);
    dealSpineJsonFile();
}
