#include "data/PictureFiles.h"

#include "engine/core/Options.h"
#include "engine/file/Files.h"
#include "engine/file/Path.h"
#include "engine/layout/TextFormat.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <set>

using engine::files;
namespace path = engine::path;

namespace {

/// Looks for a picture's files where the game would find them once its pack is installed.
class PictureFolder {
public:
    PictureFolder(const std::string& packFolder, const std::string& name) {
        if (!packFolder.empty())
            _folders = {packFolder + "/", packFolder + "/" + name + "/"};
    }

    /// Empty when it is nowhere.
    std::string find(const std::string& file) const {
        for (const std::string& folder : _folders) {
            if (files().exists(folder + file))
                return folder + file;
        }
        return files().fullPath(file);
    }

    /// An image that a sheet or an atlas names, beside it or where the others are.
    std::string findBeside(const std::string& owner, const std::string& image) const {
        const std::string beside = path::directory(owner) + image;
        return path::isPlainName(image) && files().exists(beside) ? beside : find(image);
    }

private:
    std::vector<std::string> _folders;
};

bool hasSheet(const PictureFolder& folder, const std::string& sheet) {
    const std::string file = folder.find(sheet);
    if (file.empty())
        return false;
    const json11::Json description = files().readPropertyList(file);
    const std::string image = path::fileName(description["metadata"]["textureFileName"].string_value());
    return description.is_object() &&
           !folder.findBeside(file, image.empty() ? path::withExtension(sheet, ".png") : image).empty();
}

bool hasSkeleton(const PictureFolder& folder, const std::string& name) {
    const std::string atlasFile = folder.find(name + ".atlas");
    if (atlasFile.empty() || (folder.find(name + ".skel").empty() && folder.find(name + ".json").empty()))
        return false;
    try {
        const engine::AtlasData atlas = engine::readAtlas(engine::format::readOutline(atlasFile));
        for (const engine::AtlasData::Page& page : atlas.pages) {
            const bool hasTwin = engine::options().webpFallback &&
                                 !folder.findBeside(atlasFile, path::withExtension(page.file.text, ".webp")).empty();
            if (folder.findBeside(atlasFile, page.file.text).empty() && !hasTwin)
                return false;
        }
    } catch (const engine::format::FormatError&) {
        return false;
    }
    return true;
}

} // namespace

bool hasAllPictureFiles(jigsawLevelCfg picture, const std::string& packFolder) {
    const PictureFolder folder(packFolder, picture.name);
    if (const std::string spineFile = folder.find(picture.name + ".json"); !spineFile.empty())
        picture.dealSpineJsonFile(spineFile);

    // The wall frame shows a still copy of every record, and an animated picture's own frame besides.
    std::set<std::string> images{picture.picture,   picture.lockImage,    picture.unlockImage,
                                 picture.maskImage, picture.overlayImage, picture.music};
    std::set<std::string> skeletons(picture.spineAniFiles.begin(), picture.spineAniFiles.end());
    for (const sceneSpineCfg& spine : picture.sceneSpines)
        skeletons.insert(spine.name);
    if (picture.frameMode != kFrameStill) {
        images.insert({picture.spineLockImage, picture.spineMask, picture.spineOverlay, picture.spineBackImage});
        skeletons.insert(picture.wallSpines.begin(), picture.wallSpines.end());
    }
    images.erase("");

    const auto found = [&](const std::string& image) { return !folder.find(image).empty(); };
    return std::ranges::all_of(images, found) &&
           std::ranges::all_of(picture.plists, [&](const auto& sheet) { return hasSheet(folder, sheet); }) &&
           std::ranges::all_of(skeletons, [&](const auto& name) { return hasSkeleton(folder, name); });
}

bool isPackWhole(const jigsawLevelCfg& picture, const std::string& folder) {
    return files().isDirectory(folder) && hasAllPictureFiles(picture, folder);
}
